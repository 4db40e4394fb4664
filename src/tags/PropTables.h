#pragma once

// What the property view knows about properties by itself: which come first, under what caption.

#include "host/CfgRecords.h"

#include <vector>

struct AddDescNode
{
    const char *name;
    const char *caption;
    /// One of the groups below; in AprocTypeDepFlds, the caption of a processing type.
    const char *group;
    bool editable;
    bool visible;
};

using AddDescTable = std::vector<AddDescNode>;

constexpr char kBaseGroup[] = "Base";
constexpr char kSelfGroup[] = "Self";
constexpr char kTreatGroup[] = "Treat";

/// The properties of a tag that depend on its processing type, "procType".
extern const AddDescTable AprocTypeDepFlds;

/// Null for a kind whose properties are not listed.
const AddDescTable *GetAddDescByKyxNode(TCfgObjectType kind);
