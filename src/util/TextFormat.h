#pragma once

#include <QStringList>

#include <type_traits>

/// Replaces each "%<letter>" whose letter is in `conversions` by the next value, or by nothing when
/// the values have run out, and "%%" by "%". Any other sequence stays as it is, and values are
/// never scanned, so no text can misdirect it.
QString fillPlaceholders(const QString &format, const QStringList &values, const char *conversions);

namespace detail {
template <class T>
QString placeholderText(const T &value)
{
    if constexpr (std::is_convertible_v<T, QString>)
        return value;
    else if constexpr (std::is_pointer_v<T>)
        return QString::number(reinterpret_cast<quintptr>(value));
    else
        return QString::number(static_cast<qlonglong>(value));
}
} // namespace detail

/// printf's "%s", "%d" and "%u" for texts, integers, enumerators and handles, without its dangers.
template <class... Values>
QString formatText(const char *format, const Values &...values)
{
    return fillPlaceholders(format, {detail::placeholderText(values)...}, "sdu");
}
