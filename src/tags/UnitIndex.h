#pragma once

// The units of the direction by title, and the rebuild of the link registry from them.

#include "tags/FamilyWalker.h"
#include "tags/TagNodes.h"
#include "util/UQtStringList.h"

/// (title, UserUnit) in the host's order. The nodes are the list's own, not rows of a model.
extern const QtStringList *const UnitsKyxList;

void LoadUnitsKyx();
void addToUnitsKyx(cfgObject unit);
void removeFromUnitsKyx(cfgObject unit);
void clearUnitsKyx();

/// The first entry after `position` with this text and node, or -1.
int FindStringCaseObj(int position, const QString &text, const void *node);

/// Rebuilds all three containers of the link registry from the units in UnitsKyxList.
void GeneralCheckLinksTags();

void registerFolder(TCfgObjectType family, cfgObject folder);
inline constexpr auto CheckLinksf_source = inFamily<registerFolder, TCfgObjectType::source>;
inline constexpr auto CheckLinksf_pass = inFamily<registerFolder, TCfgObjectType::pass>;
inline constexpr auto CheckLinksf_csource = inFamily<registerFolder, TCfgObjectType::controlsource>;
inline constexpr auto CheckLinksf_cpass = inFamily<registerFolder, TCfgObjectType::controlpass>;
