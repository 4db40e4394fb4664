#pragma once

// What the listing window shows. Listings only read.

#include "tags/FamilyWalker.h"
#include "telemetry/linkNodes.h"

#include <QList>

/// A line keeps what leads to its tag as data, so that nothing is ever parsed out of its text.
struct ListingLine
{
    QString text;
    cfgObject tag = nullptr;
    int number = 0;
    QString caption = {};
};

struct Listing
{
    QString caption;
    QString header;
    QList<ListingLine> lines = {};
};

/// The tags of one signal.
Listing listLinkedTags(const QList<linkNodes *> &records);
/// Links between a unit and an RTU of different names.
Listing listRtuMismatches();
/// Unlinked tags that have an id.
Listing listUnlinkedTags();
/// Unlinked tags whose id is the locId of a signal.
Listing listTypeMismatches();

/// The name of a tag's "tagtype" in listings and check lists.
QString tagTypeText(cfgObject tag);

/// Appends the checked, unlinked tags below a folder of a unit.
void listCheckedTags(TCfgObjectType family, cfgObject folder, cfgObject unit, Listing &listing);
inline constexpr auto FillListf_source = inFamily<listCheckedTags, TCfgObjectType::source>;
inline constexpr auto FillListf_pass = inFamily<listCheckedTags, TCfgObjectType::pass>;
inline constexpr auto FillListf_csource = inFamily<listCheckedTags, TCfgObjectType::controlsource>;
inline constexpr auto FillListf_cpass = inFamily<listCheckedTags, TCfgObjectType::controlpass>;
