#pragma once

// The server's classes and tables, and what pairs a class of signals with tags, tabs and icons.

#include "host/CfgRecords.h"

#include <QString>

#include <optional>

class QtStringList;

/// The index of a server class in ClassNameList, or one of the codes that only tree nodes have.
enum TypeClassObjectCfgObor : int {
    typeClassFolder = 0, ///< a grouping row without a record
    typeAnalog = 17,
    typeAccumulator = 18,
    typeDiscrete = 19,
    typeStringMeasurement = 20,
    typeRTU = 23,
    typeRTUFolder = 24,
    typeRoot = 26,
};

/// The values of a tag's "tagtype".
enum TagType : int {
    tagTypeDefault = 0,
    tagTypeBoolean = 1,
    tagTypeInteger = 2,
    tagTypeDouble = 3,
    tagTypeBlob = 4,
};

/// The index of a table in TableList.
enum class ServerTable {
    Unknown = -1,
    IdentifiedObject,
    Equipment,
    Region,
    Line,
    Substation,
    VoltageLevel,
    PowerTransformer,
    PowerTransformerEnd,
    Bay,
    Measurement,
    Analog,
    Accumulator,
    Discrete,
    StringMeasurement,
    RemoteUnit,
    RemoteUnitFolder,
};

extern const QtStringList *const ClassNameList;
/// The tables whose changes the server announces to us.
extern const QtStringList *const TableList;

constexpr char kRtuClassName[] = "RemoteUnit";
constexpr char kTelemetryCategory[] = "$MEASCATEG_TELEMETRY";

struct SignalClass
{
    TypeClassObjectCfgObor code;
    const char *name;
    TagType tagType;
    int tab;
    const char *tabTitle;
    const char *folderCaption;
    const char *icon;
    const char *linkedIcon;
    const char *archiveGroup;
    /// What follows their number in the question before adding signals.
    const char *countedAs;

    /// The argument of InitTreeSignals.
    constexpr int treeKind() const { return tab + 1; }
};

constexpr int kSignalClassCount = 4;

inline constexpr SignalClass kSignalClasses[kSignalClassCount] = {
    {typeAnalog, "Analog", tagTypeDouble, 0, "Аналоги", "Аналоговые измерения", "Analog.png",
     "Analog_Link", "$MeasType_ANALOG", "аналоговое измерение"},
    {typeAccumulator, "Accumulator", tagTypeInteger, 2, "Счетчики", "Счетчики", "Accumulator.png",
     "Accumulator_Link", "$MeasType_ACCUMULATOR", "счетчика"},
    {typeDiscrete, "Discrete", tagTypeBoolean, 1, "Дискреты", "Дискретные сигналы", "Discrete.png",
     "Discrete_Link", "$MeasType_DISCRETE", "дискретный сигнал"},
    {typeStringMeasurement, "StringMeasurement", tagTypeBlob, 3, "Строки", "Строковые величины",
     "String.png", "String_Link", "$MeasType_STRING", "строковую величину"},
};

// Each gives null for what is no class of signals.
const SignalClass *signalClassByCode(int code);
const SignalClass *signalClassByName(const QString &name);
const SignalClass *signalClassByTagType(int tagType);
const SignalClass *signalClassByTab(int tab);

/// Strings are linked only through tags that are created for them, never one by one.
constexpr bool isLinkableClass(int code)
{
    return code == typeAnalog || code == typeAccumulator || code == typeDiscrete;
}

/// Empty for what is no class of signals.
QString GetClassByType(int code);
QString typeToClassName(int tagType);
/// 0 for what is no class of signals.
TypeClassObjectCfgObor GetTypeByClass(const QString &name);
TagType GetCfgPropTypeByClassSign(const QString &name);
/// -1 for what is no class of signals.
int GetIndtabWidgetForCl(const QString &name);

/// A tag's "tagid" or "tagtype". One failed read would leave the link registry wrong until its next
/// rebuild, so the host is asked a second time before it is believed.
std::optional<int> linkProperty(cfgObject tag, const char *name);

bool EquvTypesKyxAndZex(int tagType, int classCode);
/// Whether the tag's "tagtype" fits the class.
bool CheckEquvTypes(const QString &className, cfgObject tag);

QString tableName(ServerTable table);
