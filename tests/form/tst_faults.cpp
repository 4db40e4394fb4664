// Runs each writing operation again and again on a fresh plant, with its first fallible call
// failing, then its second, and so on until none is left.

#include "client/VumZexControl.h"
#include "support/Window.h"
#include "tags/NciCfgTag.h"
#include "telemetry/TelemetrCfg.h"

#include <QTest>

using Kind = TCfgObjectType;
using zexcontrol::Fault;

namespace {

// A window on a plant where each operation has something to change. The linked tag shares its id 1
// with s1 but has another name and an outdated key. The loose tag has the key of s3 but the id 7,
// which no signal has, and the last two units have no RTU of their name.
struct Scene : Window
{
    Scene()
    {
        addRtu("r", "Ввод");
        addSignal("s1", typeAnalog, 1, "Один", "r");
        addSignal("s2", typeAnalog, 2, "Два", "r");
        addSignal("s3", typeAnalog, 3, "Три", "r");
        addRtu("spare", "Резерв");
        unit = host.addUnit("Ввод");
        linked = addTag(unit, {1, tagTypeDouble, "один", "старый"});
        loose = addTag(unit, {7, tagTypeDouble, "свой", "s3"});
        blank = addTag(unit, {0, tagTypeDefault});
        addTag(unit, {2, tagTypeBoolean}, Kind::pass);
        newUnit = host.addUnit("Фидер");
        addTag(newUnit, {21, tagTypeDouble, "Ток"});
        addTag(newUnit, {22, tagTypeBoolean, "Выключатель"});
        otherNewUnit = host.addUnit("Шины");
        folder = host.addFolder(host.rootFolder(otherNewUnit), "Папка");
        host.addTag(folder, {31, tagTypeDouble, "Напряжение"});
        // Polls while a question is open, so each operation also has to bear the server's news
        // arriving in the middle of it.
        user.duringEach([this] {
            tick();
            progressTick();
        });
    }

    /// With the server's random keys masked.
    QStringList maskedTagStates() const
    {
        // New keys differ from run to run, and the states of separate scenes could not be compared
        // otherwise.
        return tagStates().replaceInStrings(QRegularExpression("[0-9a-f]{32}"), "key");
    }

    /// "name:number of further rows" of every RTU and signal.
    QStringList serverState()
    {
        // A signal with its Measurement and Analog rows gives "Один:2". If one of them is missing
        // it gives "Один:1", so a half-written signal stands out. Names are used because new keys
        // are random.
        return db
            .value(
                "SELECT group_concat(row) FROM (SELECT name_ || ':' || (SELECT count(*) FROM"
                " (SELECT KeyLink FROM Measurement UNION ALL SELECT KeyLink FROM Analog"
                "  UNION ALL SELECT KeyLink FROM Discrete UNION ALL SELECT KeyLink FROM RemoteUnit)"
                " WHERE KeyLink = i.KeyLink) AS row FROM IdentifiedObject i ORDER BY row)")
            .toString()
            .split(',');
    }

    cfgObject unit, newUnit, otherNewUnit, folder, linked, loose, blank;
};

// One user action in two parts: select prepares it before a fault is set, and run performs it with
// the fault in place. The flag adds the server's faults and the second attempt to its tests.
struct Operation
{
    const char *name;
    bool writesToServer;
    std::function<void(Scene &)> select;
    std::function<void(Scene &)> run;
};

void selectAnalogFolder(Scene &s)
{
    s.selectSignals({"s1", "s2", "s3"});
}

void selectLooseAndSignal(Scene &s)
{
    s.selectTags({s.loose});
    s.selectSignals({"s2"});
}

// Writes into the property model's cell, as an editor in the view would.
void setProperty(Scene &s, const char *name, const QString &text)
{
    s.frame()->m_model_prop->setData(Window::propertyCell(s.frame()->tV_propTag, name), text);
}

void chooseDirectionToServer(QDialog *dialog)
{
    // Entry 0 makes the server the side that is written. It has to be chosen before the dialog is
    // accepted.
    dialog->findChild<QComboBox *>("cB_Direct")->setCurrentIndex(0);
    dialog->accept();
}

void selectLinked(Scene &s)
{
    s.selectTags({s.linked});
    s.selectSignals({"s1"});
}

void deleteSelected(Scene &s)
{
    s.frame()->actDelCfgOb->trigger();
}

// The names are more than labels. One test knows "edit to a duplicate" by its name, and another
// looks up its operations here and needs to find them, so a renamed entry must be renamed there
// too.
const Operation kOperations[] = {
    {"link", false, selectLooseAndSignal, [](Scene &s) { s->actLink->trigger(); }},
    {"drop on a folder", false, selectLooseAndSignal,
     [](Scene &s) { Window::drag(s->GetTVSignal(), s.frame()->tV_tags, {}); }},
    {"create tags", false, selectAnalogFolder,
     [](Scene &s) { emit s->actGroupLinkExt->triggered(s->actLinkNewTags); }},
    {"unlink a tag", false, selectLinked,
     [](Scene &s) { emit s->actGroupLink->triggered(s->actDelLinkTag); }},
    {"unlink a signal", false, selectLinked, [](Scene &s) { s->actDelLinkSign->trigger(); }},
    {"edit the id", false, selectLinked, [](Scene &s) { setProperty(s, "tagid", "2"); }},
    {"edit to a duplicate", false, selectLinked, [](Scene &s) { setProperty(s, "tagid", "7"); }},
    {"edit the type", false, selectLinked, [](Scene &s) { setProperty(s, "tagtype", "Blob"); }},
    {"edit the caption", false, selectLinked, [](Scene &s) { setProperty(s, "caption", "x"); }},
    {"number", false,
     [](Scene &s) {
         s.selectTags({s.blank, s.loose});
     },
     [](Scene &s) {
         // Has to be set before the action is triggered, because the dialog opens and is answered
         // within that call.
         s.user.next([](QDialog *dialog) {
             if (dialog == pSetNciTag.get()) {
                 pSetNciTag->lE_begin->setText("2");
                 pSetNciTag->cB_type->setCurrentText("Double");
             }
             User::agree(dialog);
         });
         s.frame()->actGroupEditTags->trigger();
     }},
    {"add to the database", true, [](Scene &s) { s.selectTags({s.host.rootFolder(s.newUnit)}); },
     [](Scene &s) { s.frame()->actAddToZex->trigger(); }},
    {"add units", true,
     [](Scene &s) {
         s.selectUnits({s.newUnit, s.otherNewUnit});
     },
     [](Scene &s) { s.frame()->actAddToZex->trigger(); }},
    {"delete a tag", false, [](Scene &s) { s.selectTags({s.linked}); }, deleteSelected},
    {"delete a folder", false, [](Scene &s) { s.selectTags({s.folder}); }, deleteSelected},
    {"delete a unit", false, [](Scene &s) { s.selectUnits({s.unit}); }, deleteSelected},
    {"names to tags", false, selectLinked, [](Scene &s) { s->actSynchronNames->trigger(); }},
    {"names to the server", true, selectLinked,
     [](Scene &s) {
         s.user.next(chooseDirectionToServer);
         s->actSynchronNames->trigger();
     }},
    {"keys", false, selectLinked, [](Scene &s) { s->actSynchronIds->trigger(); }},
    {"ids by keys", false, selectLinked, [](Scene &s) { s->actSynchronTagId->trigger(); }},
    {"keys by ids", false, selectLinked, [](Scene &s) { s->actSynchronMrid->trigger(); }},
};

/// Runs an action when an object gets a child. A view's drag is one, and off screen it ends at
/// once.
class OnChildAdded : public QObject
{
public:
    // The filter works as long as this object lives, so it has to stay in scope for the whole
    // drag.
    OnChildAdded(QObject *parent, std::function<void()> action) : m_action(std::move(action))
    {
        parent->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            m_action();
        // Lets the event go on to the view, which needs it as usual.
        return false;
    }

private:
    std::function<void()> m_action;
};

void dragWithTheMouse(QAbstractItemView *view)
{
    QPoint point = view->visualRect(view->currentIndex()).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, point);
    // The first move brings the view into its dragging state, and the second starts the drag. Each
    // step is twice the drag distance, so the threshold is surely passed.
    for (int step = 0; step < 2; ++step) {
        point.rx() += 2 * QApplication::startDragDistance();
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &move);
    }
}

/// Host refusals come first; the others are zexcontrol's faults.
constexpr int kHostRefuses = -1;

// What a run left behind: the tags in the host, the rows on the server and the texts that the user
// was shown.
struct Outcome
{
    QStringList tags;
    QStringList server;
    QStringList seen;
};

/// Lets the server's answers arrive.
Outcome settle(Scene &s)
{
    // Events that are already queued go first, then the polling and the progress. The states are
    // read after that, and the seen texts are taken out, so a later call returns just the newer
    // ones.
    QCoreApplication::sendPostedEvents();
    s.tick();
    s.progressTick();
    return {s.maskedTagStates(), s.serverState(), s.user.takeSeen()};
}

} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFailureLeavesThingsWhole_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("fault");
        const std::pair<const char *, Fault> serverFaults[] = {
            {"library error", Fault::Refuse},
            {"time-out", Fault::TimeOut},
            {"late reply", Fault::LateReply},
            {"lost session", Fault::LoseSession}};
        // An operation that writes to the server gets five rows, one for the host and four for the
        // server's faults. Any other gets the host's row alone.
        for (int i = 0; i < int(std::size(kOperations)); ++i) {
            QTest::addRow("%s, host refusal", kOperations[i].name) << i << kHostRefuses;
            for (const auto &[name, fault] : serverFaults) {
                if (kOperations[i].writesToServer)
                    QTest::addRow("%s, %s", kOperations[i].name, name) << i << int(fault);
            }
        }
    }

    // A run without faults gives the states before and after the operation. With a fault, each tag
    // and each server row must match one of these two states. The loop ends with the first run in
    // which the fault no longer strikes, as the operation then makes fewer than n calls.
    void everyFailureLeavesThingsWhole()
    {
        QFETCH(int, operation);
        QFETCH(int, fault);
        const Operation &op = kOperations[operation];
        Outcome before;
        Outcome done;
        {
            // The block closes this scene before the loop opens the next one.
            Scene s;
            QVERIFY(s.open());
            op.select(s);
            before = settle(s);
            op.run(s);
            done = settle(s);
        }
        // Id 7 belongs to the loose tag, so this edit must leave everything as it was. The
        // comparison also demands that each other operation changes something, or its faults would
        // prove nothing.
        const bool changesNothing = qstrcmp(op.name, "edit to a duplicate") == 0;
        QCOMPARE(done.tags == before.tags && done.server == before.server, changesNothing);

        int n = 1;
        for (;; ++n) {
            const QByteArray where = "call " + QByteArray::number(n) + ": ";
            Scene s;
            QVERIFY(s.open());
            // They would read every row at every change, and the refusal would hit them instead.
            s.dropModelTesters();
            op.select(s);
            // Pending events are handled before the counting starts, and painting is switched off,
            // so that the nth call belongs to the operation and not to a redraw.
            QCoreApplication::processEvents();
            s->setUpdatesEnabled(false);
            if (fault == kHostRefuses)
                s.host.refuseNth(n, standin::Fallible::ChangesAndReads);
            else
                zexcontrol::failNthCall(n, Fault(fault));
            op.run(s);
            if (!(fault == kHostRefuses ? s.host.refusalFired() : zexcontrol::faultFired()))
                break;
            // Reads can be refused too, and the checks below have to read the tags.
            s.host.stopRefusing();
            const Outcome now = settle(s);

            QVERIFY2(s.linkProblem().isEmpty(), where + s.linkProblem().toUtf8());
            // When the refusal hits the undoing of a duplicate, all that is left is to say so.
            const bool undoRefused =
                changesNothing && !s.host.logTexts("PropertyRollback").isEmpty();
            for (const QString &tag : undoRefused ? QStringList() : now.tags) {
                // Tags are compared one by one, so some may be done and others not. A tag with its
                // new id but still its old key is in neither list and fails.
                QVERIFY2(before.tags.contains(tag) || done.tags.contains(tag),
                         where + "half written: " + tag.toUtf8());
            }
            for (const QString &row : now.server) {
                // A new signal without its Measurement row would read "Ток:1", while the complete
                // run has "Ток:2".
                QVERIFY2(before.server.contains(row) || done.server.contains(row),
                         where + "rows are missing: " + row.toUtf8());
            }
            // A tag that cannot be read is left out beforehand, and the question tells so.
            if (!now.seen.filter(QRegularExpression("Сигналы в БД добавлены|Произведено [1-9]"))
                     .isEmpty()) {
                // A message of success requires the full result. If the host refused a read and
                // the texts differ from those of the faultless run, something was left out and the
                // user was told, so a partial change is enough.
                const bool all = now.tags == done.tags && now.server == done.server;
                const bool some = now.tags != before.tags || now.server != before.server;
                const bool mayLeaveOut = fault == kHostRefuses && now.seen != done.seen;
                QVERIFY2(mayLeaveOut ? some : all, where + "false success");
            }

            // Trying again, at once or after the session is back, completes it and doubles nothing.
            if (op.writesToServer) {
                // Opening the window again brings back a lost session. An RTU or signal written
                // twice would be listed twice and so differ from the faultless run. The call
                // number stands on both sides, so that a mismatch names it.
                s->hide();
                QVERIFY(s.open());
                op.select(s);
                op.run(s);
                QCOMPARE(where + settle(s).server.join(','), where + done.server.join(','));
            }
        }
        // If no call had failed, the loop would have ended at once without testing anything.
        QVERIFY(n > 1);
    }

    // Each row names the operation, the signal that is deleted while a question about it is open,
    // and how many dialogs to let pass before that.
    void aSignalOutlivesTheQuestionAboutIt_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("dialogsBefore"); // those that hold no signal yet
        const auto row = [](const char *name, const char *key, int dialogsBefore) {
            QTest::newRow(name) << QByteArray(name) << key << dialogsBefore;
        };
        row("link", "s2", 0);
        row("drop on a folder", "s2", 0);
        row("create tags", "s2", 0);
        // Not an entry of the operations table. It is done with the mouse, and the creation of the
        // drag object stands in for the question.
        row("drag", "s2", 0);
        row("names to tags", "s1", 1);
        row("names to the server", "s1", 1);
        row("keys", "s1", 1);
        // The loose tag bears the key s3, so this is the signal that the operation looks up.
        row("ids by keys", "s3", 1);
        row("keys by ids", "s2", 1);
    }

    void aSignalOutlivesTheQuestionAboutIt()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, key);
        QFETCH(int, dialogsBefore);
        Scene s;
        // With another name than its RTU's, every link is asked about.
        s.host.set(s.unit, "name", "Другое");
        QVERIFY(s.open());
        bool outlived = false;
        const auto deleteAndTick = [&] {
            // Strikes once. From 1 the first dialog counts down to 0 and the second one deletes.
            // After that the number is negative and never meets 0 again.
            if (dialogsBefore-- != 0)
                return;
            s.remove(key);
            // Lets the program learn of the deletion while the question is still open. The signal
            // must be found even so, because the waiting operation goes on to use it.
            s.tick();
            outlived = pCfgTele->findSignal(key);
        };
        s.user.duringEach(deleteAndTick);

        if (name == "drag") {
            s.selectSignals({key});
            const OnChildAdded duringTheDrag(s->GetTVSignal(), deleteAndTick);
            dragWithTheMouse(s->GetTVSignal());
        } else {
            const Operation &op = *std::find_if(std::begin(kOperations), std::end(kOperations),
                                                [&](const auto &o) { return o.name == name; });
            op.select(s);
            op.run(s);
        }
        // Also fails if the expected question never came, since the flag is set there alone.
        QVERIFY(outlived);
        // With the operation over, nothing holds the signal any longer, and the next poll has to
        // drop it without leaving a broken link.
        s.tick();
        QVERIFY(!pCfgTele->findSignal(key));
        QCOMPARE(s.linkProblem(), QString());
    }

    void anRtuWhoseReplyWasLateIsNotWrittenAgain()
    {
        Scene s;
        QVERIFY(s.open());
        // The user tries again sooner than a tick, before the server's word of the RTU has come.
        s.user.duringEach([] {});
        const auto keysOfFeeders = [&] {
            return s.db
                .value("SELECT group_concat(KeyLink) FROM IdentifiedObject WHERE name_ = 'Фидер'")
                .toString();
        };
        const auto add = [&] {
            s.selectTags({s.host.rootFolder(s.newUnit)});
            s.frame()->actAddToZex->trigger();
        };
        const QString question =
            "Создать 1 аналоговое измерение 1 дискретный сигнал в РТУ Фидер  ?";
        const QStringList failed{question, "Не все сигналы добавлены в БД "};

        // The wait reports a failure although the server has carried out the request, so the RTU
        // exists while the program takes it for not written.
        zexcontrol::failCall("ZEXCliWaitResult", Fault::LateReply);
        add();
        QCOMPARE(s.user.takeSeen(), failed);
        const QString key = keysOfFeeders();
        // One key has 32 characters. Two RTUs of this name would give 65, with the comma between
        // their keys.
        QCOMPARE(key.size(), 32);
        // Under the same key the server refuses it, whatever it allows of names.
        add();
        QCOMPARE(s.user.takeSeen(), failed);
        QCOMPARE(keysOfFeeders(), key);
        // The RTUs r and spare and the new one. A second attempt that wrote it again would make
        // four.
        QCOMPARE(s.count("RemoteUnit"), 3);

        // Once the RTU has come, the signals go under it.
        QCOMPARE(settle(s).seen, QStringList());
        add();
        QCOMPARE(settle(s).seen, QStringList({question, "Сигналы в БД добавлены"}));
        // Both signals must hang under the key from the first attempt.
        QCOMPARE(s.db.value("SELECT count(*) FROM Measurement WHERE RemoteUnitKey = ?", {key}),
                 QVariant(2));
        // Tags 21 and 22 must both end with a masked key, which shows that they were linked to the
        // signals the server now holds.
        QCOMPARE(s.maskedTagStates().filter(QRegularExpression("^2[12]\\|.*\\|key$")).size(), 2);
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
