#pragma once

#include "client/Record.h"

namespace standin {

/// Whether a variant from a caller can be read at all.
inline bool isWellFormed(const ZERVar &variant)
{
    return variant.isNull || isInteger(variant.type)
           || (isText(variant.type) && (variant.value == 0 || (variant.value > 0 && variant.text)));
}

/// The value lies in the variant or in its text.
inline Value valueOf(const ZERVar &variant)
{
    if (variant.isNull)
        return {};
    if (isText(variant.type))
        return std::string_view(variant.text, variant.value);
    return bytesOf(variant).substr(offsetof(ZERVar, value), sizeof(std::int32_t));
}

/// A double has no room in a variant, so it is pointed to like a text.
inline ZERVar variantOf(ZERTypeCode type, const Value &value)
{
    if (!value)
        return {type, 1, 0, nullptr};
    if (isInteger(type))
        return {type, 0, numberIn<std::int32_t>(value).value_or(0), nullptr};
    return {type, 0, std::int32_t(value->size()), value->data()};
}

} // namespace standin
