#include "client/SqlUpdate.h"

#include "client/PackedArray.h"
#include "client/ServerText.h"

#include <QStringList>

#include <sqlite3.h>

namespace standin {
namespace {

constexpr char kKeyField[] = "KeyLink";

QVariant boundValue(const Value &value, ZERTypeCode type)
{
    if (!value)
        return {};
    if (isText(type))
        return decodeText(*value);
    if (isInteger(type))
        return numberIn<std::int32_t>(value).value_or(0);
    return numberIn<double>(value).value_or(0);
}

/// Only names that the table is known to have reach the statement's text.
int writeRow(ServerDatabase &database, const char *table, const QStringList &columns,
             const Record &record)
{
    const RecordArray &rows = RecordArray::of(record.array);
    const int keyField = rows.fieldIndex(kKeyField);
    const QString key =
        decodeText(keyField < 0 ? "" : record.row.cell(keyField).value.value_or(""));
    if (key.isEmpty())
        return zexBadParameters;

    QStringList names{kKeyField};
    QVariantList values{key};
    for (int i = 0; i < rows.fieldCount; ++i) {
        const Cell cell = record.row.cell(i);
        if (!cell.marked || i == keyField)
            continue;
        names += rows.fields[i].name;
        if (!columns.contains(names.last(), Qt::CaseInsensitive))
            return zexNameNotFound;
        values += boundValue(cell.value, rows.fields[i].type);
    }

    const QString form = record.flags == zerInsert
                             ? "INSERT INTO %1(%2) VALUES(?1%3)"
                             : "UPDATE %1 SET (%2) = (?1%3) WHERE KeyLink = ?1";
    const QString sql =
        form.arg(table, names.join(", "), QString(", ?").repeated(names.size() - 1));
    if (!database.run(sql.toStdString(), values))
        return zexBadData;
    return sqlite3_changes(database.handle()) == 1 ? zexOk : zexNameNotFound;
}

} // namespace

int writeRows(ServerDatabase &database, const QString &table, const std::string &packedRows)
{
    const char *known = ServerDatabase::knownTable(table.toUtf8().constData());
    if (!known)
        return zexNameNotFound;
    QStringList columns;
    for (const QVariantList &row : database.query("SELECT name FROM pragma_table_info(?)", {known}))
        columns += row.first().toString();

    RecordArray rows;
    int result = unpack(rows, packedRows.c_str());
    rows.arrivals().forEach([&](const Record *record) {
        if (result == zexOk && record->flags != 0)
            result = writeRow(database, known, columns, *record);
    });
    return result;
}

} // namespace standin
