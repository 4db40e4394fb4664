// Another engineer changes the database at random while the user works. Whenever the queue is
// drained, the window has to hold what the database calls for and what a fresh load gives.
// ZEX_TEST_SEED and ZEX_TEST_STEPS choose another run.

#include "client/VumZexControl.h"
#include "form/RandomEngineer.h"
#include "support/Window.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"

#include <QTest>

namespace {

// The default applies only when the variable is unset. A value that is not a number reads as 0,
// and 0 steps would skip the loop altogether.
int setting(const char *variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

// Turns each value into text through QVariant, so a number from the database and one from a record
// compare equal: line("listed", 5, "x") gives "listed|5|x".
template <class... Values>
QString line(const Values &...values)
{
    return QStringList{QVariant(values).toString()...}.join('|');
}

// Compares without regard to order but counts duplicates, since each wanted entry uses up one
// match. Have {a, a, b} against want {a, c} gives surplus a and b, missing c. The result is empty
// only when both sides match.
QString differences(QStringList have, const QStringList &want)
{
    QStringList missing;
    for (const QString &entry : want) {
        if (!have.removeOne(entry))
            missing.append(entry);
    }
    if (have.isEmpty() && missing.isEmpty())
        return {};
    return "surplus: " + have.join("; ") + "\nmissing: " + missing.join("; ");
}

/// The RTU tree, the class lists and the six lists, worked out from the tables alone.
class Expectation
{
public:
    // The whole walk runs here, starting at the root key "". The result is a picture of the tables
    // at this moment, so a new object is needed after each change.
    explicit Expectation(Plant &plant) : m_plant(plant) { addFolder(""); }

    QStringList lines;

private:
    // Goes depth first, subfolders before the RTUs of the folder itself. This order matters
    // because the first signal met with a number is the one that gets listed. A null parent counts
    // as the root; a folder whose parent does not exist is not reached.
    void addFolder(const QString &key)
    {
        for (const QVariantList &row :
             m_plant.db.query("SELECT KeyLink, caption FROM RemoteUnitFolder"
                              " WHERE ifnull(ParentKey, '') = ? ORDER BY KeyLink",
                              {key})) {
            lines += line("row", key, row[0], row[1], row[1]);
            addFolder(row[0].toString());
        }
        // When there are no folders at all, every RTU belongs to the root whatever folder key it
        // holds. Only the root call runs then, so none is added twice.
        for (const QVariantList &row : m_plant.db.query(
                 "SELECT KeyLink, name_ FROM RemoteUnit JOIN IdentifiedObject USING(KeyLink)"
                 " WHERE ifnull(RemoteUnitFolderKey, '') = ?"
                 " OR NOT EXISTS(SELECT 1 FROM RemoteUnitFolder) ORDER BY KeyLink",
                 {key})) {
            lines += line("row", key, row[0], row[1], row[1]);
            addSignals(row[0], row[1]);
        }
    }

    void addSignals(const QVariant &rtuKey, const QVariant &rtuName)
    {
        // Within one RTU, signals with the same class code, number and name, ignoring case, count
        // once, and the lowest KeyLink wins. "Ток" and "ТОК" with number 11 and the same class
        // give one entry. The set is local, so another RTU may repeat them.
        QSet<QString> entries;
        for (const QVariantList &row : m_plant.db.query(
                 "SELECT KeyLink, ClassName, locId, name_ FROM Measurement JOIN IdentifiedObject"
                 " USING(KeyLink) WHERE RemoteUnitKey = ? AND MeasurementCategoryKey = ?"
                 " ORDER BY KeyLink",
                 {rtuKey, kTelemetryCategory})) {
            const int code = GetTypeByClass(row[1].toString());
            const int locId = row[2].toInt();
            const QString entry = line(code, locId, row[3]).toLower();
            if (code == 0 || entries.contains(entry))
                continue;
            entries.insert(entry);
            const QString signal = line(rtuKey, rtuName, code, locId, row[3], row[0]);
            // The last field is the text expected in the class list, such as "11,Ток". A "|"
            // inside the name becomes a comma as well.
            lines += line("signal", signal, line(locId, row[3]).replace('|', ','));
            // Unlike the set above, m_locIds spans all RTUs. A later signal with a number already
            // taken still has its "signal" line but no "listed" one, and number 0 is never listed.
            if (locId != 0 && !m_locIds.contains(locId))
                lines += line("listed", signal);
            m_locIds.insert(locId);
        }
    }

    Plant &m_plant;
    QSet<int> m_locIds;
};

// Writes the loaded tree in the same fields as Expectation. Every row below the root, folders
// included, must have a record, because it is dereferenced unchecked.
void describeRows(const myQNode *parent, const QString &parentKey, QStringList &lines)
{
    for (int row = 0; row < parent->childCount(); ++row) {
        const myQNode *node = parent->child(row);
        const tRTU &record = *node->Value.record();
        lines += line("row", parentKey, record.KeyLink, record.name, node->Value.name);
        describeRows(node, record.KeyLink, lines);
        for (const auto *list :
             {&record.Analog, &record.Accumulator, &record.Discrete, &record.String}) {
            // A class list may be null, which counts as empty. The RTU name is taken from the
            // signal itself, so a renamed RTU passes only if its signals carry the new name too.
            for (int i = 0; *list && i < (*list)->count(); ++i) {
                const auto &[text, object] = (*list)->item(i);
                const auto &signal = *static_cast<const tMeas *>(object);
                lines += line("signal", record.KeyLink, signal.nameRTU, int(signal.code),
                              signal.locId, signal.name, signal.KeyLink, text);
            }
        }
    }
}

} // namespace

// Each step lets the engineer change the database and sometimes lets the user act, a call time out
// or the window reopen, then checks the window against the tables. All choices come from one Dice,
// so a seed repeats a run. Members are initialised in the order declared: the seed must precede
// the dice, and both the window and the dice must precede the engineer.
class RandomChangesTest : public QObject
{
    Q_OBJECT

    Window w;
    const int m_seed = setting("ZEX_TEST_SEED", 1);
    Dice m_dice{unsigned(m_seed)};
    RandomEngineer m_engineer{w, m_dice};

    /// In the terms of Expectation.
    QStringList telemetry() const
    {
        QStringList lines;
        describeRows(w->m_model_RTU->GetRootNode(), {}, lines);
        // These lists run in parallel: index i describes the same signal in all of them, so they
        // must grow and shrink together.
        for (int i = 0; i < LocIds.size(); ++i) {
            lines += line("listed", QKeyLinksRTU[i], RTUNames[i], TypeClasses[i], LocIds[i],
                          QStrNames[i], QKeyLinksMeas[i]);
        }
        return lines;
    }

    /// Also what later changes and new links start from, and what the view shows.
    QStringList everything() const
    {
        QStringList lines = telemetry() + Window::rows(w->tV_RTU);
        for (const auto &[tag, link] : QListLinksTags)
            lines += line("link", w.tagState(tag), link.KeyLinkMeas, link.KeyLink);
        // A number missing from the cache gives an empty name rather than an error, and so shows
        // up as a difference.
        for (int locId : LocIds)
            lines += line("cached", locId, FindLocId(locId).value_or(ServerRecord()).rtuName);
        return lines;
    }

    // Checks the signal view against the record of the current RTU for the open tab. Without a
    // current RTU nothing is wanted, and the tab must show no count.
    QString signalViewProblem() const
    {
        const myQNode *node = nodeAt<myQNode>(w->tV_RTU->currentIndex());
        const tRTU *rtu = node ? node->Value.record() : nullptr;
        const SignalClass &shown = *signalClassByTab(w->tabWidget_sign->currentIndex());
        QStringList want;
        for (const tMeas *signal : rtu ? rtu->signalsOf(shown.code) : QList<tMeas *>())
            want += line(signal->KeyLink, signal->name, signal->locId);

        QStringList have;
        const QAbstractItemModel *model = w->GetTVSignal()->model();
        // The signals hang below the first top row. If that row is missing, nothing is collected,
        // which is right only when nothing is wanted.
        const QModelIndex folder = model->index(0, 0);
        for (int row = 0; folder.isValid() && row < model->rowCount(folder); ++row) {
            const QModelIndex index = model->index(row, 0, folder);
            have += line(index.data(kKeyLinkRole), index.data(), index.siblingAtColumn(1).data());
        }
        // The count is appended only when there are signals: three give the title followed by "
        // (3)", none the bare title.
        if (w->tabWidget_sign->tabText(shown.tab)
            != shown.tabTitle + (want.isEmpty() ? "" : QString(" (%1)").arg(want.size())))
            return "wrong count on the tab";
        // Having no chosen signal is allowed, but a chosen one has to be the current row. The RTU
        // has to match in either case.
        const myQNode *chosen = nodeAt<myQNode>(w->GetModelSignal()->ActIndex);
        if (nodeAt<myQNode>(w->m_model_RTU->ActIndex) != node
            || (chosen && chosen != nodeAt<myQNode>(w->GetTVSignal()->currentIndex())))
            return "the actions work on another row than the current one";
        return differences(have, want);
    }

    QString chosenSignal() const
    {
        return w->GetModelSignal()->ActIndex.data(kKeyLinkRole).toString();
    }

    void work()
    {
        // The keys come from the engineer's side, so the window may not know them yet or any more.
        // That is why they are looked up in pCfgTele before being selected.
        const QString key = m_engineer.anySignal();
        const QString rtuKey = m_engineer.anyRtu();
        switch (m_dice.below(6)) {
        case 0:
            w->tabWidget_sign->setCurrentIndex(m_dice.below(kSignalClassCount));
            break;
        case 1:
            if (pCfgTele->findRtu(rtuKey))
                w.selectRtus({rtuKey});
            break;
        case 2:
            if (m_dice.oneIn(5))
                w->actDelLinkSign->trigger();
            break;
        default:
            // Linking takes every outcome not handled above. If the signal is not loaded, the
            // earlier choice stays and the action is triggered all the same.
            w.selectTags({m_dice.pick(w.host.tags(w.host.direction()))});
            if (pCfgTele->findSignal(key))
                w.selectSignals({key});
            w->actLink->trigger();
        }
    }

    /// Empty, or what is wrong once the queue is drained.
    QString drain()
    {
        // Tab and signal are noted before the tick, to tell afterwards whether following the
        // changes has moved the user.
        const int tab = w->tabWidget_sign->currentIndex();
        const QString chosen = chosenSignal();
        // Discards boxes caused by the user's own actions, so that only those shown during the
        // tick count below.
        w.user.takeSeen();
        w.tick();
        w.host.clearLog();
        // The chosen signal may disappear, for instance when it is deleted, but must not be
        // replaced by another.
        if (!chosenSignal().isEmpty() && chosenSignal() != chosen)
            return "a signal was chosen for the user";
        if (w->tabWidget_sign->currentIndex() != tab || !w.user.takeSeen().isEmpty())
            return "the tab changed or a box was shown";
        return differences(telemetry(), Expectation(w).lines) + signalViewProblem()
               + w.linkProblem();
    }

    // Drains first, so that the second drain deals with the refiling alone. Tags, RTU and signal
    // must then be as before; the position is checked only if the RTU's row still exists.
    QString drainAndRefile()
    {
        QString problem = drain();
        const QByteArray tags = w.host.snapshot();
        const QString rtu = w->tV_RTU->currentIndex().data(kKeyLinkRole).toString();
        const QString chosen = chosenSignal();
        m_engineer.refile();
        problem += drain();
        if (w.host.snapshot() != tags)
            problem += "refiling has changed a tag";
        const QModelIndex row = w->FindNodetV_RTUByKeyLink(rtu);
        if (row.isValid() && (row != w->tV_RTU->currentIndex() || chosenSignal() != chosen))
            problem += "refiling has moved the user";
        return problem;
    }

    void tickWithATimeOut()
    {
        // One of the next six calls is made to fail. The fault is reset before the second tick, so
        // that the announced reload can succeed.
        zexcontrol::failNthCall(1 + m_dice.below(6), zexcontrol::Fault::TimeOut);
        w.tick();
        zexcontrol::reset();
        // The time-out may have hit a reload, which is not repeated by itself.
        if (pCfgTele->ErrLoad != 0) {
            w.announceReload();
            w.tick();
        }
    }

    /// A load discards what has built up, so this is done rarely.
    QString compareWithLoad()
    {
        const QString problem = drain();
        // This has to be taken before the reload, which replaces the followed state. In the
        // report, "surplus" is what following left behind and "missing" is what only the load
        // produced.
        const QStringList followed = everything();
        w.announceReload();
        w.tick();
        return problem + differences(followed, everything());
    }

private slots:
    void followsAsIfLoaded()
    {
        const int steps = setting("ZEX_TEST_STEPS", 1500);
        qInfo("ZEX_TEST_SEED=%d ZEX_TEST_STEPS=%d", m_seed, steps);
        for (const char *name : {"Ввод", "Фидер"}) {
            cfgObject unit = w.host.addUnit(name);
            for (int i = 0; i < 12; ++i) {
                // Tags draw from the engineer's range of numbers, so that many of them can meet a
                // signal. Of the 12 per unit, i = 0, 3, 6 and 9 get a random kind and the other
                // eight are sources.
                w.addTag(unit, {m_dice.below(RandomEngineer::kLocIds), 1 + m_dice.below(4), "тег"},
                         i % 3 ? TCfgObjectType::source : TCfgObjectType(m_dice.below(4)));
            }
        }
        QVERIFY(w.open());

        // Counts the steps for which changes may pile up undrained. At 0 the next step drains; a
        // value of 59 lets 59 steps pass and drains on the 60th.
        int lag = 0;
        for (int step = 1; step <= steps; ++step) {
            m_engineer.step();
            if (m_dice.oneIn(3))
                work();
            if (m_dice.oneIn(10))
                tickWithATimeOut();
            if (m_dice.oneIn(200))
                w.announceReload();
            if (m_dice.oneIn(200)) {
                w->hide();
                QVERIFY(w.open());
            }

            QString problem;
            // The last step always compares with a load, so that even a short run includes one.
            if (step == steps || m_dice.oneIn(100)) {
                problem = compareWithLoad();
            } else if (--lag < 0) {
                problem = m_dice.oneIn(4) ? drainAndRefile() : drain();
                lag = m_dice.below(m_dice.oneIn(25) ? 60 : 2);
            }
            // The test ends at the first problem, and the message begins with the step at which it
            // showed.
            QVERIFY2(problem.isEmpty(), qUtf8Printable(line("step", step, problem)));
        }
    }
};

QTEST_MAIN(RandomChangesTest)
#include "tst_randomchanges.moc"
