#include "telemetry/ServerRecord.h"

#include "telemetry/ClassCodes.h"
#include "util/UQtStringList.h"

namespace {

// The classes from ACLineSegment to StaticVarCompensator in ClassNameList.
constexpr int kFirstEquipmentClass = 5;
constexpr int kLastEquipmentClass = 16;

constexpr std::pair<const char *, RecLevel> kContainerLevels[] = {
    {"Region", RecLevel::Region}, {"Substation", RecLevel::Substation},
    {"Line", RecLevel::Line},     {"VoltageLevel", RecLevel::VoltageLevel},
    {"Bay", RecLevel::Bay},       {kRtuClassName, RecLevel::RemoteUnit},
};

} // namespace

RecLevel levelOfClass(const QString &className)
{
    if (signalClassByName(className))
        return RecLevel::Measurement;
    for (const auto &[name, level] : kContainerLevels) {
        if (className == QLatin1String(name))
            return level;
    }
    const int code = ClassNameList->IndexOf(className);
    return code >= kFirstEquipmentClass && code <= kLastEquipmentClass ? RecLevel::Equipment
                                                                       : RecLevel::Unknown;
}

RecLevel parentLevelOf(const QString &className, const QString &parentClassName)
{
    const RecLevel parent = levelOfClass(parentClassName);
    if (parent != RecLevel::Unknown && parent != RecLevel::Measurement
        && parent != RecLevel::Region)
        return parent;

    switch (levelOfClass(className)) {
    case RecLevel::Line:
    case RecLevel::Substation:
        return RecLevel::Region;
    case RecLevel::Bay:
        return RecLevel::VoltageLevel;
    default:
        return RecLevel::Unknown;
    }
}
