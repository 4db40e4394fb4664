#include "form/PluginState.h"

#include "form/FormCfgZex.h"
#include "form/Synchronisation.h"
#include "server/ZEXService.h"
#include "tags/NciCfgTag.h"
#include "tags/SelectTags.h"
#include "telemetry/LoadZexCfg.h"
#include "telemetry/TelemetrCfg.h"

#include <QApplication>

std::unique_ptr<FormCfgZex> FCfgZex;
cfgObject RecvLine = nullptr;
cfgObject RecvUnit = nullptr;
cfgObject RecvTag = nullptr;
QByteArray valaddr_old;
int valport_old = 0;
QString vallogin_old_rus;
QString valpassword_old_rus;
bool FlFirst = true;
bool flSesLose = true;

namespace {

bool resetIsPending = false;

bool cancelPendingReset()
{
    const bool wasPending = std::exchange(resetIsPending, false);
    if (wasPending)
        qRemovePostRoutine(resetPlugin);
    return wasPending;
}

/// dlclose runs this before the destructors of statics, and exit() after them.
[[gnu::destructor]] void resetOnUnload()
{
    if (cancelPendingReset())
        resetPlugin();
}

/// By the time exit() reaches this library it has destroyed statics of Qt that a widget's
/// destructor needs, so windows that are still there are left to the system.
template <class... Windows>
void abandon(std::unique_ptr<Windows> &...windows)
{
    (static_cast<void>(windows.release()), ...);
}

} // namespace

bool loadTelemetry()
{
    FlFirst = !LoadEquipment(&ZEXService_my);
    return !FlFirst;
}

void releaseForm()
{
    FCfgZex.reset();
    pCfgDirect = nullptr;
    FlFirst = true;
    flSesLose = true;
}

void resetPlugin()
{
    releaseForm();
    host::reset();
    pSetNciTag.reset();
    pSelectTags.reset();
    resetSynchronDialogs();
    resetImageList();
    clearArrTags();
    clearArrUnits();

    discardTelemetry();
    ZEXService_my.Close();
    m_ses = nullptr;
    SrvGroupDefault = 0;
    ConditionsLink = 0;
    fl_Confirm_RTU = fl_Confirm_sign = false;

    RecvLine = RecvUnit = RecvTag = nullptr;
    valaddr_old.clear();
    valport_old = 0;
    vallogin_old_rus.clear();
    valpassword_old_rus.clear();
}

void resetPluginOnExit()
{
    // A local static is destroyed ahead of all the globals of this library.
    static const struct ExitGuard
    {
        ~ExitGuard()
        {
            if (cancelPendingReset())
                abandon(FCfgZex, pSetNciTag, pSelectTags, pSynchronTags, pSynchronKeyLinks,
                        pListDifferentTags, pListDifferentNoLinkTags);
        }
    } guard;
    cancelPendingReset();
    qAddPostRoutine(resetPlugin);
    resetIsPending = true;
}
