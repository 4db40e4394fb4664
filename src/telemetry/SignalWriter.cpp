#include "telemetry/RecordWriter.h"

#include "telemetry/PendingRows.h"
#include "telemetry/Queries.h"
#include "telemetry/RecordCaches.h"
#include "util/HostAccess.h"
#include "util/UQtStringList.h"

#include <QUuid>

namespace {

PreparedSignal describeUse(const ZERData *measurement, int locId, int tagType)
{
    constexpr char place[] = "CreateRecsMeasurement";
    const CZEArray &used = CZEArray_Measurement_locIds;
    PreparedSignal use{PreparedSignal::Taken};
    use.category = used.text(measurement, "MeasurementCategoryKey");
    if (use.category.isEmpty()) {
        host::log(place, "Сигнал с locId = %d уже есть в БД. Запись добавлена не будет", locId);
        return use;
    }
    if (use.category != kTelemetryCategory) {
        host::log(place,
                  "Сигнал с locId = %d категории %s уже есть в БД. Запись добавлена не будет.",
                  locId, use.category);
        return use;
    }

    use.className = used.text(measurement, "ClassName");
    if (use.className.isEmpty()) {
        host::log(
            place,
            "Сигнал с locId = %d категории %s неизвестного класса уже есть в БД. Запись добавлена не будет.",
            locId, use.category);
        return use;
    }
    host::log(
        place,
        "Сигнал с locId = %d категории %s класса %s уже есть в БД. Запись добавлена не будет.",
        locId, use.category, use.className);
    if (use.className == typeToClassName(tagType)) {
        use.outcome = PreparedSignal::Exists;
        use.key = used.text(measurement, "KeyLink");
    }
    return use;
}

} // namespace

QString CreateKeyLink()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

PreparedSignal CreateRecsMeasurement(const QString &rtuKey, int tagType, const QString &name,
                                     int locId)
{
    if (const ZERData *user =
            locId != 0 ? CZEArray_Measurement_locIds.find(locId, kUsedByLocId) : nullptr)
        return describeUse(user, locId, tagType);
    const bool added = AddRecMeasurement({CreateKeyLink(), name, rtuKey, locId, tagType});
    return {added ? PreparedSignal::Prepared : PreparedSignal::Failed};
}

bool AddRecMeasurement(const MeasurementRow &row)
{
    const SignalClass *signalClass = signalClassByTagType(row.tagType);
    if (!signalClass)
        return false;
    const auto classTable = ServerTable(TableList->IndexOf(signalClass->name));
    return AddRecIdentifiedObject(row.key, signalClass->name, row.name)
           && addPendingRow(classTable, zerInsert, {{"KeyLink", row.key}})
           && addPendingRow(ServerTable::Measurement, zerInsert,
                            {{"KeyLink", row.key},
                             {"work_", row.work},
                             {"RemoteUnitKey", row.rtuKey},
                             {"MeasurementArchGroupKey", QString(signalClass->archiveGroup)},
                             {"PSRKey", row.psrKey},
                             {"locId", row.locId},
                             {"CheckEvent", row.checkEvent},
                             {"CheckProc", row.checkProc},
                             {"CheckArch", row.checkArch},
                             {"MeasurementCategoryKey", QString(kTelemetryCategory)}});
}

bool AddRecIdentifiedObject(const QString &key, const QString &className, const QString &name)
{
    return addPendingRow(ServerTable::IdentifiedObject, zerInsert,
                         {{"KeyLink", key}, {"ClassName", className}, {"name_", name}});
}

bool UpdRecIdentifiedObject(const QString &key, const QString &className, const QString &name)
{
    CZEArray::Fields fields = {{"KeyLink", key}, {"name_", name}};
    if (!className.isNull())
        fields.push_back({"ClassName", className});
    return addPendingRow(ServerTable::IdentifiedObject, zerUpdate, fields);
}

bool CommitRecMeasurement(const char *caption)
{
    constexpr char place[] = "CommitRecMeasurement";
    const SentRows sent = sendPendingRows(kSignalsTimeoutMs);
    if (!sent.result.done)
        host::log(place, "%s %d rec is bad. Error %d", caption, sent.count, sent.result.code);
    else if (sent.count != 0)
        host::log(place, "%s %d rec is good", caption, sent.count);
    return sent.result.done;
}

void ClearAllRecMeasurement()
{
    clearPendingRows();
}

bool DelRecMeasurement(const QString &key, TypeClassObjectCfgObor code)
{
    if (code != typeRTU && !signalClassByCode(code))
        return false;
    const QByteArray quotedKey = '\'' + sqlEscaped(key) + "';";
    QList<QByteArray> statements = {"DELETE FROM IdentifiedObject WHERE IdentifiedObject.KeyLink = "
                                        + quotedKey,
                                    "DELETE FROM " + ClassNameList->item(code).str.toLatin1()
                                        + " WHERE KeyLink = " + quotedKey};
    if (code != typeRTU)
        statements += "DELETE FROM Measurement WHERE Measurement.KeyLink = " + quotedKey;

    const auto post = [&statements] {
        return std::all_of(statements.cbegin(), statements.cend(), [](const QByteArray &sql) {
            return ZEXService_my.SqlRequest(sql.constData(), nullptr)
                   && ZEXService_my.SqlExec(sql.constData(), nullptr);
        });
    };
    return runWriteBlock(post, kSignalsTimeoutMs).done;
}
