/*
 * Writes a configuration as JSON and builds one from such a text. TreeWriter goes down the tree
 * depth first and numbers the link targets as it meets them; TreeReader creates the objects
 * straight in the given tree and keeps the links aside until all objects exist. A fault in the
 * text is raised by JsonReader::fail(), which does not return, and readJson() turns it into its
 * result. The tree then keeps whatever was read before the fault.
 */
#include "standin/host/TreeJson.h"

#include "standin/host/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {
namespace {

// Reading recurses once per level, so this bounds the stack that a text can use. The root has
// depth 0, and an object at depth 201 is refused.
constexpr int kMaxDepth = 200;
/// By TCfgObjectType.
const QStringList kKindNames = {"source",     "pass",   "controlsource",   "controlpass",
                                "remoteunit", "line",   "direction",       "configuration",
                                "f_source",   "f_pass", "f_controlsource", "f_controlpass"};

QJsonValue toJson(const QVariant &value)
{
    return value.userType() == QMetaType::QByteArray ? value.toString()
                                                     : QJsonValue::fromVariant(value);
}

/// Invalid, or of another type, when the value does not fit.
QVariant fromJson(const QJsonValue &value, TCfgPropType type)
{
    // A string becomes bytes whatever the type asked for; setValue() then refuses it for a
    // property that is no text.
    if (value.isString()) {
        QByteArray bytes = value.toString().toUtf8();
        bytes.squeeze();
        return bytes;
    }
    if (!value.isDouble())
        return value.toVariant();
    // JSON has one kind of number, so an Int takes only whole ones: 3.0 gives 3, while for 2.5
    // toInt() falls back to 0, the two differ, and setValue() refuses the double that results.
    if (type == TCfgPropType::Int && value.toInt() == value.toDouble())
        return value.toInt();
    return value.toDouble();
}

class TreeWriter
{
public:
    TreeWriter(const ObjectTree &tree, QIODevice &device) : m_tree(tree), m_device(device) {}

    void write(const Object &object, int depth)
    {
        QByteArray text =
            QByteArray(depth, ' ') + R"({"kind":")" + kKindNames[int(object.kind)].toLatin1() + '"';
        if (!m_tree.links(object, ObjectTree::Incoming).isEmpty())
            text += R"(,"id":)" + idOf(&object);
        QByteArrayList targets;
        // A target may get its number here before it is written itself; its own "id" then finds
        // the same number in m_ids.
        for (const Object *target : m_tree.links(object, ObjectTree::Outgoing))
            targets.append(idOf(target));
        if (!targets.isEmpty())
            text += R"(,"linksTo":[)" + targets.join(',') + ']';
        m_device.write(text + R"(,"properties":)" + properties(object));

        for (const Object *child = object.firstChild; child; child = child->next) {
            // The first child opens the array and each later one adds a comma, so an object
            // without children gets no "children" at all.
            m_device.write(child->previous ? ",\n" : ",\"children\":[\n");
            write(*child, depth + 1);
        }
        m_device.write(object.firstChild ? "]}" : "}");
    }

private:
    static QByteArray properties(const Object &object)
    {
        // QJsonObject keeps its keys sorted, so the order of the properties in the class does not
        // show in the text.
        QJsonObject changed;
        for (int index = 0; index < int(object.values.size()); ++index) {
            const Property &property = object.objectClass->properties[index];
            if (object.values[index] != property.initial)
                changed.insert(QLatin1String(property.name), toJson(object.values[index]));
        }
        return QJsonDocument(changed).toJson(QJsonDocument::Compact);
    }

    /// Counted in the order of writing, so that equal trees give equal texts.
    QByteArray idOf(const Object *object)
    {
        if (!m_ids.contains(object))
            m_ids.insert(object, m_ids.size() + 1);
        return QByteArray::number(m_ids.value(object));
    }

    const ObjectTree &m_tree;
    QIODevice &m_device;
    QHash<const Object *, int> m_ids;
};

class TreeReader
{
public:
    TreeReader(QIODevice &device, ObjectTree &tree) : m_json(device), m_tree(tree) {}

    void read()
    {
        readObject(nullptr, 0);
        m_json.readEnd();
        // A link may lead to an object further down the text, so ids can be resolved only now.
        for (const auto &[from, id] : m_links) {
            if (!m_targets.contains(id))
                m_json.fail(QString("a link leads to the unknown id %1").arg(id));
            m_tree.link(*from, *m_targets.value(id));
        }
    }

private:
    void readObject(Object *parent, int depth)
    {
        if (depth > kMaxDepth)
            m_json.fail("the objects are nested too deeply");
        // Null until "kind" has been read, since the other members need the object that it
        // creates. A second "kind" goes to readMember() and fails there as unknown.
        Object *object = nullptr;
        m_json.readObject([&](const QString &key) {
            if (object)
                readMember(*object, key, depth);
            else if (key == QLatin1String("kind"))
                object = create(parent, m_json.readValue().toString());
            else
                m_json.fail("an object must begin with its \"kind\"");
        });
        if (!object)
            m_json.fail("an object has no \"kind\"");
    }

    Object *create(Object *parent, const QString &kindName)
    {
        const auto kind = TCfgObjectType(kKindNames.indexOf(kindName));
        Object *object = nullptr;
        // Only the outermost object has no parent. It is not created, because the tree already has
        // its root, but it must name the root's kind.
        if (parent)
            object = m_tree.create(*parent, kind, 0);
        else if (kind == kRootKind)
            object = &m_tree.root();
        if (!object)
            m_json.fail(QString("an object of kind \"%1\" cannot stand here").arg(kindName));
        // A new root folder comes with a caption, but an empty one is not written.
        m_tree.setValue(*object, object->objectClass->indexOf("caption"), QByteArray());
        return object;
    }

    void readMember(Object &object, const QString &key, int depth)
    {
        if (key == QLatin1String("properties"))
            readProperties(object);
        else if (key == QLatin1String("children"))
            m_json.readArray([&] { readObject(&object, depth + 1); });
        else if (key == QLatin1String("id"))
            m_targets.insert(m_json.readValue().toInt(), &object);
        else if (key == QLatin1String("linksTo"))
            m_json.readArray([&] { m_links.emplace_back(&object, m_json.readValue().toInt()); });
        else
            m_json.fail(QString("\"%1\" is unknown").arg(key));
    }

    void readProperties(Object &object)
    {
        const QJsonValue value = m_json.readValue();
        if (!value.isObject())
            m_json.fail("\"properties\" must be an object");
        const QJsonObject properties = value.toObject();
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            const int index = object.objectClass->indexOf(qUtf8Printable(it.key()));
            if (index < 0)
                m_json.fail(QString("the property \"%1\" is unknown").arg(it.key()));
            const TCfgPropType type = object.objectClass->properties[index].type();
            if (!m_tree.setValue(object, index, fromJson(it.value(), type)))
                m_json.fail(QString("the property \"%1\" has the wrong type").arg(it.key()));
        }
    }

    JsonReader m_json;
    ObjectTree &m_tree;
    QHash<int, Object *> m_targets;
    // The source and the id of its target, in the order of the text. The pointers stay good while
    // the tree grows, because it holds each object by a unique_ptr of its own.
    std::vector<std::pair<Object *, int>> m_links;
};

} // namespace

void writeJson(const ObjectTree &tree, QIODevice &device)
{
    TreeWriter(tree, device).write(tree.root(), 0);
    device.write("\n");
}

QString readJson(QIODevice &device, ObjectTree &tree)
{
    try {
        TreeReader(device, tree).read();
        return {};
    } catch (const JsonReader::Error &error) {
        return error.what();
    }
}

} // namespace standin
