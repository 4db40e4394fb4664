#include "client/SqlQuery.h"

#include "client/PackedArray.h"
#include "client/ServerText.h"

#include <sqlite3.h>

namespace standin {
namespace {

struct ColumnType
{
    const char *declared;
    int stored;
    ZERTypeCode code;
};

constexpr ColumnType kColumnTypes[] = {
    {"INTEGER", SQLITE_INTEGER, ZERTypeCode::Int32},
    {"BOOLEAN", SQLITE_INTEGER, ZERTypeCode::Bool},
    {"REAL", SQLITE_FLOAT, ZERTypeCode::Double},
    {"BLOB", SQLITE_BLOB, ZERTypeCode::Binary},
};

/// An expression has no declared type, so its first value decides.
ZERTypeCode columnType(sqlite3_stmt *statement, int column)
{
    const char *declared = sqlite3_column_decltype(statement, column);
    for (const ColumnType &type : kColumnTypes) {
        if (declared ? qstricmp(declared, type.declared) == 0
                     : sqlite3_column_type(statement, column) == type.stored)
            return type.code;
    }
    return ZERTypeCode::String;
}

void packValue(Packer &packer, sqlite3_value *value, ZERTypeCode type, std::string &buffer)
{
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        packer.addValue({});
    } else if (isText(type)) {
        const auto *start = static_cast<const char *>(sqlite3_value_blob(value));
        const std::string_view bytes(start, sqlite3_value_bytes(value));
        packer.addValue(type == ZERTypeCode::Binary ? bytes : encodeText(bytes, buffer));
    } else if (type == ZERTypeCode::Double) {
        packer.addValue(bytesOf(sqlite3_value_double(value)));
    } else {
        // A number that does not fit must not pass for another one.
        const sqlite3_int64 wide = sqlite3_value_int64(value);
        const auto number = std::int32_t(wide);
        packer.addValue(number == wide ? Value(bytesOf(number)) : Value());
    }
}

bool isWholeText(sqlite3_stmt *statement, const std::string &sql)
{
    return sql.find_first_not_of(" \t\r\n;", std::strlen(sqlite3_sql(statement))) == sql.npos;
}

} // namespace

std::optional<std::string> packedResult(ServerDatabase &database, const std::string &sql)
{
    const ServerDatabase::Statement prepared = database.prepare(sql);
    sqlite3_stmt *statement = prepared.get();
    if (!statement || !isWholeText(statement, sql))
        return {};
    int step = sqlite3_step(statement);

    std::string buffer;
    RecordArray layout;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const std::string_view name = encodeText(sqlite3_column_name(statement, column), buffer);
        if (layout.addField(name, columnType(statement, column)) != zexOk)
            return {};
    }

    Packer packer(layout);
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        packer.startRecord();
        for (int column = 0; column < layout.fieldCount; ++column) {
            packValue(packer, sqlite3_column_value(statement, column), layout.fields[column].type,
                      buffer);
        }
    }
    if (step != SQLITE_DONE)
        return {};
    return packer.finish();
}

} // namespace standin
