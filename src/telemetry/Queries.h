#pragma once

// Every query that is sent to the server. The texts are exact, blanks and tabs included.

#include "util/ConvertStr.h"

/// A text as it may stand between the quotes of an SQL literal.
inline QByteArray sqlEscaped(const QString &text)
{
    return toServerText(text).replace('\'', "''");
}

// Whole tables

constexpr char kIdentifiedObjectsQuery[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_  "
    "FROM IdentifiedObject; ";

constexpr char kSignalsQuery[] =
    "SELECT Measurement.KeyLink, Measurement.locId, Measurement.PSRKey, "
    "Measurement.RemoteUnitKey, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "IdentifiedObject_2.name_ AS RemoteUnitName "
    "\t\tFROM(IdentifiedObject INNER JOIN Measurement ON IdentifiedObject.KeyLink = "
    "Measurement.KeyLink) INNER JOIN IdentifiedObject AS IdentifiedObject_2 ON "
    "Measurement.RemoteUnitKey = IdentifiedObject_2.KeyLink "
    "\t\tWHERE ((Measurement.MeasurementCategoryKey)='$MEASCATEG_TELEMETRY'); ";

constexpr char kRtusQuery[] =
    "SELECT RemoteUnit.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "RemoteUnit.SrvGroup, RemoteUnit.RemoteUnitFolderKey  "
    "\tFROM RemoteUnit INNER JOIN IdentifiedObject ON RemoteUnit.KeyLink = "
    "IdentifiedObject.KeyLink; ";

constexpr char kFoldersQuery[] =
    "SELECT RemoteUnitFolder.KeyLink, RemoteUnitFolder.caption, RemoteUnitFolder.ParentKey "
    "FROM RemoteUnitFolder; ";

constexpr char kUsedLocIdsQuery[] =
    "SELECT Measurement.KeyLink, Measurement.locId, Measurement.MeasurementCategoryKey, "
    "IdentifiedObject.ClassName "
    "\tFROM IdentifiedObject INNER JOIN Measurement ON IdentifiedObject.KeyLink = "
    "Measurement.KeyLink; ";

/// The fields of table %1, without rows.
constexpr char kTemplateQuery[] = "SELECT %1.*, %1.KeyLink FROM %1 WHERE(((%1.KeyLink) = '')); ";

// By key; the key and "';" follow

constexpr char kSignalByKey[] =
    "SELECT Measurement.KeyLink, Measurement.locId, Measurement.RemoteUnitKey, "
    "Measurement.MeasurementCategoryKey, Measurement.PSRKey, IdentifiedObject.ClassName, "
    "IdentifiedObject.name_, IdentifiedObject_1.ClassName AS ClassNamePar, "
    "IdentifiedObject_2.name_ AS nameRTU "
    "\t\tFROM((IdentifiedObject INNER JOIN Measurement ON IdentifiedObject.KeyLink = "
    "Measurement.KeyLink) INNER JOIN IdentifiedObject AS IdentifiedObject_2 ON "
    "Measurement.RemoteUnitKey = IdentifiedObject_2.KeyLink) LEFT JOIN IdentifiedObject AS "
    "IdentifiedObject_1 ON Measurement.PSRKey = IdentifiedObject_1.KeyLink "
    "\t\tWHERE Measurement.KeyLink = '";

constexpr char kEquipmentByKey[] =
    "SELECT Equipment.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "Equipment.EquipmentContainerKey, IdentifiedObject_1.ClassName AS ClassNamePar "
    "\t\tFROM IdentifiedObject AS IdentifiedObject_1 INNER JOIN(Equipment INNER JOIN "
    "IdentifiedObject ON Equipment.KeyLink = IdentifiedObject.KeyLink) ON "
    "IdentifiedObject_1.KeyLink = Equipment.EquipmentContainerKey "
    "\t\tWHERE Equipment.KeyLink = '";

constexpr char kRegionByKey[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "Region.RegionKey "
    "\t\tFROM IdentifiedObject INNER JOIN Region ON IdentifiedObject.KeyLink = Region.KeyLink "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kSubstationByKey[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "Substation.RegionKey "
    "\t\tFROM IdentifiedObject INNER JOIN Substation ON IdentifiedObject.KeyLink = "
    "Substation.KeyLink "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kLineByKey[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "Line.RegionKey "
    "\t\tFROM IdentifiedObject INNER JOIN Line ON IdentifiedObject.KeyLink = Line.KeyLink "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kVoltageLevelByKey[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "VoltageLevel.SubstationKey "
    "\t\tFROM Substation INNER JOIN(IdentifiedObject INNER JOIN VoltageLevel ON "
    "IdentifiedObject.KeyLink = VoltageLevel.KeyLink) ON Substation.KeyLink = "
    "VoltageLevel.SubstationKey "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kBayByKey[] =
    "SELECT Bay.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, Bay.VoltageLevelKey "
    "\t\tFROM(IdentifiedObject INNER JOIN Bay ON IdentifiedObject.KeyLink = Bay.KeyLink) INNER "
    "JOIN VoltageLevel ON Bay.VoltageLevelKey = VoltageLevel.KeyLink "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kRtuByKey[] =
    "SELECT RemoteUnit.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_, "
    "RemoteUnit.SrvGroup, RemoteUnit.RemoteUnitFolderKey "
    "\t\tFROM RemoteUnit INNER JOIN IdentifiedObject ON RemoteUnit.KeyLink = "
    "IdentifiedObject.KeyLink "
    "\t\tWHERE IdentifiedObject.KeyLink = '";

constexpr char kIdentifiedObjectRowByKey[] =
    "SELECT IdentifiedObject.KeyLink, IdentifiedObject.ClassName, IdentifiedObject.name_ "
    "\t\t\tFROM IdentifiedObject "
    "WHERE IdentifiedObject.KeyLink = '";

constexpr char kMeasurementRowByKey[] =
    "SELECT KeyLink, locId, RemoteUnitKey, MeasurementCategoryKey "
    "FROM Measurement "
    "WHERE Measurement.KeyLink = '";

constexpr char kSignalsOfRtu[] =
    "SELECT Measurement.KeyLink, Measurement.locId, Measurement.RemoteUnitKey, "
    "Measurement.MeasurementCategoryKey, Measurement.PSRKey, IdentifiedObject.ClassName, "
    "IdentifiedObject.name_, IdentifiedObject_2.name_ AS nameRTU "
    "FROM(IdentifiedObject INNER JOIN Measurement ON IdentifiedObject.KeyLink = "
    "Measurement.KeyLink) INNER JOIN IdentifiedObject AS IdentifiedObject_2 ON "
    "Measurement.RemoteUnitKey = IdentifiedObject_2.KeyLink "
    "WHERE Measurement.MeasurementCategoryKey = '$MEASCATEG_TELEMETRY' "
    "AND Measurement.RemoteUnitKey = '";

constexpr char kRemoteUnitRowByKey[] = "SELECT RemoteUnit.KeyLink, RemoteUnit.RemoteUnitFolderKey "
                                       "\t\tFROM RemoteUnit "
                                       "WHERE RemoteUnit.KeyLink = '";

constexpr char kFolderRowByKey[] =
    "SELECT RemoteUnitFolder.KeyLink, RemoteUnitFolder.caption, RemoteUnitFolder.ParentKey "
    "\t\tFROM RemoteUnitFolder "
    "WHERE RemoteUnitFolder.KeyLink = '";
