#pragma once

// Creating and deleting the host's units, folders and tags. What cannot be made whole is deleted
// again and gives null.

#include "tags/FamilyWalker.h"
#include "tags/Packets.h"

#include <QString>

/// The folder of a tag; null for any other kind.
cfgObject GetFolder(cfgObject tag, TCfgObjectType kind);
/// A tag or a folder, inside the folder `at` or beside the tag `at`.
cfgObject CreateTag(cfgObject at, bool folder);
/// A tag with just the values that the host gives it.
cfgObject CreateTag(cfgObject at);

/// A unit beside the unit `at` or in the direction `at`, once the user has accepted its properties.
cfgObject CreateUnit(cfgObject at);
cfgObject CreateUnit(cfgObject at, const tUnitPacket *packet);
void CreateModeFolgsTags(cfgObject unit, const char *protocol);
/// A null name is not written.
bool SetUnitNci(cfgObject unit, const QString &caption, const QString &name);

/// Deletes a tag, a folder or a unit with the host's links to it. The link registry is not told.
bool DeleteTag(cfgObject object);

void emptyFolder(TCfgObjectType family, cfgObject folder);
inline constexpr auto Delf_source = inFamily<emptyFolder, TCfgObjectType::source>;
inline constexpr auto Delf_pass = inFamily<emptyFolder, TCfgObjectType::pass>;
inline constexpr auto Delf_csource = inFamily<emptyFolder, TCfgObjectType::controlsource>;
inline constexpr auto Delf_cpass = inFamily<emptyFolder, TCfgObjectType::controlpass>;
