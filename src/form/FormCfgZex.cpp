#include "form/FormCfgZex.h"

#include "form/AddProgress.h"
#include "form/FrmInfo.h"
#include "server/ZEXService.h"
#include "tags/Boxes.h"
#include "tags/DialogFlags.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

/// For the title bar and the borders, whose size is not known before the window is shown.
constexpr QSize kFrameAllowance(20, 60);

} // namespace

FormCfgZex::FormCfgZex(QWidget *parent)
    : QDialog(parent),
      m_follower(&ZEXService_my,
                 {m_model_RTU, {m_model_analog, m_model_discrete, m_model_accum, m_model_string}})
{
    FillImageList();
    setupUi(this);
    setWindowFlags((kDialogFlags & ~Qt::WindowType_Mask) | Qt::Window);
    m_tagsFrame = new TagsFrame(this, m_batch);
    layOut();

    SetShowActions();
    SetLinkActions();
    SetLinkExtendActions();
    SetAddUnitAction();
    SetSynchronAction();
    SetActSettings();
    SetFindActions();
    CreateMenu();
    FillToolBar();
    CreateLinkContextMenu();
    AddtV_tagsContextMenu();

    setUpSignalSide();
    connectTagsFrame();
    connect(&linkEvents(), &LinkEvents::linksChanged, this, &FormCfgZex::onLinksChanged);
    connect(&linkEvents(), &LinkEvents::linksReplaced, this, &FormCfgZex::refreshLinkActions);
    connect(&m_batch.m_timerAddToBD, &QTimer::timeout, this, &FormCfgZex::onTimerAddToBDEvent);
    ReadSettings();
    pTelemetryListener = this;
}

FormCfgZex::~FormCfgZex()
{
    pTelemetryListener = nullptr;
    releaseHostObjects();
    FormCfgZex::beforeReload();
    ZEXService_my.Close();
    delete FInfo;

    // The children outlive this part of the object, and what they emit as they go must not reach
    // it.
    for (const QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    delete m_tagsFrame;
}

void FormCfgZex::layOut()
{
    menubar = new QMenuBar(this);
    toolBar = new QToolBar(this);
    splitter_frm = new QSplitter(Qt::Horizontal, this);
    splitter_frm->addWidget(m_tagsFrame->frame);
    splitter_frm->addWidget(tabWidget_conf);

    // Only in a main window can a tool bar unfold to show the widgets that overflow it.
    auto *workArea = new QMainWindow(this);
    workArea->setWindowFlags(Qt::Widget);
    workArea->setContextMenuPolicy(Qt::NoContextMenu);
    workArea->addToolBar(toolBar);
    workArea->setCentralWidget(splitter_frm);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setMenuBar(menubar);
    layout->addWidget(workArea, 1);
    layout->addWidget(makeStatusBar());

    // Size, place and proportions, until the settings say otherwise. Placed here, as a window
    // manager may put the frame above the work area when the frame is left to a guess.
    const QRect area = screen()->availableGeometry();
    resize(size().boundedTo(area.size() - kFrameAllowance));
    move(area.topLeft() + QPoint(area.width() - width(), area.height() - height()) / 2);
    splitter_frm->setSizes({4600, 5400});
    splitter->setSizes({3900, 6100});
    m_tagsFrame->splitter_2->setSizes({7300, 2700});
    m_tagsFrame->splitter->setSizes({4600, 5400});
}

QWidget *FormCfgZex::makeStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setMinimumHeight(20);
    bar->setMaximumHeight(25);
    bar->setSizeGripEnabled(false);
    for (QLabel **label : {&m_lblMessage, &m_lblSession, &m_lblServer}) {
        *label = new QLabel(bar);
        (*label)->setTextFormat(Qt::PlainText);
    }
    // The message gets all the room that is left, but a long name must not widen the window.
    m_lblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_lblMessage, 1);
    bar->addWidget(m_lblSession);
    bar->addWidget(m_lblServer);
    m_progressAddToBD = new QProgressBar(bar);
    m_progressAddToBD->setRange(0, kProgressMax);
    bar->addWidget(m_progressAddToBD);
    return bar;
}

void FormCfgZex::connectTagsFrame()
{
    const TagsFrame *frame = m_tagsFrame;
    connect(frame, &TagsFrame::OnSetTagModeView, this, &FormCfgZex::slotOnSetTagModeView);
    connect(frame, &TagsFrame::TextToStatusBar, this, &FormCfgZex::slotTextToStatusBar);
    connect(frame, &TagsFrame::UpdateLe_SelUnit, this, &FormCfgZex::slotUpdateLe_SelUnit);
    connect(frame, &TagsFrame::CheckConditionLinks, this, &FormCfgZex::slotCheckConditionLinks);
    connect(frame, &TagsFrame::UpdateZexLink, this, &FormCfgZex::slotUpdateZexLink);
    connect(frame, &TagsFrame::ShowError, this, &FormCfgZex::slot_error);
    connect(frame, &TagsFrame::DelLinkZex, this, &FormCfgZex::slotDelLinkZex);
    connect(frame, &TagsFrame::CheckMenuTags, this, &FormCfgZex::slotCheckMenuTags);
    connect(frame, &TagsFrame::TimerAddToBD_start, this, &FormCfgZex::onTimerStart);
    connect(frame, &TagsFrame::TimerAddToBD_stop, this, &FormCfgZex::onTimerStop);
    connect(frame->actGroupTags, &QActionGroup::triggered, this,
            &FormCfgZex::slotOnChangedTagsActGroup);
    connect(frame->tV_tags, &QTreeView::doubleClicked, this, &FormCfgZex::OntV_Tag_doubleClicked);
    connect(frame->m_model_tags, &TagsTreeModel::DelGeneralStruct, this,
            &FormCfgZex::slotDelGeneralStruct);
    connect(frame->m_model_tags, &TagsTreeModel::DelFromHashTags, this,
            &FormCfgZex::slotDelFromHashTags);
    connect(frame->m_model_units, &UnitsTreeModel::lV_units_ClickedOnLast, this,
            &FormCfgZex::slotlV_units_ClickedOnLast);
    frame->m_model_tags->setLinker(this);
}

void FormCfgZex::setVisible(bool visible)
{
    // Losing the focus commits what the user was typing, while its object is still at hand.
    // A refusal is queued, and must be shown before the host takes over.
    if (!visible && focusWidget()) {
        focusWidget()->clearFocus();
        QCoreApplication::sendPostedEvents(m_tagsFrame, QEvent::MetaCall);
    }
    QDialog::setVisible(visible);
    if (!visible)
        releaseHostObjects();
}

void FormCfgZex::reject()
{
    const QSignalBlocker abandoned(m_tagsFrame->le_SelUnit);
    QDialog::reject();
}

void FormCfgZex::releaseHostObjects()
{
    if (FInfo) {
        FInfo->hide();
        FInfo->setListing({});
    }
    m_tagsFrame->releaseHostObjects();
    clearLinkRegistry();
}

bool FormCfgZex::showsHostObject(cfgObject object) const
{
    return m_tagsFrame->m_model_tags->nodeOf(object) || m_tagsFrame->m_model_units->nodeOf(object);
}

void FormCfgZex::closeEvent(QCloseEvent *event)
{
    WriteSettings();
    event->accept();
}

void FormCfgZex::keyReleaseEvent(QKeyEvent *event)
{
    // The views have followed the key press already; this brings back the row's status text and
    // properties when the key has moved nothing.
    if (event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown
        && !event->isAutoRepeat()) {
        if (holdsFocus(m_tagsFrame->tV_units))
            m_tagsFrame->OnlV_units_Clicked(m_tagsFrame->tV_units->currentIndex());
        else if (holdsFocus(m_tagsFrame->tV_tags))
            m_tagsFrame->OntV_tags_Clicked(m_tagsFrame->tV_tags->currentIndex());
    }
    QDialog::keyReleaseEvent(event);
}

void FormCfgZex::slotTextToStatusBar(const QString &text)
{
    m_lblMessage->setText(text);
}

void FormCfgZex::slotOnSetTagModeView()
{
    if (!m_tagsFrame->m_model_tags->ActIndex.isValid())
        ResetActLink();
}

void FormCfgZex::slotUpdateLe_SelUnit(int code)
{
    cfgObject unit = code == TagsFrame::ClearUnitField ? nullptr : m_tagsFrame->currentUnit();
    m_tagsFrame->le_SelUnit->setText(m_tagsFrame->GetRTUName(unit).value_or(QString()));
    refreshLinkActions();
}

void FormCfgZex::slot_error(int code, const QString &text)
{
    error(code, text);
}

void FormCfgZex::error(int code, const QString &text)
{
    showError(code, text, this);
}
