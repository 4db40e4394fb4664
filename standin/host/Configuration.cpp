/*
 * Wraps an object tree in calls that take and give handles. Each call turns its handle into an
 * object through the tree, works on that object and hands back handles again. Texts are kept as
 * UTF-8 bytes: stored() converts them on the way in and value() on the way out. The line's handle
 * is the one fixed point, from which the direction and its units are reached, so load() has to
 * renew it together with the tree.
 */
#include "standin/host/Configuration.h"

#include "standin/host/TreeJson.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace standin {
namespace {

// Gives a value the form in which the tree keeps it. Only a QString is converted; raw bytes,
// numbers and flags pass through unchanged.
QVariant stored(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return value;
    QByteArray bytes = value.toString().toUtf8();
    // Drops spare capacity, since these bytes stay in memory as long as the object does.
    bytes.squeeze();
    return bytes;
}

// Turns an unknown name into an abort, so callers can use the index without checking it.
int propertyIndex(const Object &object, const char *name)
{
    const int index = object.objectClass->indexOf(name);
    if (index < 0)
        qFatal("An object of kind %d has no property \"%s\"", int(object.kind), name);
    return index;
}

const Object *firstChild(const Object &parent, TCfgObjectType kind)
{
    const Object *child = parent.firstChild;
    while (child && child->kind != kind)
        child = child->next;
    return child;
}

bool fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QString("%1: %2").arg(path, reason);
    return false;
}

} // namespace

// The inner add() makes the direction and the outer one its line. This works in the initialiser
// only because m_tree is declared before m_line and is therefore already constructed.
Configuration::Configuration()
    : m_line(add(add(root(), TCfgObjectType::direction), TCfgObjectType::line))
{}

cfgObject Configuration::root() const
{
    return m_tree.handle(&m_tree.root());
}

cfgObject Configuration::direction() const
{
    // Derived from the line instead of being stored, so it needs the line to be alive.
    return parent(m_line);
}

void Configuration::setConnection(const QString &address, int port, const QString &login,
                                  const QString &password)
{
    set(m_line, "srvaddr", address);
    set(m_line, "srvport", port);
    set(m_line, "login", login);
    set(m_line, "password", password);
}

cfgObject Configuration::addUnit(const QString &name, const QString &caption, const QString &path)
{
    // The direction is looked up afresh, so a unit added after load() lands in the loaded tree.
    cfgObject unit = add(direction(), TCfgObjectType::remoteunit);
    set(unit, "protocol", "Zex");
    set(unit, "name", name);
    set(unit, "caption", caption.isNull() ? name : caption);
    set(unit, "path", path);
    for (const TCfgObjectType family : kFamilies)
        add(unit, folderKindOf(family));
    return unit;
}

cfgObject Configuration::addFolder(cfgObject parentFolder, const QString &caption)
{
    cfgObject folder = add(parentFolder, kind(parentFolder));
    set(folder, "caption", caption);
    return folder;
}

cfgObject Configuration::addTag(cfgObject folder, const TagValues &values)
{
    // The folder's own kind decides the tag's family, so the caller cannot mix the two up.
    cfgObject tag = add(folder, familyOf(kind(folder)));
    set(tag, "caption", values.caption);
    set(tag, "mrid", values.mrid);
    set(tag, "tagtype", values.tagtype);
    set(tag, "tagid", values.tagid);
    return tag;
}

cfgObject Configuration::add(cfgObject parent, TCfgObjectType kind)
{
    Object &holder = m_tree.at(parent, __func__);
    // The tree answers null when the holder does not accept this kind, which counts as misuse here
    // and aborts.
    const Object *object = m_tree.create(holder, kind, m_tree.newNumber(kind));
    if (!object)
        qFatal("An object of kind %d cannot hold one of kind %d", int(holder.kind), int(kind));
    return m_tree.handle(object);
}

void Configuration::remove(cfgObject object)
{
    m_tree.destroy(m_tree.at(object, __func__));
}

TCfgObjectType Configuration::kind(cfgObject object) const
{
    return m_tree.at(object, __func__).kind;
}

cfgObject Configuration::parent(cfgObject object) const
{
    return m_tree.handle(m_tree.at(object, __func__).parent);
}

QList<cfgObject> Configuration::children(cfgObject object) const
{
    QList<cfgObject> children;
    for (const Object *child = m_tree.at(object, __func__).firstChild; child; child = child->next)
        children.append(m_tree.handle(child));
    return children;
}

QList<cfgObject> Configuration::units() const
{
    QList<cfgObject> units;
    // Looks only at direct children of the direction and skips the line, which is a child there
    // too.
    for (cfgObject child : children(direction())) {
        if (kind(child) == TCfgObjectType::remoteunit)
            units.append(child);
    }
    return units;
}

cfgObject Configuration::unit(const QString &name) const
{
    for (cfgObject unit : units()) {
        if (m_tree.find(unit)->value("name").toString() == name)
            return unit;
    }
    return nullptr;
}

cfgObject Configuration::rootFolder(cfgObject unit, TCfgObjectType family) const
{
    return m_tree.handle(firstChild(m_tree.at(unit, __func__), folderKindOf(family)));
}

QList<cfgObject> Configuration::tags(cfgObject object) const
{
    QList<cfgObject> tags;
    // The walk covers folders as well, so the kind check is what keeps them out of the list.
    forEachBelow(m_tree.at(object, __func__), [&](const Object &below) {
        if (isTagKind(below.kind))
            tags.append(m_tree.handle(&below));
    });
    return tags;
}

void Configuration::addLink(cfgObject from, cfgObject to)
{
    m_tree.link(m_tree.at(from, __func__), m_tree.at(to, __func__));
}

QList<cfgObject> Configuration::links(cfgObject object) const
{
    QList<cfgObject> links;
    // Outgoing links come first, then incoming ones. Duplicates are not removed, so an object
    // listed in both directions appears twice.
    for (const auto direction : {ObjectTree::Outgoing, ObjectTree::Incoming}) {
        for (const Object *other : m_tree.links(m_tree.at(object, __func__), direction))
            links.append(m_tree.handle(other));
    }
    return links;
}

QVariant Configuration::value(cfgObject object, const char *name) const
{
    const Object &owner = m_tree.at(object, __func__);
    const QVariant &value = owner.valueAt(propertyIndex(owner, name));
    // Texts lie in the tree as bytes and are decoded here; other types are returned as stored.
    return value.userType() == QMetaType::QByteArray ? value.toString() : value;
}

QString Configuration::text(cfgObject object, const char *name) const
{
    return value(object, name).toString();
}

void Configuration::set(cfgObject object, const char *name, const QVariant &value)
{
    Object &owner = m_tree.at(object, __func__);
    // An unknown name aborts in propertyIndex(), and a value that the tree rejects aborts here, so
    // a set() that returns has taken effect.
    if (!m_tree.setValue(owner, propertyIndex(owner, name), stored(value)))
        qFatal("The property \"%s\" cannot take this %s", name, value.typeName());
}

void Configuration::setTitle(cfgObject object, const QByteArray &title, const QByteArray &format)
{
    Object &owner = m_tree.at(object, __func__);
    // Works on a copy, because objects of one kind may share their class. Editing the class in
    // place could change the others too.
    ObjectClass changed = *owner.objectClass;
    changed.title = title;
    changed.format = format;
    m_tree.setClass(owner, std::move(changed));
}

Property Configuration::description(cfgObject object, const char *name) const
{
    const Object &owner = m_tree.at(object, __func__);
    return owner.objectClass->properties[propertyIndex(owner, name)];
}

void Configuration::describe(cfgObject object, Property property)
{
    Object &owner = m_tree.at(object, __func__);
    ObjectClass changed = *owner.objectClass;
    // The initial value has to take the same form as values written by set(), hence the conversion
    // before the property goes into the class.
    property.initial = stored(property.initial);
    // A known name has its whole description replaced at the same index; a new one is appended,
    // which leaves the existing indexes as they were.
    const int index = changed.indexOf(property.name.constData());
    (index < 0 ? changed.properties.emplace_back() : changed.properties[index]) = property;
    m_tree.setClass(owner, std::move(changed));
}

void Configuration::removeProperty(cfgObject object, const char *name)
{
    Object &owner = m_tree.at(object, __func__);
    ObjectClass changed = *owner.objectClass;
    // The index is looked up in the owner's present class and is valid for the copy, which has the
    // same properties in the same order. The properties behind the removed one move down by one.
    changed.properties.erase(changed.properties.begin() + propertyIndex(owner, name));
    m_tree.setClass(owner, std::move(changed));
}

QByteArray Configuration::snapshot() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeJson(m_tree, buffer);
    return buffer.data();
}

bool Configuration::save(const QString &path, QString *error) const
{
    // QSaveFile writes to a temporary file and puts it in place only in commit(). If writing
    // fails, commit() returns false and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    writeJson(m_tree, file);
    return file.commit() || fail(error, path, file.errorString());
}

bool Configuration::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, path, file.errorString());
    // Reads into a local tree, so that each failure below returns with m_tree and m_line
    // untouched.
    ObjectTree tree;
    if (const QString fault = readJson(file, tree); !fault.isEmpty())
        return fail(error, path, fault);

    // The root's first child is taken as the direction, and the first line below it becomes
    // m_line.
    const Object *direction = tree.root().firstChild;
    const Object *line = direction ? firstChild(*direction, TCfgObjectType::line) : nullptr;
    if (!line)
        return fail(error, path, "there is no direction with a line");
    // The handle is taken while the local tree still holds the line; the move below empties that
    // tree.
    m_line = tree.handle(line);
    m_tree = std::move(tree);
    return true;
}

} // namespace standin
