#include "tags/PropTexts.h"

#include <cmath>

namespace {

constexpr int kMaxEntryLength = 200;

template <class Number, class Convert>
bool readRange(const QString &text, Number &min, Number &max, Convert convert)
{
    const int separator = text.indexOf('=');
    if (separator < 0)
        return false;
    min = convert(text.left(separator));
    max = convert(text.mid(separator + 1));
    return true;
}

} // namespace

void EnumTUV2Map(const QString &text, EnumMap &map)
{
    QStringList entries = text.split(';');
    entries.last().truncate(kMaxEntryLength);
    for (const QString &entry : qAsConst(entries)) {
        QString caption;
        QString code;
        if (FindKeyAndValue(entry, caption, code))
            map.insert(caption, code);
    }
}

bool FindKeyAndValue(const QString &entry, QString &caption, QString &code)
{
    const int separator = entry.indexOf('=');
    if (separator < 0)
        return false;
    code = entry.left(separator).trimmed();
    caption = entry.mid(separator + 1, kMaxEntryLength).trimmed();
    return !code.isEmpty() && !caption.isEmpty();
}

bool getIRange(const QString &text, int &min, int &max)
{
    return readRange(text, min, max, [](const QString &part) { return part.toInt(); });
}

bool getDRange(const QString &text, double &min, double &max)
{
    return readRange(text, min, max,
                     [](const QString &part) { return withDecimalPoint(part).toDouble(); });
}

QString withDecimalPoint(QString text)
{
    return text.replace(',', '.');
}

std::optional<host::Value> parseValue(const QString &text, TCfgPropType type)
{
    bool isNumber = false;
    switch (type) {
    case TCfgPropType::Bool:
        return text == "true";
    case TCfgPropType::String:
        return text.toUtf8();
    case TCfgPropType::Int:
        if (const int number = text.toInt(&isNumber); isNumber || text.isEmpty())
            return number;
        break;
    case TCfgPropType::Double:
        if (const double number = withDecimalPoint(text).toDouble(&isNumber);
            (isNumber && std::isfinite(number)) || text.isEmpty())
            return number;
        break;
    case TCfgPropType::Undefined:
        break;
    }
    return std::nullopt;
}
