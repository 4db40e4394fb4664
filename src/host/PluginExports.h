#pragma once

// Everything that the plug-in exports. form/exports.map keeps the rest out of the symbol table.

#include "host/CfgFormInterface.h"

#pragma GCC visibility push(default)
extern "C" {

/// Runs the configurator modally for a line. Gives the form, or null when an argument other than
/// the tag is missing or the server cannot be reached.
void *CfgFormGet(cfgFormInterface *iface, cfgObject line, cfgObject unit, cfgObject tag);
/// Releases the form and closes the session.
void CfgFormPut();
/// Null outputs are skipped.
void CfgVersion(std::uint64_t *major, std::uint64_t *minor, std::uint64_t *release,
                std::uint64_t *build, const char **author);

cfgObject GetCfgDirect(cfgFormInterface *iface, cfgObject o);
cfgObject GetConfig(cfgFormInterface *iface, cfgObject o);
// NOLINTNEXTLINE(bugprone-reserved-identifier): the exported name is fixed
void _ZEX_LogDebug(int level, const char *place, const char *text);

/// The protocol of the objects that the plug-in creates, and the base name of its settings file.
extern const char nameProtocol[32];
}
#pragma GCC visibility pop
