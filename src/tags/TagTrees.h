#pragma once

// Building tag trees from the host, and collecting tags from them.

#include "tags/FamilyWalker.h"
#include "tags/TagNodes.h"

#include <QList>

/// Decides anew whether the node's tag is linked, in the node and in the registry. With `index` the
/// tag's id is entered in hashTagIdKyx too.
bool CheckLinkedZex(myTag *node, bool index);

void fillFolder(TCfgObjectType family, cfgObject folder, myTag *node, bool checkLinks);
inline constexpr auto Fillf_source = inFamily<fillFolder, TCfgObjectType::source>;
inline constexpr auto Fillf_pass = inFamily<fillFolder, TCfgObjectType::pass>;
inline constexpr auto Fillf_csource = inFamily<fillFolder, TCfgObjectType::controlsource>;
inline constexpr auto Fillf_cpass = inFamily<fillFolder, TCfgObjectType::controlpass>;

/// The unit with the root folder of one family, or of all four; null for a null unit.
std::unique_ptr<myTag> InitTreeTags(cfgObject unit, TCfgObjectType family, bool checkLinks);
std::unique_ptr<myTag> InitFullTreeTags(cfgObject unit);

/// The tags at or below these nodes, each once, in the order met.
QList<myTag *> tagsBelow(const QList<myTag *> &nodes);
/// Those of them whose "tagid" is 0.
QList<myTag *> GetNullTags(const QList<myTag *> &nodes);

/// Appends the linked tags below a folder.
void FillListLink_tags(cfgObject folder, QList<cfgObject> *out, TCfgObjectType folderKind);
