/*
 * Drives the real form in tests as a user and a clock would, and checks the tag links it keeps.
 * open() prepares the form and silences its timers, so that time passes only through tick() and
 * progressTick(). The selecting helpers turn host objects or keys into view indexes, while the
 * mouse and menu helpers go through Qt's own events and signals. The form is reached through the
 * global FCfgZex, so open() has to succeed before the helpers that use it. linkProblem() holds the
 * registry against the host's tags and the signal lists.
 */
#include "support/Window.h"

#include "form/PluginState.h"
#include "tags/RowFinders.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// Select adds to what is already selected, so the earlier rows stay and the last one ends up
// current. An empty list only clears the selection; the current index stays, because
// clearSelection() does not touch it.
void select(QAbstractItemView *view, const QModelIndexList &rows)
{
    view->setFocus();
    view->selectionModel()->clearSelection();
    for (const QModelIndex &row : rows) {
        if (!row.isValid())
            qFatal("%s has no such row", qUtf8Printable(view->objectName()));
        view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::Select);
    }
}

// A key without a row comes through as an invalid index; select() is what stops the run on it.
template <class Keys, class ToRow>
QModelIndexList rowsOf(const Keys &keys, ToRow toRow)
{
    QModelIndexList rows;
    std::transform(keys.begin(), keys.end(), std::back_inserter(rows), toRow);
    return rows;
}

// Goes depth first, each row ahead of its children. The text comes from `column`, but children are
// looked up under column 0, where Qt models keep them by convention. A with a child B gives "A"
// and " B".
void appendRows(const QAbstractItemModel *model, const QModelIndex &parent, int column,
                const QString &indent, QStringList &texts)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        texts.append(indent + model->index(row, column, parent).data().toString());
        appendRows(model, model->index(row, 0, parent), column, indent + ' ', texts);
    }
}

/// Where the row lies in the view's window, once that is active and the row in sight.
QPoint reveal(QAbstractItemView *view, const QModelIndex &row)
{
    view->activateWindow();
    if (!row.isValid() || !QTest::qWaitForWindowActive(view->window()))
        qFatal("%s has no such row in an active window", qUtf8Printable(view->objectName()));
    view->scrollTo(row);
    // Only the part inside the viewport counts, so the centre of a row that is wider than the view
    // or cut off still lies where a click can reach it.
    const QRect visible = view->visualRect(row) & view->viewport()->rect();
    return view->viewport()->mapTo(view->window(), visible.center());
}

} // namespace

bool Window::open()
{
    FormCfgZex *form = prepareForm(host.table(), host.line(), host.direction(), nullptr);
    if (!form)
        return false;
    form->stopWatching();
    // The timer itself goes on running, so isActive() still tells the truth while no timeout gets
    // out.
    form->m_batch.m_timerAddToBD.blockSignals(true);
    // The testers are children of the form, so finding one means that an earlier open() of the
    // same form has set them up. Another set would only repeat the checks.
    if (!form->findChild<QAbstractItemModelTester *>()) {
        QList<QAbstractItemModel *> models = {form->m_model_RTU, frame()->m_model_tags,
                                              frame()->m_model_units, frame()->m_model_prop};
        for (int tab = 0; tab < kSignalClassCount; ++tab)
            models.append(form->signalTab(tab).model);
        for (QAbstractItemModel *model : qAsConst(models))
            new QAbstractItemModelTester(model, form);
    }
    form->show();
    return true;
}

FormCfgZex *Window::operator->() const
{
    return FCfgZex.get();
}

TagsFrame *Window::frame() const
{
    return FCfgZex->m_tagsFrame;
}

void Window::dropModelTesters()
{
    qDeleteAll(FCfgZex->findChildren<QAbstractItemModelTester *>());
}

// sendEvent() delivers at once: the form's timer handler has run when this returns.
void Window::tick()
{
    QTimerEvent event(0);
    QApplication::sendEvent(FCfgZex.get(), &event);
}

void Window::progressTick()
{
    QTimer &timer = FCfgZex->m_batch.m_timerAddToBD;
    if (!timer.isActive())
        return;
    // QTimer emits its timeout only for an event with its own id. Signals are let through for this
    // one event and blocked again after it.
    QTimerEvent event(timer.timerId());
    timer.blockSignals(false);
    QApplication::sendEvent(&timer, &event);
    timer.blockSignals(true);
}

QModelIndex Window::unitRow(cfgObject unit) const
{
    const UnitsTreeModel *model = frame()->m_model_units;
    return frame()->proxyUnitsModel->mapFromSource(model->indexOf(model->nodeOf(unit)));
}

QModelIndex Window::tagRow(cfgObject object) const
{
    return frame()->m_model_tags->indexOf(frame()->m_model_tags->nodeOf(object));
}

QModelIndex Window::signalRow(const QString &key) const
{
    const SignalsTreeModel *model = FCfgZex->GetModelSignal();
    const QModelIndex row = model->indexOf(model->nodeOf(pCfgTele->findSignal(key)));
    return FCfgZex->GetProxyModelSignal()->mapFromSource(row);
}

void Window::selectUnits(const QList<cfgObject> &units)
{
    select(frame()->tV_units, rowsOf(units, [this](cfgObject unit) { return unitRow(unit); }));
}

// The enum value serves as the position of the action in the group, so both have to keep the same
// order.
void Window::selectFamily(TCfgObjectType family)
{
    frame()->actGroupMode->actions().at(int(family))->trigger();
}

void Window::selectTags(const QList<cfgObject> &objects)
{
    // The first object decides unit and family for the whole list, which must not be empty. The
    // loop climbs to the enclosing remoteunit and relies on there being one.
    cfgObject unit = objects.first();
    while (host.kind(unit) != TCfgObjectType::remoteunit)
        unit = host.parent(unit);
    selectUnits({unit});
    selectFamily(familyOf(host.kind(objects.first())));
    // The indexes are made only after unit and family are shown, since earlier ones would not
    // survive a reset of the tag model.
    select(frame()->tV_tags, rowsOf(objects, [this](cfgObject object) { return tagRow(object); }));
}

void Window::selectRtus(const QStringList &keys)
{
    select(FCfgZex->tV_RTU,
           rowsOf(keys, [](const QString &key) { return FCfgZex->FindNodetV_RTUByKeyLink(key); }));
}

void Window::selectSignals(const QStringList &keys)
{
    const tMeas *signal = pCfgTele->findSignal(keys.first());
    if (!signal)
        qFatal("No signal has the key %s", qUtf8Printable(keys.first()));
    selectRtus({signal->rtu->KeyLink});
    // The tab has to change before GetTVSignal() and signalRow() are asked, as both go by the
    // signal view and model that the form currently gives.
    FCfgZex->tabWidget_sign->setCurrentIndex(signalClassByCode(signal->code)->tab);
    select(FCfgZex->GetTVSignal(),
           rowsOf(keys, [this](const QString &key) { return signalRow(key); }));
}

QModelIndex Window::propertyCell(const QAbstractItemView *view, const char *name)
{
    // The host's name for a property is found under ToolTipRole. Without a match value(0) is an
    // invalid index, and so is its sibling.
    return matchRows(view->model(), name, Qt::MatchFixedString, Qt::ToolTipRole)
        .value(0)
        .siblingAtColumn(PropTreeModel::ValueColumn);
}

QWidget *Window::typeProperty(QAbstractItemView *view, const char *name, const QString &text)
{
    const QModelIndex cell = propertyCell(view, name);
    click(view, cell.siblingAtColumn(PropTreeModel::CaptionColumn));
    click(view, cell);
    QWidget *editor = view->indexWidget(cell);
    if (!editor)
        qFatal("No editor opened for %s", name);
    // The old value is removed first, so an empty `text` leaves the editor empty.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    return editor;
}

void Window::editProperty(QAbstractItemView *view, const char *name, const QString &text)
{
    QTest::keyClick(typeProperty(view, name, text), Qt::Key_Return);
    // The commit is queued, and so is the box of a failure.
    QApplication::processEvents();
    QApplication::processEvents();
}

void Window::click(QAbstractItemView *view, const QModelIndex &row, Qt::KeyboardModifiers modifiers)
{
    const QPoint point = reveal(view, row);
    QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, modifiers, point);
}

void Window::doubleClick(QAbstractItemView *view, const QModelIndex &row)
{
    const QPoint point = reveal(view, row);
    QTest::mouseDClick(view->window()->windowHandle(), Qt::LeftButton, {}, point);
}

bool Window::choose(QAbstractItemView *view, QAction *action)
{
    view->scrollTo(view->currentIndex());
    emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // The menu is closed before the action runs, so that a dialog opened by the action does not
    // meet an active popup.
    menu->close();
    if (!menu->actions().contains(action) || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool Window::drag(QAbstractItemView *from, QAbstractItemView *to, const QModelIndex &target)
{
    const std::unique_ptr<QMimeData> data(
        from->model()->mimeData(from->selectionModel()->selectedIndexes()));
    // Row and column -1 mean a drop on the target itself, not between its children.
    return to->model()->dropMimeData(data.get(), Qt::LinkAction, -1, -1, target);
}

QStringList Window::rows(const QAbstractItemView *view, int column)
{
    QStringList texts;
    appendRows(view->model(), {}, column, {}, texts);
    return texts;
}

QString Window::linkProblem() const
{
    int indexed = 0;
    int linked = 0;
    for (cfgObject tag : host.tags(host.direction())) {
        const int tagid = host.integer(tag, "tagid");
        const int i = LocIds.indexOf(tagid);
        // LocIds, TypeClasses and the other lists read below run in parallel, so `i` picks one
        // signal in all of them. A tag fits when a signal has its id and the types agree.
        const bool fits =
            i >= 0 && EquvTypesKyxAndZex(host.integer(tag, "tagtype"), TypeClasses.at(i));
        indexed += tagid != 0;
        linked += fits;

        const linkNodes *link = linkOfTag(tag);
        const myTag *node = frame()->m_model_tags->nodeOf(tag);
        if (tagid != 0 && !hashTagIdKyx.contains(tagid, tag))
            return "not under its id: " + tagState(tag);
        // A tag that the tree does not hold has no node, and then only its link is checked. Past
        // this line a link implies `fits`, so `i` is valid for the at() calls below.
        if (fits != bool(link) || (node && node->isLinked != fits))
            return (fits ? "not linked or not marked: " : "linked or marked: ") + tagState(tag);
        if (link
            && (link->locId != tagid || link->typeObjKyx != host.kind(tag)
                || link->QStrName != QStrNames.at(i) || link->QStrNameRTU != RTUNames.at(i)
                || link->KeyLink != QKeyLinksRTU.at(i) || link->KeyLinkMeas != QKeyLinksMeas.at(i)
                || link->className != GetClassByType(TypeClasses.at(i))
                || !hashLinkKyx.values(tagid).contains(linkOfTag(tag))))
            return "stale record: " + tagState(tag);
    }
    // The loop finds what is missing or stale, and the sizes find what is left over. Two tags with
    // id 5 that both fit one signal count as 2 indexed and 2 linked.
    if (hashTagIdKyx.size() != indexed || hashLinkKyx.size() != linked
        || int(QListLinksTags.size()) != linked)
        return "the registry holds entries that no tag calls for";
    return {};
}
