#pragma once

// Raw access to properties and dumps of objects, for diagnostics. The dialog uses none of it.

#include "util/HostAccess.h"

enum BytesResult : int {
    bytesOk = 0,
    bytesNotText = 1,
    bytesNoProperty = 2,
    bytesEmpty = 3,
    bytesRefused = 4,
};

/// `out` refers to the host's own bytes and is valid only until the next call to the host.
BytesResult GetQByteArrfromObProb(cfgObject object, const char *name, QByteArray &out);
BytesResult SetQByteArrToObProb(cfgObject object, const char *name, const QByteArray &in);

QString GetParamValAsStr(const cfgParamValue &value);
QString GetObjInfo(cfgObject object);
QString GetTagListInfo(cfgObject unit);
