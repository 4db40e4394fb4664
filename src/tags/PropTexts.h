#pragma once

// Reading the texts around a property: its enumeration, its range and what the user types.

#include "util/HostAccess.h"

#include <QMap>

/// From the caption that the user sees to the code that the host stores.
using EnumMap = QMap<QString, QString>;

/// Adds the entries of "code=caption;code=caption".
void EnumTUV2Map(const QString &text, EnumMap &map);
/// Splits "code=caption"; false when either is missing.
bool FindKeyAndValue(const QString &entry, QString &caption, QString &code);

/// Read "minimum=maximum", where a part that is no number is 0. Without "=" nothing changes.
bool getIRange(const QString &text, int &min, int &max);
bool getDRange(const QString &text, double &min, double &max);

/// Values are shown with a point whatever the locale, and may be typed with a comma as well.
QString withDecimalPoint(QString text);

/// Nothing when the text is no value of that type. An empty text is the number 0.
std::optional<host::Value> parseValue(const QString &text, TCfgPropType type);
