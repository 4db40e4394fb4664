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
    // Widgets must go before the application does, and before this library's code is unmapped. A
    // local static is destroyed ahead of all the globals that resetPlugin touches.
    static const struct Unloader
    {
        ~Unloader()
        {
            qRemovePostRoutine(resetPlugin);
            resetPlugin();
        }
    } unloader;
    qRemovePostRoutine(resetPlugin);
    qAddPostRoutine(resetPlugin);
}
