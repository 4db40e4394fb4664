#include "form/FormCfgZex.h"

#include "form/PluginState.h"
#include "tags/WidgetTools.h"

namespace {

void attach(QTreeView *view, QSortFilterProxyModel *proxy, QAbstractItemModel *model)
{
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::DescendingOrder);
}

QString tabTitle(int tab, int signalCount)
{
    const QString title = signalClassByTab(tab)->tabTitle;
    return signalCount > 0 ? title + QString(" (%1)").arg(signalCount) : title;
}

} // namespace

void FormCfgZex::setUpSignalSide()
{
    attach(tV_RTU, proxyRTUModel, m_model_RTU);
    connect(tV_RTU->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FormCfgZex::OntV_RTU_Clicked);
    connect(tV_RTU, &QTreeView::pressed, this, &FormCfgZex::OntV_RTU_Pressed);
    connect(tV_RTU, &QWidget::customContextMenuRequested, this,
            &FormCfgZex::slottvRTU_confCustomMenuRequested);
    connect(m_model_RTU, &RTUTreeModel::giveConfirmation, this,
            &FormCfgZex::slotGiveConfirmationRTU);
    // Queued, so that the drag and its guard are over before the first question.
    connect(m_model_RTU, &RTUTreeModel::unitDropped, m_tagsFrame, &TagsFrame::ExecUnitToZex,
            Qt::QueuedConnection);

    m_tabs = {{{tV_analog, m_model_analog, proxyAnalogModel},
               {tV_discrete, m_model_discrete, proxyDiscreteModel},
               {tV_accum, m_model_accum, proxyAccumModel},
               {tV_string, m_model_string, proxyStringModel}}};
    const std::array onRow{&FormCfgZex::OntV_analog_Clicked, &FormCfgZex::OntV_discrete_Clicked,
                           &FormCfgZex::OntV_accum_Clicked, &FormCfgZex::OntV_string_Clicked};
    for (int i = 0; i < kSignalClassCount; ++i) {
        auto &[view, model, proxy, width, skipResize] = m_tabs.at(i);
        attach(view, proxy, model);
        width = view->header()->defaultSectionSize();
        // It stretches over the rest; at the default width it would bring a scroll bar.
        view->setColumnWidth(SignalsTreeModel::LocIdColumn, view->header()->minimumSectionSize());
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, onRow.at(i));
        connect(view, &QTreeView::pressed, this, onRow.at(i));
        connect(view, &QTreeView::doubleClicked, this, &FormCfgZex::OntV_telemetriya_doubleClicked);
        connect(view, &QWidget::customContextMenuRequested, this,
                &FormCfgZex::slottabWidget_confCustomMenuRequested);
        connect(view->header(), &QHeaderView::sectionResized, this, &FormCfgZex::OnsectionResized);
        connect(model, &SignalsTreeModel::giveConfirmation, this,
                &FormCfgZex::slotGiveConfirmationSign);
        connect(model, &SignalsTreeModel::signCheckLinkedKyx, this,
                &FormCfgZex::slotCheckLinkedKyx);
        connect(model, &SignalsTreeModel::tagsDropped, this, &FormCfgZex::linkDroppedTag);
        connect(m_model_RTU, &RTUTreeModel::recordAboutToBeFreed, model,
                &SignalsTreeModel::release);
    }
    m_curTabSign = tabWidget_sign->currentIndex();
    connect(tabWidget_sign, &QTabWidget::currentChanged, this, &FormCfgZex::OntabBarClicked);
}

void FormCfgZex::beforeReload()
{
    for (const SignalTab &tab : m_tabs)
        tab.model->setRootNode(nullptr);
    m_model_RTU->setRootNode(nullptr);
}

void FormCfgZex::showTelemetry()
{
    m_follower.afterLoad();
    m_model_RTU->setRootNode(InitTreeRTU());
    tV_RTU->expandAll();
    showRow(tV_RTU, proxyRTUModel->index(0, 0));
    OntV_RTU_Clicked(tV_RTU->currentIndex());
}

void FormCfgZex::OntV_RTU_Clicked(const QModelIndex &index)
{
    if (m_applyingChange)
        return;
    OnRTUChanged(index);
    if (index.isValid())
        m_lblMessage->setText(index.data().toString());
    else
        host::log("OntV_RTU_Clicked", "if (!index.isValid()) return;");
}

void FormCfgZex::OntV_RTU_Pressed(const QModelIndex &index)
{
    if (index.isValid())
        OntV_RTU_Clicked(tV_RTU->currentIndex());
}

void FormCfgZex::OnRTUChanged(const QModelIndex &index)
{
    m_model_RTU->ActIndex = proxyRTUModel->mapToSource(index);
    const myQNode *node = nodeAt<myQNode>(index);
    tRTU *record = node ? node->Value.record() : nullptr;
    if (!node)
        host::log("OnRTUChanged", "if (!index.isValid()) return;");

    // A tree that shows this record is up to date, so it stays, and the user's place in it too.
    for (const SignalTab &tab : m_tabs) {
        if (tab.model->shownRtu() != record)
            tab.model->setRootNode(nullptr);
    }
    SignalsTreeModel *model = GetModelSignal();
    if (record && !model->shownRtu()) {
        model->setRootNode(InitTreeSignals(record, signalClassByTab(m_curTabSign)->treeKind()));
        model->ActIndex = QModelIndex();
    }
    GetTVSignal()->expand(GetProxyModelSignal()->index(0, 0));

    if (record)
        SetTabsText(record);
    else
        ClearTabsText();
    SetSizeHeaderTV();
    refreshLinkActions();
}

void FormCfgZex::OntabBarClicked(int tab)
{
    if (!signalClassByTab(tab))
        return;
    m_curTabSign = tab;
    forgetHits();
    m_targetFind = SearchTarget::None;
    OnRTUChanged(tV_RTU->currentIndex());
}

void FormCfgZex::onSignalRow(int tab, const QModelIndex &index)
{
    if (m_applyingChange)
        return;
    signalTab(tab).model->ActIndex = signalTab(tab).proxy->mapToSource(index);
    if (tab == m_curTabSign)
        Signal_Clicked(index);
}

void FormCfgZex::OntV_analog_Clicked(const QModelIndex &index)
{
    onSignalRow(signalClassByCode(typeAnalog)->tab, index);
}

void FormCfgZex::OntV_discrete_Clicked(const QModelIndex &index)
{
    onSignalRow(signalClassByCode(typeDiscrete)->tab, index);
}

void FormCfgZex::OntV_accum_Clicked(const QModelIndex &index)
{
    onSignalRow(signalClassByCode(typeAccumulator)->tab, index);
}

void FormCfgZex::OntV_string_Clicked(const QModelIndex &index)
{
    onSignalRow(signalClassByCode(typeStringMeasurement)->tab, index);
}

void FormCfgZex::Signal_Clicked(const QModelIndex &index)
{
    refreshLinkActions();
    const myQNode *node = nodeAt<myQNode>(index);
    if (node && node->Value.signal()) {
        m_lblMessage->setText(index.data().toString());
    } else if (node) {
        m_lblMessage->setText(
            formatText("Папка %s содержит %d элементов", node->Value.name, node->childCount()));
    }
}

void FormCfgZex::SetTabsText(const tRTU *rtu)
{
    for (int tab = 0; tab < kSignalClassCount; ++tab)
        UpdateTabText(rtu, tab);
}

void FormCfgZex::UpdateTabText(const tRTU *rtu, int tab)
{
    if (const SignalClass *signalClass = rtu ? signalClassByTab(tab) : nullptr)
        tabWidget_sign->setTabText(tab, tabTitle(tab, rtu->signalCount(signalClass->code)));
}

void FormCfgZex::ClearTabsText()
{
    for (int tab = 0; tab < kSignalClassCount; ++tab)
        tabWidget_sign->setTabText(tab, tabTitle(tab, 0));
}

void FormCfgZex::SetSizeHeaderTV()
{
    SignalTab &tab = m_tabs.at(m_curTabSign);
    tab.m_skipResize = true;
    tab.view->setColumnWidth(0, tab.m_widthCol0);
    tab.m_skipResize = false;
}

void FormCfgZex::OnsectionResized(int section, int, int newSize)
{
    SignalTab &tab = m_tabs.at(m_curTabSign);
    if (section == 0 && !tab.m_skipResize && sender() == tab.view->header())
        tab.m_widthCol0 = newSize;
}

const FormCfgZex::SignalTab *GetModelByType(int code)
{
    const SignalClass *signalClass = signalClassByCode(code);
    return FCfgZex && signalClass ? &FCfgZex->signalTab(signalClass->tab) : nullptr;
}

const FormCfgZex::SignalTab *GetModelByClass(const QString &className)
{
    return GetModelByType(GetTypeByClass(className));
}
