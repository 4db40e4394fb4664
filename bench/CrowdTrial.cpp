/*
 * Times single user steps on a plant whose signals all lie in a few huge lists, to show how each
 * step grows with the length of a list. The trial builds its own configuration and database, opens
 * the window on them, and then Crowd works through one unit after another. The first unit is
 * browsed, ticked, unlinked, renumbered and flooded, and each unit ends with a different deletion.
 * The steps share the window's state and rely on the selection and links that earlier ones leave,
 * so their order matters.
 */
#include "bench/Flood.h"
#include "bench/Trials.h"
#include "standin/host/Demo.h"
#include "standin/host/DemoBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace bench {
namespace {

/// One RTU and unit for each way of deleting.
constexpr int kRtuCount = 3;
/// The size at which the flood is a full one. It grows with the crowd, like every other step.
constexpr int kFullFloodCrowd = 20'000;

/// All signals are of one class, so that they stand in one list.
void fillCrowd(standin::DemoBuilder &demo, int size)
{
    const QString area = "Участок";
    const QString areaKey = demo.addRtuFolder(area);
    standin::Configuration &configuration = demo.configuration();
    for (int rtu = 0; rtu < kRtuCount; ++rtu) {
        const QString name = standin::plantRtuName(rtu + 1);
        const QString key = demo.addRtu(name, areaKey);
        cfgObject folder = configuration.rootFolder(configuration.addUnit(name, {}, area));
        // The locIds run on from one RTU to the next. With a size of 5000 the first RTU has 1 to
        // 5000 and the second 5001 to 10000. unlinkAndNumber() needs the first RTU to start at 1.
        for (int locId = rtu * size + 1; locId <= (rtu + 1) * size; ++locId) {
            const QString signalName = "Ток присоединения " + QString::number(locId);
            configuration.addTag(folder, demo.addSignal(key, locId, standin::Analog, signalName));
        }
    }
}

QModelIndex folderOf(const QTreeView *view)
{
    // The index is looked up anew on each call, because a plain model index may not be kept across
    // changes to the model.
    return view->model()->index(0, 0);
}

QModelIndex rowOf(const QTreeView *view, int row)
{
    return view->model()->index(row, 0, folderOf(view));
}

void step(const QString &name, const std::function<void()> &operation)
{
    print(name, Driver::timed(operation));
}

// Holds the unit being worked on and the two long lists of the window. Nearly every step is
// followed by a check, made outside the timing, that it has had its effect on the whole list.
class Crowd
{
public:
    Crowd(Driver &driver, int size) : m_driver(driver), m_size(size) {}

    void run()
    {
        child<QTabWidget>(m_driver.form(), "tabWidget_sign")->setCurrentIndex(0);
        step("select_rtu", [&] { Driver::select(m_driver.rtus(), standin::plantRtuName(1)); });
        step("select_unit", [&] { showUnit(1); });
        browse("signals", m_analogs);
        browse("tags", m_tags);
        tick();
        unlinkAndNumber();
        // The flood keeps its proportion to the crowd: 5120 * 5000 / 20000 gives 1280
        // notifications, and a crowd of 20000 gets all 5120. The multiplication comes first so
        // that the division does not round the share down to 0.
        print("flood", timeFlood(m_driver, m_driver.host().tags(m_unit),
                                 kFullFlood * m_size / kFullFloodCrowd));

        Driver::select(m_tags, folderOf(m_tags));
        deleteSelection("delete_folder", 0);
        showUnit(2);
        selectAllRows(m_tags);
        deleteSelection("delete_all_rows", 0);
        showUnit(3);
        selectEveryOtherRow(m_tags);
        // Rows 0, 2, 4 and so on go, so half of the tags stay. With an odd size of 5, rows 0, 2
        // and 4 go and 5 / 2 = 2 are left.
        deleteSelection("delete_every_other_row", m_size / 2);
    }

private:
    void showUnit(int number)
    {
        // The unit is kept for the checks against the host, while the selection makes the window
        // show its tags. Both must name the same unit.
        m_unit = m_driver.host().unit(standin::plantRtuName(number));
        Driver::select(m_driver.units(), standin::plantRtuName(number));
    }

    void selectAllRows(QTreeView *view) const
    {
        // Starts on the folder, steps down to its first row and extends to the last, so the folder
        // itself stays out of the selection. The folder has to be expanded, or Down would not
        // enter it.
        Driver::select(view, folderOf(view));
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    }

    void selectEveryOtherRow(QTreeView *view) const
    {
        Driver::select(view, rowOf(view, 0));
        // The ranges are gathered first and applied in one call, so the view gets a single change
        // of selection rather than one for each row.
        QItemSelection rows;
        for (int row = 0; row < m_size; row += 2)
            rows.select(rowOf(view, row), rowOf(view, row));
        view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }

    void browse(const QString &rows, QTreeView *view)
    {
        const QModelIndex last = rowOf(view, m_size - 1);
        Driver::select(view, rowOf(view, 0));
        step("scroll_" + rows, [&] { QTest::keyClick(view, Qt::Key_End); });
        require(view->viewport()->rect().intersects(view->visualRect(last)),
                "the end is not shown");

        step("select_all_" + rows, [&] { view->selectAll(); });
        // Selecting all may take in the folder as well, so a single row is checked here and the
        // exact count is left to the next step.
        require(view->selectionModel()->isSelected(rowOf(view, 0)), "not all is selected");
        step("shift_select_" + rows, [&] { selectAllRows(view); });
        requireCount(view->selectionModel()->selectedIndexes().size(), m_size, "selected rows");

        child<QComboBox>(m_driver.form(), "lE_find")->setEditText("Ток");
        step("search_" + rows, [&] { m_driver.action("Найти  элемент")->trigger(); });
        // The selection before has left the last row current, so finding row 0 current shows that
        // the search has moved there.
        require(view->currentIndex() == rowOf(view, 0), "the first hit is not shown");
    }

    void tick()
    {
        // The last row stands for the whole folder: the new state is the opposite of its present
        // one, so that ticking the folder must change it. A row that is not fully checked leads to
        // Checked.
        const QVariant before = rowOf(m_tags, m_size - 1).data(Qt::CheckStateRole);
        const Qt::CheckState state = before == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        Driver::select(m_tags, folderOf(m_tags));
        step("tick_folder",
             [&] { m_tags->model()->setData(folderOf(m_tags), state, Qt::CheckStateRole); });
        require(rowOf(m_tags, m_size - 1).data(Qt::CheckStateRole) == state, "no tick has changed");
    }

    // Unlinks the tags in three ways, from the signals, from the tags and from their folder, and
    // numbers them again in between. Each numbering counts the free tags, which proves the
    // unlinking before it. At the end the tagids run from 1 to the size, the same as the locIds of
    // the first RTU, so a key made from a tagid is that of an existing signal.
    void unlinkAndNumber()
    {
        standin::Host &host = m_driver.host();
        selectAllRows(m_analogs);
        unlink("unlink_signals", m_analogs);
        print("number_tags", timeNumbering(standin::Analog));
        selectAllRows(m_tags);
        unlink("unlink_tags", m_tags);

        // Tags of the wrong type stay unlinked, and so get into the listing.
        timeNumbering(standin::Discrete);
        step("list_unlinked",
             [&] { m_driver.action("Вывести список несвязанных тегов, с")->trigger(); });
        const auto *listing = child<QListWidget>(m_driver.form(), "listWidget1");
        requireCount(listing->count(), m_size, "unlinked tags");
        // The numbering before has already left the expected tagid on the last tag. Without this
        // reset the check in timeNumbering() would pass even if nothing were numbered.
        for (cfgObject tag : host.tags(m_unit))
            host.set(tag, "tagid", 0);
        // The listing is still open, so this time includes emptying it as the tags find their
        // signals.
        print("number_listed_tags", timeNumbering(standin::Analog));
        requireCount(listing->count(), 0, "unlinked tags");
        listing->window()->close();

        // timeNumbering() has left the folder as the current row, so this unlinking goes through
        // the folder and not through selected tags.
        unlink("unlink_folder", m_tags);
        timeNumbering(standin::Analog);
        // The flood finds its signals by the tags' keys.
        for (cfgObject tag : host.tags(m_unit))
            host.set(tag, "mrid", standin::demoSignalKey(host.integer(tag, "tagid")));
    }

    /// The numbering that follows checks that every tag has become free.
    static void unlink(const QString &name, QTreeView *view)
    {
        step(name, [&] { Driver::menuAction(view, "Отвязать связанные")->trigger(); });
    }

    double timeNumbering(standin::SignalType type)
    {
        // The reaction is queued before the action that opens the dialog. It holds the type by
        // reference, so the dialog must be answered before this method returns.
        m_driver.onNextDialog([&](QDialog *dialog) {
            requireCount(child<QLineEdit>(dialog, "lE_count")->text().toInt(), m_size, "free tags");
            child<QLineEdit>(dialog, "lE_begin")->setText("1");
            // The list of types follows the enumeration from Discrete on, which is entry 0.
            child<QComboBox>(dialog, "cB_type")->setCurrentIndex(type - standin::Discrete);
            dialog->accept();
        });
        Driver::select(m_tags, folderOf(m_tags));
        const double time =
            Driver::timed([&] { Driver::menuAction(m_tags, "Установить NCI")->trigger(); });
        const standin::Host &host = m_driver.host();
        // Numbering starts at 1, so the last of 5000 tags must get 5000.
        requireCount(host.integer(host.tags(m_unit).last(), "tagid"), m_size, "the last tagid");
        return time;
    }

    void deleteSelection(const QString &name, int left)
    {
        step(name, [&] { Driver::menuAction(m_tags, "Удалить объект")->trigger(); });
        requireCount(m_driver.host().tags(m_unit).size(), left, "tags left");
        // The host and the view are checked separately. If the folder itself has gone, its index
        // is invalid and the model counts its top-level rows instead, which must then be none.
        requireCount(m_tags->model()->rowCount(folderOf(m_tags)), left, "rows left");
    }

    Driver &m_driver;
    const int m_size;
    // The views are found through m_driver, which therefore has to be declared before them.
    QTreeView *const m_tags = m_driver.tags();
    QTreeView *const m_analogs = m_driver.analogs();
    cfgObject m_unit = nullptr;
};

} // namespace

void crowdTrial(const QString &folder, int signalCount)
{
    QString fault;
    // The demo is written to the folder before the window opens on it.
    standin::DemoBuilder::build(
        folder, [=](standin::DemoBuilder &demo) { fillCrowd(demo, signalCount); }, &fault);
    require(fault.isEmpty(), fault);
    Driver::run(folder, [=](Driver &driver) { Crowd(driver, signalCount).run(); });
}

} // namespace bench
