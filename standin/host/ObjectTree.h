#pragma once

#include "standin/host/ObjectClass.h"

#include <QHash>

#include <array>
#include <functional>

namespace standin {

/// One configuration object. Only its ObjectTree changes it.
struct Object
{
    TCfgObjectType kind = kRootKind;
    quint32 id = 0;
    std::shared_ptr<const ObjectClass> objectClass;
    /// By property index; those past the end still have their initial value.
    std::vector<QVariant> values;

    // Siblings are chained, so that removing one takes constant time wherever it stands.
    Object *parent = nullptr;
    Object *previous = nullptr;
    Object *next = nullptr;
    Object *firstChild = nullptr;
    Object *lastChild = nullptr;
    int childCount = 0;

    int propertyCount() const { return int(objectClass->properties.size()); }
    const QVariant &valueAt(int index) const;
    /// Invalid when there is no such property.
    QVariant value(const char *name) const;
    /// The unit above the object, or null.
    Object *unit() const;
};

/// Owns the objects of one configuration, and keeps their keys and links in step with them.
class ObjectTree
{
public:
    enum LinkDirection : std::uint8_t { Outgoing = 0, Incoming = 1 };

    ObjectTree();

    Object &root() const { return *m_objects.front(); }
    /// No two objects of a process ever get the same handle. Null gives null.
    cfgObject handle(const Object *object) const;
    /// Null unless the handle names a living object of this tree.
    Object *find(cfgObject handle) const;
    /// Aborts in the name of `caller` where find() gives null.
    Object &at(cfgObject handle, const char *caller) const;
    Object *unitByNumber(int number) const { return m_unitsByNumber.value(number); }

    int newNumber(TCfgObjectType kind) const;
    /// Null when the parent cannot hold such a child.
    Object *create(Object &parent, TCfgObjectType kind, int number);
    /// Takes along everything below the object, and all their links.
    void destroy(Object &object);

    /// False for a bad index, a value of another type or a number that is not finite.
    bool setValue(Object &object, int index, const QVariant &value);
    /// Gives the object a class of its own. Values stay where name and type still agree.
    void setClass(Object &object, ObjectClass objectClass);
    bool hasDuplicateKey(const Object &object) const;

    void link(Object &from, Object &to);
    void unlink(const Object &from, const Object &to);
    QList<Object *> links(const Object &object, LinkDirection direction) const;

private:
    /// Counts the object's key and number in (+1) or out (-1).
    void account(Object &object, int change);

    quintptr m_handleBase;
    std::vector<std::unique_ptr<Object>> m_objects; ///< by id; null once deleted
    QHash<int, int> m_highestNumber;                ///< by kind
    QHash<quint64, int> m_tagKeyUses;
    QHash<QByteArray, int> m_unitNameUses;
    QMultiHash<int, Object *> m_unitsByNumber;
    std::array<QHash<const Object *, QList<Object *>>, 2> m_links; ///< by LinkDirection
};

/// Visits all that is below an object, depth first, parents before their children.
void forEachBelow(const Object &object, const std::function<void(Object &)> &visit);

} // namespace standin
