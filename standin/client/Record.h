#pragma once

#include "client/Row.h"
#include "host/VumZexRecords.h"

namespace standin {

/// The field operations take a record or a request as a bare pointer; its first byte tells which.
enum OwnerKind : std::uint8_t { kRecordOwner = 1, kParamOwner = 2 };

struct Record : ZERData
{
    Record(ZEArray *owner, Row cells) : ZERData{{kRecordOwner}, owner}, row(std::move(cells)) {}

    Row row;
    /// The order of arrival, which is also the order among equal keys.
    std::uint32_t serial = 0;
    std::uint8_t flags = 0;
    /// False while it is new or an editable copy.
    bool stored = false;
    /// It lies in its array's block of unpacked records, not in an allocation of its own.
    bool unpacked = false;
};

inline bool isText(ZERTypeCode type)
{
    return type == ZERTypeCode::String || type == ZERTypeCode::Text || type == ZERTypeCode::Binary;
}

/// Both are kept as four bytes.
inline bool isInteger(ZERTypeCode type)
{
    return type == ZERTypeCode::Int32 || type == ZERTypeCode::Bool;
}

/// Whether a field of this type can hold the value.
inline bool fits(ZERTypeCode type, const Value &value)
{
    return !value || isText(type) || (isInteger(type) && value->size() == sizeof(std::int32_t))
           || (type == ZERTypeCode::Double && value->size() == sizeof(double));
}

} // namespace standin
