#pragma once

#include "form/LinkRules.h"
#include "form/Listings.h"
#include "tags/TagLinker.h"
#include "tags/TagsFrame.h"
#include "telemetry/ChangeFollower.h"
#include "telemetry/SortProxies.h"
#include "telemetry/TelemetryListener.h"
#include "ui_FormCfgZex.h"

class QListWidgetItem;
class QMenuBar;
class QProgressBar;
class QToolBar;

/// "Конфигуратор Zex": the tags frame on the left, RTUs and signals on the right. It holds the
/// widgets, asks the questions and refreshes the views; the decisions are made elsewhere. Each
/// section below is a file of its own.
class FormCfgZex : public QDialog,
                   public Ui_FormCfgZex,
                   private TelemetryListener,
                   private TagLinker
{
    Q_OBJECT

public:
    struct SignalTab
    {
        QTreeView *view = nullptr;
        SignalsTreeModel *model = nullptr;
        ProxyModel4Signals *proxy = nullptr;
        int m_widthCol0 = 0;
        bool m_skipResize = false;
    };

    /// The window starts out empty; the entry fills both sides.
    explicit FormCfgZex(QWidget *parent = nullptr);
    /// Closes the session.
    ~FormCfgZex() override;

    /// Once hidden, the window holds no host object: the host may delete any until the next call.
    void setVisible(bool visible) override;
    /// Escape drops what is being typed into the unit field.
    void reject() override;

    /// Builds the RTU tree of the loaded configuration and makes its first row current.
    void showTelemetry();
    void showLoadResult(bool isNewForm);
    /// Starts and stops the timer that checks the session and fetches notifications.
    void startWatching();
    void stopWatching();

    const SignalTab &signalTab(int tab) const { return m_tabs.at(tab); }
    QTreeView *GetTVSignal() const { return signalTab(m_curTabSign).view; }
    SignalsTreeModel *GetModelSignal() const { return signalTab(m_curTabSign).model; }
    ProxyModel4Signals *GetProxyModelSignal() const { return signalTab(m_curTabSign).proxy; }

    // Each gives an invalid index for no row.
    /// In proxyRTUModel; an empty key takes the first row of that name.
    QModelIndex FindNodetV_RTU(const QString &name, const QString &keyLink) const;
    QModelIndex FindNodetV_RTUByKeyLink(const QString &keyLink) const;
    /// The locId's cell in the current tab's model, and in its proxy.
    QModelIndex FindNodetV_Signals(int locId) const;
    QModelIndex FindNodetV_Signals_proxy(int locId) const;
    /// Shows the RTU, the tab and the row of a signal.
    QModelIndex SearchSignAtRTU(const QString &rtuName, const QString &rtuKeyLink,
                                const QString &className, int locId);

    AddToDbBatch m_batch;
    TagsFrame *m_tagsFrame = nullptr;

    RTUTreeModel *m_model_RTU = new RTUTreeModel(this);
    SignalsTreeModel *m_model_analog = new SignalsTreeModel(this);
    SignalsTreeModel *m_model_discrete = new SignalsTreeModel(this);
    SignalsTreeModel *m_model_accum = new SignalsTreeModel(this);
    SignalsTreeModel *m_model_string = new SignalsTreeModel(this);
    ProxyModel4RTU *proxyRTUModel = new ProxyModel4RTU(this);
    ProxyModel4Signals *proxyAnalogModel = new ProxyModel4Signals(this);
    ProxyModel4Signals *proxyDiscreteModel = new ProxyModel4Signals(this);
    ProxyModel4Signals *proxyAccumModel = new ProxyModel4Signals(this);
    ProxyModel4Signals *proxyStringModel = new ProxyModel4Signals(this);

    QSplitter *splitter_frm = nullptr;
    QMenuBar *menubar = nullptr;
    QToolBar *toolBar = nullptr;
    QLabel *m_lblMessage = nullptr, *m_lblSession = nullptr, *m_lblServer = nullptr;
    QProgressBar *m_progressAddToBD = nullptr;

    QActionGroup *actGroupShow = nullptr, *actGroupLink = nullptr, *actGroupLinkExt = nullptr;
    QActionGroup *actGroupSynchron = nullptr, *actGroupFind = nullptr;
    QAction *actExpandAll = nullptr, *actCollapseAll = nullptr;
    QAction *actLink = nullptr, *actLinkNewTags = nullptr, *actAddUnit = nullptr;
    QAction *actDelLinkSign = nullptr, *actDelLinkLinked = nullptr;
    QAction *actDelLinkTag = nullptr, *actDelLinkFold = nullptr;
    QAction *actGoToTag = nullptr, *actGoToSign = nullptr;
    QAction *actCheckLinkRTU = nullptr, *actListNoLink = nullptr, *actListNoLinkType = nullptr;
    QAction *actSynchronNames = nullptr, *actSynchronIds = nullptr;
    QAction *actSynchronTagId = nullptr, *actSynchronMrid = nullptr;
    QAction *actFind = nullptr, *actFindPrev = nullptr, *actFindNext = nullptr;
    QAction *actSettings = nullptr, *actExit = nullptr, *actAbout = nullptr;
    QMenu *menuFile = nullptr, *menuMode = nullptr, *menuView = nullptr, *menuEdit = nullptr;
    QMenu *menuActions = nullptr, *menuHelp = nullptr;
    QMenu *menuInfo = nullptr, *menuSynchron = nullptr, *menuRTU = nullptr, *menuSignal = nullptr;

signals:
    /// A tag has just been linked.
    void signLinkTag(cfgObject tag);

protected:
    void timerEvent(QTimerEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // FormCfgZex.cpp
    void layOut();
    QWidget *makeStatusBar();
    void connectTagsFrame();
    void releaseHostObjects();
    bool showsHostObject(cfgObject object) const override;
    void slotTextToStatusBar(const QString &text);
    void slotOnSetTagModeView();
    void slotUpdateLe_SelUnit(int code);
    void slot_error(int code, const QString &text);
    void error(int code, const QString &text);

    // FormSettings.cpp
    void ReadSettings();
    void WriteSettings();

    // FormActions.cpp
    void SetShowActions();
    void SetLinkActions();
    void SetLinkExtendActions();
    void SetAddUnitAction();
    void SetSynchronAction();
    void SetActSettings();
    void SetFindActions();
    void ExecShowActGroup(QAction *action);
    void ExecSynchronAction(QAction *action);
    void ExecActSettings() {}
    void ExecShowAboutProg();
    void about();

    // FormMenus.cpp
    void CreateMenu();
    void FillToolBar();
    void CreateLinkContextMenu();
    void AddtV_tagsContextMenu();
    void slottvRTU_confCustomMenuRequested(const QPoint &pos);
    void slottabWidget_confCustomMenuRequested(const QPoint &pos);
    void slotCheckMenuTags(const QModelIndex &index);

    // FormSignalViews.cpp
    void setUpSignalSide();
    void beforeReload() override;
    void OntV_RTU_Clicked(const QModelIndex &index);
    void OntV_RTU_Pressed(const QModelIndex &index);
    void OnRTUChanged(const QModelIndex &index);
    void OntabBarClicked(int tab);
    void onSignalRow(int tab, const QModelIndex &index);
    void OntV_analog_Clicked(const QModelIndex &index);
    void OntV_discrete_Clicked(const QModelIndex &index);
    void OntV_accum_Clicked(const QModelIndex &index);
    void OntV_string_Clicked(const QModelIndex &index);
    void Signal_Clicked(const QModelIndex &index);
    void SetTabsText(const tRTU *rtu);
    void UpdateTabText(const tRTU *rtu, int tab);
    void ClearTabsText();
    void SetSizeHeaderTV();
    void OnsectionResized(int section, int oldSize, int newSize);

    // FormSessionWatch.cpp
    /// Where the user stands on the telemetry side, in terms that outlive the rows.
    struct Position
    {
        struct Signal
        {
            QString key;
            int row = -1;
            /// False for a row that is only highlighted.
            bool isChosen = false;
        };

        QString rtuKey;
        QString folderKey;
        int rtuRow = -1;
        /// By tab.
        std::array<Signal, kSignalClassCount> currentSignals = {};
    };

    void CheckZEXCliSes();
    void SetFlSesLose(const QString &text, bool fl = true);
    void sessionLost() override;
    bool messagesWait() const;
    void CheckZEXMessageAction();
    void keepSignalsSorted(bool sorted);
    void applyChanges(const std::function<void()> &apply);
    void reloadTelemetry();
    Position position() const;
    void showServerChanges(const Position &before, const QString &rtuToShow);
    static void keepSignalRow(const SignalTab &tab, const Position::Signal &before);
    void slotGiveConfirmationRTU();
    void slotGiveConfirmationSign();

    // FormAddProgress.cpp
    void onTimerStart();
    void onTimerStop();
    void onTimerAddToBDEvent();
    void crossOffAdded(const QSet<int> &locIds);
    void endProgress(bool signalsMissing);

    // FormLinkConditions.cpp
    enum class LinkSide { Tag = 1, Signal = 2 };

    /// With a tag, the signal side also checks the rules and tells the user why they refuse.
    bool CheckCondLink(LinkSide side, cfgObject vpTagOb = nullptr);
    bool checkTagSide();
    bool checkSignalSide();
    bool UpdateActLink();
    void ResetActLink();
    void refreshLinkActions();
    void SetActiveIndexes();
    void slotCheckConditionLinks();
    void slotOnChangedTagsActGroup();
    void onLinksChanged(const QVector<LinkChange> &changes);
    void PushSignLinkTag(cfgObject tag);
    void slotUpdateZexLink(int locId);
    void slotDelLinkZex(cfgObject tag);
    void slotDelGeneralStruct(int locId, cfgObject tag);
    void slotDelFromHashTags(int tagid, cfgObject tag);
    void slotCheckLinkedKyx(int locId);

    // FormLinking.cpp
    void ExecLinkActGroup(QAction *action);
    void linkDroppedTag(const QList<cfgObject> &dragged);
    myQNode *adoptDraggedSignal(const QList<myQNode *> &dragged) override;
    void CommitLinkAction() override;
    bool askOnLink(myTag *&tag, myQNode *&node);
    bool askOnLinkDifUnit(const QString &unitName, const QString &rtuName);
    bool askOnReLink(const QString &folderText, const QString &signalText, myQNode *node) override;
    bool LinkTags(myTag *tag, myQNode *node) override;

    // FormGroupLinking.cpp
    void ExecLinkExtendActGroup(QAction *action);
    void CommitLinkGroup(const QList<myQNode *> &selection, const QString &unitName);
    void CommitLinkFoldMeas(const myQNode *folder, const QString &unitName);
    void createLinkedTags(const QList<myQNode *> &nodes, const QString &unitName,
                          const char *limitText);
    void ExecAddUnitAction();
    void slotlV_units_ClickedOnLast();

    // FormNavigation.cpp
    void ShowListTags(const QList<linkNodes *> &records);
    void CheckLinkRTU();
    void ShowListNoLinkTags();
    void ShowExtendedNoLintTags();
    void fillListing(const Listing &listing);
    void OnlW1_itemDoubleClicked(QListWidgetItem *item);
    void ShowUnitKyx(const QModelIndex &index);
    void GoToLinkZex(const QModelIndex &index);
    void OntV_telemetriya_doubleClicked(const QModelIndex &index);
    void OntV_Tag_doubleClicked(const QModelIndex &index);

    // FormSearch.cpp
    enum class SearchTarget { None = -1, Tags = 1, Signals, Rtus, Units, Listing };

    void ExecFindActGroup(QAction *action);
    SearchTarget searchTarget() const;
    QAbstractItemView *searchedView(SearchTarget target) const;
    void findText(const QString &text);
    void findLocId(const QString &text);
    void showHit(int position);
    void forgetHits();
    void slotCurrentIndexChanged();

    std::array<SignalTab, kSignalClassCount> m_tabs;
    int m_curTabSign = 0;

    ChangeFollower m_follower;
    /// While a change is applied, the views' current rows hop about and must not be followed.
    bool m_applyingChange = false;
    int m_idTimerMsg = -1;
    /// The steps that the progress bar made while the batch was being prepared.
    int begActions = 0;

    QList<QPersistentModelIndex> m_listFind;
    int m_posFind = -1;
    SearchTarget m_targetFind = SearchTarget::None;
    /// The connections to the searched model, which live as long as its hits.
    QList<QMetaObject::Connection> m_hitWatch;
};

/// The open form's tab of a class of signals; null without a form or for another class.
const FormCfgZex::SignalTab *GetModelByType(int code);
const FormCfgZex::SignalTab *GetModelByClass(const QString &className);
