#include "util/HostAccess.h"

#include <vector>

cfgFormInterface *pGlobcfgInterface = nullptr;
cfgObject pCfgDirect = nullptr;
cfgObject pCfgConfig = nullptr;

namespace host {
namespace {

constexpr int kLogLevel = 4;
constexpr char kCheckedProperty[] = "$CHECKED";

/// Lets `fill` write `count` handles; it answers 0 when it fails. The first null ends the list.
template <class Fill>
QList<cfgObject> fetch(int count, Fill fill)
{
    if (count <= 0)
        return {};
    std::vector<cfgObject> handles(count);
    if (fill(handles.data(), count) == 0)
        return {};
    return {handles.begin(), std::find(handles.begin(), handles.end(), nullptr)};
}

template <class T>
std::optional<T> typedProperty(cfgObject object, const char *name)
{
    const std::optional<Value> value = property(object, name);
    if (!value || !std::holds_alternative<T>(*value))
        return std::nullopt;
    return std::get<T>(*value);
}

} // namespace

void reset()
{
    pGlobcfgInterface = nullptr;
    pCfgDirect = nullptr;
    pCfgConfig = nullptr;
}

TCfgObjectType kind(cfgObject object)
{
    return pGlobcfgInterface->CfgObjType(object);
}

cfgObject parent(cfgObject object)
{
    return pGlobcfgInterface->CfgObjParent(object);
}

cfgObject unitOf(cfgObject tag)
{
    return pGlobcfgInterface->CfgObjUnit(tag);
}

cfgObject unitByNumber(int number)
{
    if (!pCfgConfig)
        return nullptr;
    return pGlobcfgInterface->CfgObjFindByNum(pCfgConfig, TCfgObjectType::remoteunit, number);
}

int childCount(cfgObject object, TCfgObjectType kind)
{
    return object ? pGlobcfgInterface->CfgObjCount(object, kind) : 0;
}

QList<cfgObject> children(cfgObject object, TCfgObjectType kind)
{
    return fetch(childCount(object, kind), [&](cfgObject *out, int count) {
        return pGlobcfgInterface->CfgObjList(object, kind, out, count);
    });
}

QList<cfgObject> units()
{
    return children(pCfgDirect, TCfgObjectType::remoteunit);
}

cfgObject rootFolder(cfgObject unit, TCfgObjectType family)
{
    return children(unit, folderKindOf(family)).value(0);
}

int unitTagCount(cfgObject unit, TCfgObjectType family)
{
    return pGlobcfgInterface->CfgObjTagCount(unit, family);
}

QList<cfgObject> unitTags(cfgObject unit, TCfgObjectType family)
{
    return fetch(unitTagCount(unit, family), [&](cfgObject *out, int count) {
        return pGlobcfgInterface->CfgObjTagList(unit, family, 0, count, out);
    });
}

void forEachTag(cfgObject folder, TCfgObjectType family,
                const std::function<void(cfgObject)> &visit)
{
    for (cfgObject child : children(folder, folderKindOf(family))) {
        if (isFolderKind(kind(child)))
            forEachTag(child, family, visit);
        else
            visit(child);
    }
}

cfgObject create(cfgObject parent, TCfgObjectType kind, cfgObject numberedBy, const char *protocol)
{
    const int number = pGlobcfgInterface->CfgObjNewNum(numberedBy, kind);
    return number == 0 ? nullptr : pGlobcfgInterface->CfgObjCreate(parent, kind, number, protocol);
}

void destroy(cfgObject object)
{
    pGlobcfgInterface->CfgObjDelete(object);
}

QList<cfgObject> linkedObjects(cfgObject object, std::uint8_t direction)
{
    return fetch(pGlobcfgInterface->CfgLinkCount(object), [&](cfgObject *out, int capacity) {
        const int written = pGlobcfgInterface->CfgLinkList(object, capacity, out, &direction);
        std::fill(out + std::clamp(written, 0, capacity), out + capacity, nullptr);
        return written;
    });
}

void removeLink(cfgObject object, cfgObject other, std::uint8_t direction)
{
    pGlobcfgInterface->CfgLinkDel(object, other, direction);
}

Value toValue(const cfgParamValue &record)
{
    switch (record.type) {
    case TCfgPropType::Bool:
        return record.boolean != 0;
    case TCfgPropType::Int:
        return int(record.integer);
    case TCfgPropType::Double:
        return double(record.real);
    case TCfgPropType::String:
        return QByteArray(record.text.data);
    default:
        return {};
    }
}

cfgParamValue toRecord(const Value &value, TextLength length)
{
    cfgParamValue record{};
    if (const bool *boolean = std::get_if<bool>(&value)) {
        record.type = TCfgPropType::Bool;
        record.boolean = *boolean;
    } else if (const int *integer = std::get_if<int>(&value)) {
        record.type = TCfgPropType::Int;
        record.integer = *integer;
    } else if (const double *real = std::get_if<double>(&value)) {
        record.type = TCfgPropType::Double;
        record.real = *real;
    } else if (const QByteArray *bytes = std::get_if<QByteArray>(&value)) {
        record.type = TCfgPropType::String;
        record.text.length = bytes->size() + (length == TextLength::WithNul ? 1 : 0);
        record.text.data = bytes->constData();
    }
    return record;
}

std::optional<Value> property(cfgObject object, const char *name)
{
    cfgParamValue record{};
    if (!object || !pGlobcfgInterface->CfgPropGetByName(object, name, &record))
        return std::nullopt;
    return toValue(record);
}

std::optional<int> intProperty(cfgObject object, const char *name)
{
    return typedProperty<int>(object, name);
}

std::optional<QString> textProperty(cfgObject object, const char *name)
{
    const std::optional<QByteArray> bytes = typedProperty<QByteArray>(object, name);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

QString text(cfgObject object, const char *name)
{
    return textProperty(object, name).value_or(QString());
}

bool setProperty(cfgObject object, const char *name, const Value &value)
{
    const cfgParamValue record = toRecord(value);
    return object && pGlobcfgInterface->CfgPropSetByName(object, name, &record);
}

bool setText(cfgObject object, const char *name, const QString &text, TextLength length)
{
    const Value value = text.toUtf8();
    const cfgParamValue record = toRecord(value, length);
    return object && pGlobcfgInterface->CfgPropSetByName(object, name, &record);
}

bool isChecked(cfgObject object)
{
    return typedProperty<bool>(object, kCheckedProperty).value_or(false);
}

bool setChecked(cfgObject object, bool checked)
{
    return setProperty(object, kCheckedProperty, checked);
}

int propertyCount(cfgObject object)
{
    return pGlobcfgInterface->CfgPropCount(object);
}

QByteArray propertyName(cfgObject object, int index)
{
    return pGlobcfgInterface->CfgPropName(object, index);
}

std::optional<int> propertyIndex(cfgObject object, const char *name)
{
    const int index = pGlobcfgInterface->CfgPropIndex(object, name);
    return index >= 0 && index < propertyCount(object) ? std::optional(index) : std::nullopt;
}

std::optional<QString> attribute(cfgObject object, const char *name)
{
    const char *text = pGlobcfgInterface->CfgObjAttr(object, name);
    return text ? std::optional(QString::fromUtf8(text)) : std::nullopt;
}

std::optional<PropertyDescription> describeProperty(cfgObject object, const char *name)
{
    cfgPropDescRec record{};
    if (!pGlobcfgInterface->CfgPropDesc(object, name, &record))
        return std::nullopt;

    PropertyDescription description;
    description.caption = QString::fromUtf8(record.caption);
    description.type = record.type;
    description.editable = record.editable != 0;
    description.visible = record.visible != 0;
    description.bold = record.bold != 0;
    description.enumCount = record.enumCount;
    // The host vouches for these two pointers only where they have a meaning.
    if (record.enumCount > 0)
        description.enumText = QString::fromUtf8(record.enumText);
    if (record.type == TCfgPropType::Int || record.type == TCfgPropType::Double)
        description.rangeText = QString::fromUtf8(record.rangeText);
    return description;
}

QList<Value> keyValues(cfgObject object)
{
    // The call takes no capacity, but no object has more key properties than properties.
    std::vector<int> indexes(std::max(propertyCount(object), 1));
    const int count = pGlobcfgInterface->CfgKeyProps(object, indexes.data());
    indexes.resize(std::clamp(count, 0, int(indexes.size())));

    QList<Value> values;
    for (const int index : indexes) {
        cfgParamValue record{};
        if (pGlobcfgInterface->CfgPropGetByIndex(object, index, &record))
            values.append(toValue(record));
    }
    return values;
}

bool hasDuplicateKey(cfgObject object)
{
    return pGlobcfgInterface->CfgKeyDup(object);
}

void log(const char *place, const QString &text)
{
    if (pGlobcfgInterface)
        pGlobcfgInterface->CfgLogDebug(kLogLevel, place, text.toUtf8().constData());
}

} // namespace host
