/*
 * Answers the host table's calls about objects, links and tags. Each function wraps its handle in
 * a Request under its own call id and name, asks whether the call is admitted, and then works on
 * the object and tree the Request carries. Calls that are not admitted give 0 or null or change
 * nothing, except that CfgObjType still gives the kind.
 */
#include "standin/host/Request.h"

namespace standin {
namespace {

using Objects = QList<Object *>;

// A folder asked for its own family gives all its children, subfolders and tags alike; otherwise
// only children of exactly that kind count.
Objects childrenOf(const Object &parent, TCfgObjectType kind)
{
    const bool wholeFolder = isFolderKind(parent.kind) && familyOf(parent.kind) == familyOf(kind);
    Objects children;
    for (Object *child = parent.firstChild; child; child = child->next) {
        if (wholeFolder || child->kind == kind)
            children.append(child);
    }
    return children;
}

// Goes through the unit's folder of this family and everything nested in it, parents before their
// children. The tag kind itself stands for the family.
Objects tagsOf(const Object &unit, TCfgObjectType family)
{
    Objects tags;
    for (const Object *folder : childrenOf(unit, folderKindOf(family))) {
        forEachBelow(*folder, [&](Object &below) {
            if (below.kind == family)
                tags.append(&below);
        });
    }
    return tags;
}

int fill(const Request &request, const Objects &objects, cfgObject *out, int capacity)
{
    // The result is how many handles were written, not how many there are: 5 objects with room for
    // 3 give 3, and a negative capacity gives 0.
    const int count = std::max(std::min(objects.size(), capacity), 0);
    for (int i = 0; i < count; ++i)
        out[i] = request.tree.handle(objects[i]);
    return count;
}

ObjectTree::LinkDirection linkDirection(std::uint8_t direction)
{
    return direction == 0 ? ObjectTree::Outgoing : ObjectTree::Incoming;
}

TCfgObjectType CfgObjType(cfgObject o)
{
    const Request request(Call::CfgObjType, __func__, o);
    request.admitted();
    return request.object.kind;
}

cfgObject CfgObjParent(cfgObject o)
{
    const Request request(Call::CfgObjParent, __func__, o);
    return request.admitted() ? request.tree.handle(request.object.parent) : nullptr;
}

int CfgObjCount(cfgObject o, TCfgObjectType kind)
{
    const Request request(Call::CfgObjCount, __func__, o);
    const Object &parent = request.object;
    if (!request.admitted())
        return 0;
    // canHold lets only the folder's own family in, so childCount is the number childrenOf would
    // list, without building the list; another family gives 0.
    if (isFolderKind(parent.kind))
        return familyOf(parent.kind) == familyOf(kind) ? parent.childCount : 0;
    return childrenOf(parent, kind).size();
}

int CfgObjList(cfgObject o, TCfgObjectType kind, cfgObject *out, int n)
{
    const Request request(Call::CfgObjList, __func__, o);
    return request.admitted() ? fill(request, childrenOf(request.object, kind), out, n) : 0;
}

int CfgObjNewNum(cfgObject parent, TCfgObjectType kind)
{
    const Request request(Call::CfgObjNewNum, __func__, parent);
    return request.admitted() ? request.tree.newNumber(kind) : 0;
}

cfgObject CfgObjFindByNum(cfgObject root, TCfgObjectType kind, int number)
{
    const Request request(Call::CfgObjFindByNum, __func__, root);
    if (!request.admitted() || kind != TCfgObjectType::remoteunit)
        return nullptr;
    return request.tree.handle(request.tree.unitByNumber(number));
}

cfgObject CfgObjCreate(cfgObject parent, TCfgObjectType kind, int number, const char *protocol)
{
    const Request request(Call::CfgObjCreate, __func__, parent);
    if (!request.admitted() || number <= 0)
        return nullptr;
    Object *object = request.tree.create(request.object, kind, number);
    // Other classes have no such property: indexOf gives -1 and setValue refuses it.
    if (object) // only units keep their protocol
        request.tree.setValue(*object, object->objectClass->indexOf("protocol"),
                              QByteArray(protocol));
    return request.tree.handle(object);
}

void CfgObjDelete(cfgObject o)
{
    const Request request(Call::CfgObjDelete, __func__, o);
    // Takes everything below along; for the root it aborts. request.object refers to freed memory
    // afterwards.
    if (request.admitted())
        request.tree.destroy(request.object);
}

int CfgLinkCount(cfgObject o)
{
    const Request request(Call::CfgLinkCount, __func__, o);
    return request.admitted() ? request.host.links(o).size() : 0;
}

int CfgLinkList(cfgObject o, int max, cfgObject *out, std::uint8_t *direction)
{
    const Request request(Call::CfgLinkList, __func__, o);
    if (!request.admitted())
        return 0;
    // direction is only read: the one value behind it picks the side for the whole list.
    return fill(request, request.tree.links(request.object, linkDirection(*direction)), out, max);
}

void CfgLinkDel(cfgObject o, cfgObject other, std::uint8_t direction)
{
    const Request request(Call::CfgLinkDel, __func__, o);
    // Resolved before the admission check, so a bad partner handle aborts even a call that is not
    // admitted.
    const Object &partner = request.tree.at(other, __func__);
    if (!request.admitted())
        return;
    // Links are stored from origin to target, so for an incoming one the partner is the origin and
    // the two change places.
    if (linkDirection(direction) == ObjectTree::Outgoing)
        request.tree.unlink(request.object, partner);
    else
        request.tree.unlink(partner, request.object);
}

int CfgObjTagCount(cfgObject unit, TCfgObjectType kind)
{
    const Request request(Call::CfgObjTagCount, __func__, unit);
    return request.admitted() ? tagsOf(request.object, kind).size() : 0;
}

int CfgObjTagList(cfgObject unit, TCfgObjectType kind, int first, int n, cfgObject *out)
{
    const Request request(Call::CfgObjTagList, __func__, unit);
    // With 10 tags, first 8 and n 5 write 2 handles; the whole list is collected anew for each
    // page.
    return request.admitted() ? fill(request, tagsOf(request.object, kind).mid(first), out, n) : 0;
}

cfgObject CfgObjConfig(cfgObject o)
{
    const Request request(Call::CfgObjConfig, __func__, o);
    return request.admitted() ? request.host.root() : nullptr;
}

cfgObject CfgObjUnit(cfgObject tag)
{
    const Request request(Call::CfgObjUnit, __func__, tag);
    return request.admitted() ? request.tree.handle(request.object.unit()) : nullptr;
}

} // namespace

void addObjectCalls(cfgFormInterface &table)
{
    // The functions are local to this file, so a new one is reachable only after it gets an entry
    // here.
    table.CfgObjType = CfgObjType;
    table.CfgObjParent = CfgObjParent;
    table.CfgObjCount = CfgObjCount;
    table.CfgObjList = CfgObjList;
    table.CfgObjNewNum = CfgObjNewNum;
    table.CfgObjFindByNum = CfgObjFindByNum;
    table.CfgObjCreate = CfgObjCreate;
    table.CfgObjDelete = CfgObjDelete;
    table.CfgLinkCount = CfgLinkCount;
    table.CfgLinkList = CfgLinkList;
    table.CfgLinkDel = CfgLinkDel;
    table.CfgObjTagCount = CfgObjTagCount;
    table.CfgObjTagList = CfgObjTagList;
    table.CfgObjConfig = CfgObjConfig;
    table.CfgObjUnit = CfgObjUnit;
}

} // namespace standin
