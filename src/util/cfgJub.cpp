#include "util/cfgJub.h"

namespace {

constexpr char kUnknown[] = "Unknow";
constexpr int kMaxTitleValues = 5;
constexpr int kSignificantDigits = 5;

} // namespace

QString displayText(const host::Value &value)
{
    if (const bool *boolean = std::get_if<bool>(&value))
        return *boolean ? "true" : "false";
    if (const int *integer = std::get_if<int>(&value))
        return QString::number(*integer);
    if (const double *real = std::get_if<double>(&value))
        return QString::number(*real, 'g', kSignificantDigits);
    if (const QByteArray *bytes = std::get_if<QByteArray>(&value))
        return QString::fromUtf8(*bytes);
    return kUnknown;
}

QString cfgParamValueToQString(const cfgParamValue &value)
{
    return displayText(host::toValue(value));
}

QString GetTitle(cfgObject object)
{
    if (!object)
        return {};
    const QString title = host::attribute(object, "title").value_or(QString());
    const std::optional<QString> format = host::attribute(object, "format");
    if (!format)
        return "NULLPTR";

    const QStringList names = title.split(',');
    QStringList values;
    for (const QString &part : names) {
        const QByteArray name = (names.size() > 1 ? part.trimmed() : part).toUtf8();
        if (name.isEmpty() || values.size() == kMaxTitleValues)
            continue;
        if (const std::optional<host::Value> value = host::property(object, name.constData()))
            values.append(displayText(*value));
    }
    return GetFormatTitle(*format, values);
}

QString GetFormatTitle(const QString &format, const QStringList &values)
{
    if (values.isEmpty() || values.size() > kMaxTitleValues)
        return kUnknown;
    return fillPlaceholders(format, values, "s");
}
