#pragma once

#include "host/CfgRecords.h"

/// The host's table of functions, the only way to its objects. Slot k is the k-th pointer.
///
/// A text that the host returns is UTF-8 and valid only until the next call.
///
/// The family rule: on a folder, CfgObjCount and CfgObjList with a tag kind or its folder kind give
/// all children of that family, sub-folders and tags together. On a unit the folder kind gives the
/// family's root folder, and `remoteunit` on a direction gives its units.
struct cfgFormInterface
{
    TCfgObjectType (*CfgObjType)(cfgObject o);
    cfgObject (*CfgObjParent)(cfgObject o);
    int (*CfgObjCount)(cfgObject o, TCfgObjectType kind);
    void *unused3;
    /// Fills n entries; 0 is failure.
    int (*CfgObjList)(cfgObject o, TCfgObjectType kind, cfgObject *out, int n);
    /// A number for a new child; 0 when there is none.
    int (*CfgObjNewNum)(cfgObject parent, TCfgObjectType kind);
    cfgObject (*CfgObjFindByNum)(cfgObject root, TCfgObjectType kind, int number);
    const char *(*CfgObjAttr)(cfgObject o, const char *name);
    bool (*CfgPropDesc)(cfgObject o, const char *name, cfgPropDescRec *out);
    void *unused9;
    int (*CfgPropCount)(cfgObject o);
    const char *(*CfgPropName)(cfgObject o, int index);
    /// Outside 0..count-1 when the object has no such property.
    int (*CfgPropIndex)(cfgObject o, const char *name);
    /// Writes the indexes of the key properties and returns their number.
    int (*CfgKeyProps)(cfgObject o, int *out);
    cfgObject (*CfgObjCreate)(cfgObject parent, TCfgObjectType kind, int number,
                              const char *protocol);
    void (*CfgObjDelete)(cfgObject o);
    bool (*CfgPropGetByName)(cfgObject o, const char *name, cfgParamValue *out);
    bool (*CfgPropGetByIndex)(cfgObject o, int index, cfgParamValue *out);
    bool (*CfgPropSetByName)(cfgObject o, const char *name, const cfgParamValue *value);
    bool (*CfgPropSetByIndex)(cfgObject o, int index, const cfgParamValue *value);
    /// True when the object's key values are not unique.
    bool (*CfgKeyDup)(cfgObject o);
    void *unused21;
    int (*CfgLinkCount)(cfgObject o);
    /// The objects linked in the direction *direction (0 or 1); returns the number written.
    int (*CfgLinkList)(cfgObject o, int max, cfgObject *out, std::uint8_t *direction);
    void *unused24;
    void *unused25;
    void (*CfgLinkDel)(cfgObject o, cfgObject other, std::uint8_t direction);
    /// The tags of one family at any depth below a unit.
    int (*CfgObjTagCount)(cfgObject unit, TCfgObjectType kind);
    void *unused28;
    /// Fills n entries; 0 is failure.
    int (*CfgObjTagList)(cfgObject unit, TCfgObjectType kind, int first, int n, cfgObject *out);
    cfgObject (*CfgObjConfig)(cfgObject o);
    cfgObject (*CfgObjUnit)(cfgObject tag);
    void (*CfgLogDebug)(int level, const char *place, const char *text);
};

static_assert(sizeof(cfgFormInterface) == 33 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgObjList) == 4 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgPropCount) == 10 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgLinkCount) == 22 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgLinkDel) == 26 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgObjTagList) == 29 * sizeof(void *));
static_assert(offsetof(cfgFormInterface, CfgLogDebug) == 32 * sizeof(void *));
