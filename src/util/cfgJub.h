#pragma once

// Display texts of the host's values and objects.

#include "util/HostAccess.h"

QString displayText(const host::Value &value);
QString cfgParamValueToQString(const cfgParamValue &value);

/// The object's "format" attribute filled with the properties that its "title" attribute names.
QString GetTitle(cfgObject object);
/// Fills "%s" and "%%". The format is the host's text, so it never reaches printf.
QString GetFormatTitle(const QString &format, const QStringList &values);
