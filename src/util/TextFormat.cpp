/*
 * Builds the result in one left-to-right pass over the format, appending literal characters,
 * unescaped percent signs and the next unused value.
 */
#include "util/TextFormat.h"

QString fillPlaceholders(const QString &format, const QStringList &values, const char *conversions)
{
    QString result;
    int used = 0;
    for (int i = 0; i < format.size(); ++i) {
        const bool introduces = format.at(i) == '%' && i + 1 < format.size();
        if (introduces && format.at(i + 1) == '%') {
            result += format.at(++i);
        } else if (introduces && QLatin1String(conversions).contains(format.at(i + 1))) {
            // `value()` yields an empty string once `used` is past the last value.
            result += values.value(used++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}
