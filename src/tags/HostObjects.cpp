#include "tags/HostObjects.h"

#include "host/PluginExports.h"
#include "tags/NciCfgTag.h"
#include "telemetry/ClassCodes.h"
#include "util/HostAccess.h"

const char nameProtocol[32] = "Zex";

namespace {

cfgObject createInFamily(cfgObject at, bool folder)
{
    if (!at)
        return nullptr;
    const TCfgObjectType kind = host::kind(at);
    cfgObject parent = isFolderKind(kind) ? at : GetFolder(at, kind);
    if (!parent)
        return nullptr;
    const TCfgObjectType family = familyOf(kind);
    return host::create(parent, folder ? folderKindOf(family) : family, at, nameProtocol);
}

cfgObject createBareUnit(cfgObject at)
{
    constexpr char place[] = "CreateUnit";
    if (!at)
        return nullptr;
    cfgObject direction = at;
    const TCfgObjectType kind = host::kind(at);
    if (kind == TCfgObjectType::remoteunit) {
        direction = host::parent(at);
        host::log(place, "(CFGobType == TCfgObjectType::remoteunit)");
        if (!direction) {
            host::log(place, "if (!cfgParent) return");
            return nullptr;
        }
    } else if (kind == TCfgObjectType::direction) {
        host::log(place, "(CFGobType == TCfgObjectType::direction)");
    } else {
        return nullptr;
    }
    return host::create(direction, TCfgObjectType::remoteunit, at, nameProtocol);
}

cfgObject createUnit(cfgObject at, const QString &caption, const QString &name, bool askUser)
{
    cfgObject unit = createBareUnit(at);
    if (!unit)
        return nullptr;
    if (!SetUnitNci(unit, caption, name) || (askUser && !SetPropUnit(unit))) {
        host::destroy(unit);
        return nullptr;
    }
    CreateModeFolgsTags(unit, nameProtocol);
    return unit;
}

constexpr char kNewUnitCaption[] = "Устройство";

} // namespace

cfgObject GetFolder(cfgObject tag, TCfgObjectType kind)
{
    return isTagKind(kind) ? host::parent(tag) : nullptr;
}

cfgObject CreateTag(cfgObject at, bool folder)
{
    cfgObject created = createInFamily(at, folder);
    if (!created)
        return nullptr;
    if (folder) {
        host::setText(created, "caption", "Новая папка");
    } else if (isCommandKind(host::kind(created))
               && !host::setProperty(created, "tagtype", tagTypeBoolean)) {
        host::destroy(created);
        return nullptr;
    }
    return created;
}

cfgObject CreateTag(cfgObject at)
{
    return createInFamily(at, false);
}

cfgObject CreateUnit(cfgObject at)
{
    return createUnit(at, kNewUnitCaption, "Unit", true);
}

cfgObject CreateUnit(cfgObject at, const tUnitPacket *packet)
{
    if (!packet)
        return createUnit(at, kNewUnitCaption, {}, true);
    return createUnit(at, packet->caption, packet->name, false);
}

void CreateModeFolgsTags(cfgObject unit, const char *protocol)
{
    if (!unit)
        return;
    for (const TCfgObjectType family : kFamilies)
        host::create(unit, folderKindOf(family), unit, protocol);
}

bool SetUnitNci(cfgObject unit, const QString &caption, const QString &name)
{
    return host::setText(unit, "caption", caption)
           && (name.isNull() || host::setText(unit, "name", name));
}

bool DeleteTag(cfgObject object)
{
    if (!object)
        return false;
    for (const std::uint8_t direction : host::kLinkDirections) {
        for (cfgObject other : host::linkedObjects(object, direction))
            host::removeLink(object, other, direction);
    }
    host::destroy(object);
    return true;
}

void emptyFolder(TCfgObjectType family, cfgObject folder)
{
    for (cfgObject child : host::children(folder, folderKindOf(family)))
        DeleteTag(child);
}
