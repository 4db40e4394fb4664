/*
 * Implements the functions that the host calls, above all the opening of the form for a line.
 * prepareForm() notes the received objects, compares the connection with the last one, reopens the
 * session where needed and refreshes the form; CfgFormGet() then runs it modally. The form, the
 * session and the last connection are kept in globals between calls, so a repeated call with the
 * same arguments can skip the reload.
 */
#include "host/PluginExports.h"

#include "form/FormCfgZex.h"
#include "form/PluginState.h"
#include "form/Version.h"
#include "server/ZEXService.h"
#include "tags/Boxes.h"
#include "tags/UnitIndex.h"
#include "telemetry/LinkRegistry.h"
#include "util/ConvertStr.h"

namespace {

constexpr char kRule[] = "==============================";
constexpr int kMaxTextBytes = 1023;

void logStep(const QString &text)
{
    host::log("CfgFormGet", cutToBytes(text, kMaxTextBytes));
}

/// Remembers the line's connection and tells whether it differs from the last one.
bool adoptConnection(cfgObject line)
{
    const QByteArray address = host::text(line, "srvaddr").toUtf8();
    const int port = host::intProperty(line, "srvport").value_or(0);
    const QString login = host::text(line, "login");
    const QString password = host::text(line, "password");

    // A tie holds references, so assigning to it writes all four globals. The comparison has to
    // come first, since afterwards both sides are equal.
    auto remembered = std::tie(valaddr_old, valport_old, vallogin_old_rus, valpassword_old_rus);
    const auto current = std::tie(address, port, login, password);
    const bool changed = remembered != current;
    remembered = current;
    return changed;
}

bool reopenSession()
{
    // While this is set, prepareForm() does not take its short way, even if the connection is
    // unchanged.
    flSesLose = true;
    // Watching pauses while the session is replaced. prepareForm() starts it again at its end,
    // which a failed reopening never reaches.
    if (FCfgZex) {
        FCfgZex->stopWatching();
        logStep("Остановили таймер");
    }
    logStep(formatText("Запускается ZEXService_my.Open() valaddr=%s, vallogin=%s, valport=%d",
                       valaddr_old, vallogin_old_rus, valport_old));
    // The converted texts are temporaries, so their pointers hold only for the duration of this
    // call.
    if (ZEXService_my.Open(valaddr_old.constData(), toServerText(vallogin_old_rus).constData(),
                           toServerText(valpassword_old_rus).constData(), valport_old)) {
        logStep("ZEXService_my.Open() выполнена");
        // Subscribed first, so that a change made during the load is not missed.
        m_ses = ZEXService_my.ses;
        PrepareZEXMessage();
        loadTelemetry();
    }
    // Asked after the load rather than taken from the result of Open(), because the load lies in
    // between.
    if (ZEXService_my.isEstablished())
        return true;

    const QString text = formatText(
        "Не удается получить информацию из БД (IP=%s, port=%d, login=%s)! Проверьте связь с сервером.",
        valaddr_old, valport_old, vallogin_old_rus);
    logStep(text);
    showWarning(cutToBytes(text, kMaxTextBytes));
    return false;
}

void refreshUnitSide(bool isNewForm)
{
    FCfgZex->m_tagsFrame->reloadUnits();
    GeneralCheckLinksTags();
    logStep(formatText(
        "После GeneralCheckLinksTags()%s hashLinkKyx.size()=%d QListLinksTags.count()=%d hashTagIdKyx.size()=%d",
        isNewForm ? ":" : "", hashLinkKyx.size(), QListLinksTags.size(), hashTagIdKyx.size()));
    FCfgZex->m_tagsFrame->Oncb_SelUnitIndexChanged(nullptr);
    FCfgZex->m_tagsFrame->tV_units->setFocus();
    FCfgZex->lE_find->clearEditText();
}

} // namespace

FormCfgZex *prepareForm(cfgFormInterface *iface, cfgObject line, cfgObject unit, cfgObject tag)
{
    if (!iface || !line || !unit)
        return nullptr;
    resetPluginOnExit();

    auto received = std::tie(pGlobcfgInterface, RecvLine, RecvUnit, RecvTag);
    // A change in just one of the four, such as another tag on the same line, is enough to release
    // the form. This happens before the globals are overwritten, so the release still sees the old
    // objects.
    if (FCfgZex && received != std::tie(iface, line, unit, tag)) {
        host::log("GetCfgDirect", kRule);
        releaseForm();
    }
    received = std::tie(iface, line, unit, tag);
    pCfgDirect = GetCfgDirect(iface, line);
    pCfgConfig = GetConfig(iface, line);

    // The call stands on the left so that || cannot skip it: the connection must be remembered
    // even when FlFirst is set.
    const bool changed = adoptConnection(line) || FlFirst;
    logStep(kRule);
    if (!changed && !flSesLose) {
        if (FCfgZex) {
            refreshUnitSide(false);
            logStep(kRule + QString("FCfgZex обновлена"));
        }
        return FCfgZex.get();
    }
    if (!reopenSession())
        return nullptr;

    const bool isNewForm = !FCfgZex;
    if (isNewForm)
        FCfgZex = std::make_unique<FormCfgZex>();
    FCfgZex->showTelemetry();
    refreshUnitSide(isNewForm);
    FCfgZex->showLoadResult(isNewForm);
    // Comes last, so that watching begins only when the form has been filled.
    FCfgZex->startWatching();
    logStep(kRule + QString(isNewForm ? "FCfgZex заполнена" : "Информация в дереве Zex обновлена"));
    return FCfgZex.get();
}

void *CfgFormGet(cfgFormInterface *iface, cfgObject line, cfgObject unit, cfgObject tag)
{
    FormCfgZex *form = prepareForm(iface, line, unit, tag);
    if (form)
        form->exec();
    // The form still exists after the user has closed it, and the next call may reuse it.
    return form;
}

void CfgFormPut()
{
    if (FCfgZex)
        releaseForm();
}

void CfgVersion(std::uint64_t *major, std::uint64_t *minor, std::uint64_t *release,
                std::uint64_t *build, const char **author)
{
    const std::uint64_t *number = kVersion;
    for (std::uint64_t *out : {major, minor, release, build}) {
        if (out)
            *out = *number;
        // Advances for a skipped output too, so that the others keep their places: with a null
        // major, minor still gets 1 and not 2.
        ++number;
    }
    if (author)
        *author = kAuthor;
}

cfgObject GetCfgDirect(cfgFormInterface *iface, cfgObject o)
{
    // The table is used unchecked here and in GetConfig(), so iface must not be null;
    // prepareForm() tests it beforehand.
    return iface->CfgObjParent(o);
}

cfgObject GetConfig(cfgFormInterface *iface, cfgObject o)
{
    return iface->CfgObjConfig(o);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the exported name is fixed
void _ZEX_LogDebug(int level, const char *place, const char *text)
{
    // The table is the one that prepareForm() stored; without it the message is dropped.
    if (pGlobcfgInterface)
        pGlobcfgInterface->CfgLogDebug(level, place, text);
}
