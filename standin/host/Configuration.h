#pragma once

#include "standin/host/ObjectTree.h"

#include <QString>

namespace standin {

/// The values of a new tag.
struct TagValues
{
    int tagid = 0;
    int tagtype = 0;
    QString caption = {};
    QString mrid = {};
};

/// The host's configuration as its owner sees it: nothing here is refused, counted or logged.
/// A misuse, such as a deleted handle or an unknown property, aborts.
class Configuration
{
public:
    /// Starts with one direction that holds one line.
    Configuration();

    cfgObject root() const;
    cfgObject direction() const;
    cfgObject line() const { return m_line; }
    void setConnection(const QString &address, int port, const QString &login,
                       const QString &password);

    // Objects

    /// A unit with its four root folders. The caption defaults to the name.
    cfgObject addUnit(const QString &name, const QString &caption = {}, const QString &path = {});
    cfgObject addFolder(cfgObject parentFolder, const QString &caption);
    /// A tag of the folder's family.
    cfgObject addTag(cfgObject folder, const TagValues &values = {});
    /// A bare object of any kind.
    cfgObject add(cfgObject parent, TCfgObjectType kind);
    void remove(cfgObject object);

    bool isAlive(cfgObject object) const { return m_tree.find(object); }
    TCfgObjectType kind(cfgObject object) const;
    cfgObject parent(cfgObject object) const;
    QList<cfgObject> children(cfgObject object) const;
    QList<cfgObject> units() const;
    /// The first unit of that name, or null.
    cfgObject unit(const QString &name) const;
    /// Null when the unit lacks it.
    cfgObject rootFolder(cfgObject unit, TCfgObjectType family = TCfgObjectType::source) const;
    /// The tags at any depth below an object, in order.
    QList<cfgObject> tags(cfgObject object) const;

    /// `to` is listed for `from` in direction 0, and `from` for `to` in direction 1.
    void addLink(cfgObject from, cfgObject to);
    /// Those of both directions.
    QList<cfgObject> links(cfgObject object) const;

    // Properties. A text is written as a QString or as raw bytes, and read as a QString.

    QVariant value(cfgObject object, const char *name) const;
    int integer(cfgObject object, const char *name) const { return value(object, name).toInt(); }
    bool flag(cfgObject object, const char *name) const { return value(object, name).toBool(); }
    QString text(cfgObject object, const char *name) const;
    void set(cfgObject object, const char *name, const QVariant &value);

    // Making one object unlike the others of its kind. None of this is saved.

    /// A null array makes the attribute missing.
    void setTitle(cfgObject object, const QByteArray &title, const QByteArray &format);
    Property description(cfgObject object, const char *name) const;
    /// Replaces the property of that name, or adds it.
    void describe(cfgObject object, Property property);
    void removeProperty(cfgObject object, const char *name);

    // The JSON form

    /// Equal exactly for configurations with the same objects, values and links.
    QByteArray snapshot() const;
    /// Replaces the file atomically.
    bool save(const QString &path, QString *error = nullptr) const;
    /// Replaces all objects, or changes nothing when it fails.
    bool load(const QString &path, QString *error = nullptr);

    ObjectTree &tree() { return m_tree; }

private:
    ObjectTree m_tree;
    cfgObject m_line;
};

} // namespace standin
