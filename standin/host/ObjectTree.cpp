/*
 * Holds the objects of one configuration as a tree and keeps the lookups beside it in step.
 * Objects sit in a vector by id, are joined through parent, sibling and child pointers, and are
 * known outside by handles made from the tree's serial number and the id. Changes to a number or
 * key pass through account, which has to withdraw the old values before the change and enter the
 * new ones after it. Links are kept apart from the tree, once for each direction.
 */
#include "standin/host/ObjectTree.h"

#include <climits>
#include <cmath>

namespace standin {
namespace {

// A handle is the serial number of its tree above the object's id.
constexpr int kIdBits = 32;
static_assert(sizeof(quintptr) * CHAR_BIT > kIdBits);

quintptr nextHandleBase()
{
    static quintptr trees = 0;
    // Counting starts at 1, so even the root with id 0 gets a handle that is not null. In the
    // second tree, object 5 has the handle 0x200000005.
    return ++trees << kIdBits;
}

bool canHold(const Object &parent, TCfgObjectType kind)
{
    if (kind < TCfgObjectType::source || kind > TCfgObjectType::f_controlpass)
        return false;
    if (isFolderKind(parent.kind))
        return familyOf(kind) == familyOf(parent.kind);
    if (parent.kind == TCfgObjectType::remoteunit) {
        for (const Object *folder = parent.firstChild; folder; folder = folder->next) {
            if (folder->kind == kind)
                return false;
        }
        return isFolderKind(kind);
    }
    if (parent.kind == TCfgObjectType::direction)
        return kind == TCfgObjectType::remoteunit || kind == TCfgObjectType::line;
    return parent.kind == kRootKind && kind == TCfgObjectType::direction;
}

/// Unit, family and "tagid" in one number; 0 for a tag without an id.
quint64 tagKey(const Object &tag)
{
    const auto tagid = quint32(tag.value("tagid").toInt());
    // With four families, unit 3 and kind 1 give scope 3 * 4 + 1 = 13, which sits above the 32
    // bits of the tagid. The tag must already hang below a unit.
    const quint64 scope = quint64(tag.unit()->id) * std::size(kFamilies) + int(tag.kind);
    return tagid == 0 ? 0 : scope << 32 | tagid;
}

template <class Key>
void count(QHash<Key, int> &uses, const Key &key, int change)
{
    if ((uses[key] += change) == 0)
        uses.remove(key);
}

} // namespace

const QVariant &Object::valueAt(int index) const
{
    return index < int(values.size()) ? values[index] : objectClass->properties[index].initial;
}

QVariant Object::value(const char *name) const
{
    const int index = objectClass->indexOf(name);
    return index < 0 ? QVariant() : valueAt(index);
}

Object *Object::unit() const
{
    Object *above = parent;
    while (above && above->kind != TCfgObjectType::remoteunit)
        above = above->parent;
    return above;
}

ObjectTree::ObjectTree() : m_handleBase(nextHandleBase())
{
    m_objects.push_back(std::make_unique<Object>());
    root().objectClass = standardClass(kRootKind);
}

cfgObject ObjectTree::handle(const Object *object) const
{
    return object ? reinterpret_cast<cfgObject>(m_handleBase + object->id) : nullptr;
}

Object *ObjectTree::find(cfgObject handle) const
{
    // Null and handles of other trees come out far too large, because the unsigned subtraction
    // wraps or leaves a serial number above the id, so one comparison turns them away. A deleted
    // object has an empty slot.
    const quintptr id = reinterpret_cast<quintptr>(handle) - m_handleBase;
    return id < m_objects.size() ? m_objects[id].get() : nullptr;
}

Object &ObjectTree::at(cfgObject handle, const char *caller) const
{
    Object *object = find(handle);
    if (!object)
        qFatal("%s: %s handle", caller, handle ? "deleted or unknown" : "null");
    return *object;
}

int ObjectTree::newNumber(TCfgObjectType kind) const
{
    const int highest = m_highestNumber.value(int(kind));
    return highest == INT_MAX ? 0 : highest + 1;
}

Object *ObjectTree::create(Object &parent, TCfgObjectType kind, int number)
{
    if (!canHold(parent, kind))
        return nullptr;
    // Each object has its own allocation, so pointers to it stay good when the vector grows.
    Object &object = *m_objects.emplace_back(std::make_unique<Object>());
    object.kind = kind;
    object.id = quint32(m_objects.size() - 1);
    object.objectClass = standardClass(kind);
    object.parent = &parent;
    object.previous = parent.lastChild;
    (parent.lastChild ? parent.lastChild->next : parent.firstChild) = &object;
    parent.lastChild = &object;
    ++parent.childCount;

    // Entered with the initial values first, because setValue withdraws the old number before it
    // enters the new one: a unit goes in under 0 and then moves to 7. For a tag, tagKey already
    // needs the parent here.
    account(object, +1);
    setValue(object, object.objectClass->indexOf("number"), number);
    if (parent.kind == TCfgObjectType::remoteunit)
        setValue(object, object.objectClass->indexOf("caption"), familyCaption(familyOf(kind)));
    return &object;
}

void ObjectTree::destroy(Object &object)
{
    if (!object.parent)
        qFatal("The root of a configuration cannot be deleted");
    while (object.lastChild)
        destroy(*object.lastChild);
    // links() returns a copy, so unlink may change the stored list during the loop.
    for (const Object *target : links(object, Outgoing))
        unlink(object, *target);
    for (const Object *origin : links(object, Incoming))
        unlink(*origin, object);
    // Must come before the object is detached and freed, while its values and its unit can still
    // be read.
    account(object, -1);

    Object &parent = *object.parent;
    (object.previous ? object.previous->next : parent.firstChild) = object.next;
    (object.next ? object.next->previous : parent.lastChild) = object.previous;
    --parent.childCount;
    // The slot itself stays, so later ids keep their place and the old handle finds nothing.
    m_objects[object.id].reset();
}

bool ObjectTree::setValue(Object &object, int index, const QVariant &value)
{
    if (index < 0 || index >= object.propertyCount())
        return false;
    const Property &property = object.objectClass->properties[index];
    if (value.userType() != property.initial.userType())
        return false;
    if (property.type() == TCfgPropType::Double && !std::isfinite(value.toDouble()))
        return false;

    object.values.reserve(index + 1); // exactly: spare capacity adds up over 100,000 tags
    // Closes the gap with initial values: with one value stored, writing index 5 first fills 1 to
    // 5 from the class, and then 5 is overwritten.
    while (int(object.values.size()) <= index)
        object.values.push_back(object.valueAt(int(object.values.size())));

    const bool indexed = property.name == object.objectClass->key || property.name == "number";
    if (indexed)
        account(object, -1);
    object.values[index] = value;
    if (indexed)
        account(object, +1);
    return true;
}

void ObjectTree::setClass(Object &object, ObjectClass objectClass)
{
    std::vector<QVariant> values;
    for (const Property &property : objectClass.properties) {
        const QVariant old = object.value(property.name.constData());
        // Values carry over by name if the type still fits; the others start from the new class's
        // initial value.
        values.push_back(old.userType() == property.initial.userType() ? old : property.initial);
    }
    account(object, -1);
    object.objectClass = std::make_shared<const ObjectClass>(std::move(objectClass));
    object.values = std::move(values);
    account(object, +1);
}

bool ObjectTree::hasDuplicateKey(const Object &object) const
{
    if (isTagKind(object.kind))
        return m_tagKeyUses.value(tagKey(object)) > 1;
    return object.kind == TCfgObjectType::remoteunit
           && m_unitNameUses.value(object.value("name").toByteArray()) > 1;
}

void ObjectTree::account(Object &object, int change)
{
    const int number = object.value("number").toInt();
    int &highest = m_highestNumber[int(object.kind)];
    // Not lowered on withdrawal either, so newNumber does not offer the number of a deleted object
    // again.
    highest = std::max(highest, number);

    if (isTagKind(object.kind)) {
        if (const quint64 key = tagKey(object))
            count(m_tagKeyUses, key, change);
    } else if (object.kind == TCfgObjectType::remoteunit) {
        count(m_unitNameUses, object.value("name").toByteArray(), change);
        // Two units may share a number, so exactly this pair is removed.
        if (change > 0)
            m_unitsByNumber.insert(number, &object);
        else
            m_unitsByNumber.remove(number, &object);
    }
}

void ObjectTree::link(Object &from, Object &to)
{
    m_links[Outgoing][&from].append(&to);
    m_links[Incoming][&to].append(&from);
}

void ObjectTree::unlink(const Object &from, const Object &to)
{
    // An empty list is removed with its key, so no entry is left behind for an object that is
    // about to be freed.
    const auto drop = [](auto &links, const Object &owner, const Object &other) {
        QList<Object *> &list = links[&owner];
        list.removeAll(const_cast<Object *>(&other));
        if (list.isEmpty())
            links.remove(&owner);
    };
    drop(m_links[Outgoing], from, to);
    drop(m_links[Incoming], to, from);
}

QList<Object *> ObjectTree::links(const Object &object, LinkDirection direction) const
{
    return m_links[direction].value(&object);
}

void forEachBelow(const Object &object, const std::function<void(Object &)> &visit)
{
    for (Object *child = object.firstChild; child; child = child->next) {
        // visit must not destroy the child, whose children and next pointer are read afterwards.
        visit(*child);
        forEachBelow(*child, visit);
    }
}

} // namespace standin
