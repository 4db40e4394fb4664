/*
 * Translates between the codes, names, tag types and tabs of the signal classes by searching
 * kSignalClasses on one field. The two name lists turn an index into a name, so their order must
 * match the enums in the header. A failed search gives null, which the wrappers turn into an empty
 * name, 0 or -1.
 */
#include "telemetry/ClassCodes.h"

#include "util/HostAccess.h"
#include "util/UQtStringList.h"

namespace {

struct NameList : QtStringList
{
    NameList(std::initializer_list<const char *> names) : QtStringList(false, false, dupIgnoreQt)
    {
        for (const char *name : names)
            AddString(name);
    }
};

// clang-format off
const NameList classNames{
    "Region", "SubRegion", "Line", "Substation", "VoltageLevel", "ACLineSegment", "GeneratingUnit",
    "LinearShuntCompensator", "BusbarSection", "PowerTransformer", "SeriesCompensator",
    "ConformLoad", "SynchronousMachine", "Breaker", "Disconnector", "GroundDisconnector",
    "StaticVarCompensator", "Analog", "Accumulator", "Discrete", "StringMeasurement", "Bay",
    "PowerTransformerEnd", "RemoteUnit"};

// The position is the ServerTable value: Measurement is 9 here and in the enum.
const NameList tableNames{
    "IdentifiedObject", "Equipment", "Region", "Line", "Substation", "VoltageLevel",
    "PowerTransformer", "PowerTransformerEnd", "Bay", "Measurement", "Analog", "Accumulator",
    "Discrete", "StringMeasurement", "RemoteUnit", "RemoteUnitFolder"};
// clang-format on

template <class Predicate>
const SignalClass *findClass(Predicate matches)
{
    const auto *found = std::find_if(std::begin(kSignalClasses), std::end(kSignalClasses), matches);
    return found == std::end(kSignalClasses) ? nullptr : found;
}

// Class names come from ClassNameList by code, not from SignalClass::name; code 17 gives Analog.
QString nameOf(const SignalClass *signalClass)
{
    return signalClass ? ClassNameList->item(signalClass->code).str : QString();
}

} // namespace

const QtStringList *const ClassNameList = &classNames;
const QtStringList *const TableList = &tableNames;

const SignalClass *signalClassByCode(int code)
{
    return findClass([code](const SignalClass &c) { return c.code == code; });
}

const SignalClass *signalClassByName(const QString &name)
{
    return findClass([&name](const SignalClass &c) { return name == nameOf(&c); });
}

const SignalClass *signalClassByTagType(int tagType)
{
    return findClass([tagType](const SignalClass &c) { return c.tagType == tagType; });
}

// Tabs do not follow the order of the table: tab 1 is Discrete, the third entry.
const SignalClass *signalClassByTab(int tab)
{
    return findClass([tab](const SignalClass &c) { return c.tab == tab; });
}

QString GetClassByType(int code)
{
    return nameOf(signalClassByCode(code));
}

QString typeToClassName(int tagType)
{
    return nameOf(signalClassByTagType(tagType));
}

// Bay is in ClassNameList but is no class of signals, so it gives 0 and not 21.
TypeClassObjectCfgObor GetTypeByClass(const QString &name)
{
    const SignalClass *found = signalClassByName(name);
    return found ? found->code : typeClassFolder;
}

TagType GetCfgPropTypeByClassSign(const QString &name)
{
    const SignalClass *found = signalClassByName(name);
    return found ? found->tagType : tagTypeDefault;
}

int GetIndtabWidgetForCl(const QString &name)
{
    const SignalClass *found = signalClassByName(name);
    return found ? found->tab : -1;
}

std::optional<int> linkProperty(cfgObject tag, const char *name)
{
    const std::optional<int> value = host::intProperty(tag, name);
    // Only a failed read is repeated; a value of 0 counts as read.
    return value ? value : host::intProperty(tag, name);
}

bool EquvTypesKyxAndZex(int tagType, int classCode)
{
    const SignalClass *found = signalClassByCode(classCode);
    return found && found->tagType == tagType;
}

bool CheckEquvTypes(const QString &className, cfgObject tag)
{
    const std::optional<int> tagType = linkProperty(tag, "tagtype");
    // A name that is no class of signals becomes code 0, which pairs with no tag type; Analog,
    // code 17, accepts only tagtype 3.
    return tagType && EquvTypesKyxAndZex(*tagType, GetTypeByClass(className));
}

QString tableName(ServerTable table)
{
    // Unknown is -1 and must not reach the list as an index.
    return table == ServerTable::Unknown ? QString() : TableList->item(int(table)).str;
}
