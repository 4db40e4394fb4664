#pragma once

#include "host/CfgRecords.h"

#include <QString>

/// One link between a host tag and a signal. The link registry owns the records.
struct linkNodes
{
    linkNodes(cfgObject tag, int locId, TCfgObjectType kind)
        : pObj(tag), locId(locId), typeObjKyx(kind)
    {}

    cfgObject pObj;
    /// The tag's caption as the name synchronisation found it.
    QString QStrTagText;
    QString QStrName;
    QString className;
    QString QStrNameRTU;
    /// The key of the signal's RTU.
    QString KeyLink;
    /// The key of the signal, which a linked tag holds in "mrid".
    QString KeyLinkMeas;
    int locId;
    TCfgObjectType typeObjKyx;
    /// The tick in a synchronisation's list of differences.
    bool changed = false;
};
