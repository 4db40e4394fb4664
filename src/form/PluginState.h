#pragma once

// What lives between the host's calls.

#include "host/CfgFormInterface.h"

#include <QString>

#include <memory>

class FormCfgZex;

extern std::unique_ptr<FormCfgZex> FCfgZex;

/// The objects of the last CfgFormGet. The unit and the tag are only compared with the next call's.
extern cfgObject RecvLine;
extern cfgObject RecvUnit;
extern cfgObject RecvTag;

// The connection that the session was last opened with. The password is never logged or shown.
extern QByteArray valaddr_old;
extern int valport_old;
extern QString vallogin_old_rus;
extern QString valpassword_old_rus;

/// The next call has to open and load: there is no form yet, or the last load failed.
extern bool FlFirst;
/// The session is lost or not established yet.
extern bool flSesLose;

/// All of CfgFormGet but running the form; null when there is none to run.
FormCfgZex *prepareForm(cfgFormInterface *iface, cfgObject line, cfgObject unit, cfgObject tag);

/// Loads the telemetry configuration and keeps FlFirst.
bool loadTelemetry();

/// Deletes the form, which closes the session.
void releaseForm();

/// Puts all process-wide state back to what it was when the library was loaded. The host is not
/// called, since it may be gone.
void resetPlugin();
/// Has resetPlugin run when the library is unloaded or the application ends, whichever is first.
/// An exit() before either only closes the session.
void resetPluginOnExit();
