#pragma once

#include "host/CfgRecords.h"

#include <QString>

/// An unlinked tag and the signal it was matched with. The running synchronisation owns the record.
struct NolinkNodes
{
    cfgObject pObj = nullptr;
    int tagId = 0;
    QString QStrTagType;
    QString QStrMrid;

    int locId = 0;
    QString QStrClass;
    QString QStrNameRTU;
    QString KeyLinkMeas;

    /// The tick in the list of matches.
    bool isChecked = true;
};
