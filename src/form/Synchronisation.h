#pragma once

// The four synchronisations as the user meets them: parameters, a check list, and the result.

#include "form/Differences.h"
#include "form/ListDifferentTags.h"
#include "form/SynchronKeyLinks.h"
#include "form/SynchronScope.h"
#include "form/SynchronTags.h"

// Each is made on first use and kept, so that the user's choices stay from run to run.
extern std::unique_ptr<SynchronTags> pSynchronTags;
extern std::unique_ptr<SynchronKeyLinks> pSynchronKeyLinks;
extern std::unique_ptr<ListDifferentTags> pListDifferentTags;
extern std::unique_ptr<ListDifferentNoLinkTags> pListDifferentNoLinkTags;
void resetSynchronDialogs();

/// Compares linked tags with their signals.
void SynchronizeTagsWithSign(const SynchronWindow &window, LinkField field);
/// Gives unlinked tags the id of the signal that their key names, or with `byTagId` the key of the
/// signal that their id names. It looks at all of them, whichever area is chosen.
void SynchronTagIdByMrid(const SynchronWindow &window, bool byTagId);
