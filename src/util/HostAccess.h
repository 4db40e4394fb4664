#pragma once

// Typed access to the host's objects. Raw calls through the function table stay in this layer, and
// every text of the host is copied before the next call.

#include "host/CfgFormInterface.h"
#include "util/TextFormat.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>
#include <variant>

/// The table of the last CfgFormGet.
extern cfgFormInterface *pGlobcfgInterface;
/// The direction of the line that the configurator was opened for; its units are the ones shown.
extern cfgObject pCfgDirect;
/// The root of that line's configuration.
extern cfgObject pCfgConfig;

namespace host {

/// Forgets the table and the objects above.
void reset();

// Objects

TCfgObjectType kind(cfgObject object);
cfgObject parent(cfgObject object);
cfgObject unitOf(cfgObject tag);
cfgObject unitByNumber(int number);
int childCount(cfgObject object, TCfgObjectType kind);
/// Empty when the host refuses. On a folder: its sub-folders and tags together.
QList<cfgObject> children(cfgObject object, TCfgObjectType kind);
QList<cfgObject> units();
cfgObject rootFolder(cfgObject unit, TCfgObjectType family);
/// The host's own flat list of a unit's tags.
QList<cfgObject> unitTags(cfgObject unit, TCfgObjectType family);
int unitTagCount(cfgObject unit, TCfgObjectType family);
/// Visits the tags below a folder, depth first in the host's order. A null folder has none.
void forEachTag(cfgObject folder, TCfgObjectType family,
                const std::function<void(cfgObject tag)> &visit);

/// Creates an object under `parent` with a number asked of `numberedBy`; null when refused.
cfgObject create(cfgObject parent, TCfgObjectType kind, cfgObject numberedBy, const char *protocol);
void destroy(cfgObject object);

/// The host's own links between objects, which have nothing to do with signals.
constexpr std::uint8_t kLinkDirections[] = {0, 1};
QList<cfgObject> linkedObjects(cfgObject object, std::uint8_t direction);
void removeLink(cfgObject object, cfgObject other, std::uint8_t direction);

// Properties

/// A property value exactly as the host holds it.
using Value = std::variant<std::monostate, bool, int, double, QByteArray>;

/// Whether the length field of a written text counts its NUL; the host is known to take both.
enum class TextLength { WithNul, WithoutNul };

Value toValue(const cfgParamValue &record);
/// A text in the record borrows the bytes of `value`.
cfgParamValue toRecord(const Value &value, TextLength length = TextLength::WithNul);

std::optional<Value> property(cfgObject object, const char *name);
/// Nothing when the property cannot be read or has another type.
std::optional<int> intProperty(cfgObject object, const char *name);
std::optional<QString> textProperty(cfgObject object, const char *name);
/// Empty when the property cannot be read as a text.
QString text(cfgObject object, const char *name);

/// The setters answer whether the host stored the value.
bool setProperty(cfgObject object, const char *name, const Value &value);
bool setText(cfgObject object, const char *name, const QString &text,
             TextLength length = TextLength::WithNul);

bool isChecked(cfgObject object);
bool setChecked(cfgObject object, bool checked);

int propertyCount(cfgObject object);
QByteArray propertyName(cfgObject object, int index);
std::optional<int> propertyIndex(cfgObject object, const char *name);
std::optional<QString> attribute(cfgObject object, const char *name);

struct PropertyDescription
{
    QString caption;
    TCfgPropType type = TCfgPropType::Undefined;
    bool editable = false;
    bool visible = false;
    bool bold = false;
    int enumCount = 0;
    QString enumText;  ///< "code=caption;code=caption"
    QString rangeText; ///< "minimum=maximum"
};

/// Nothing when the host does not describe the property.
std::optional<PropertyDescription> describeProperty(cfgObject object, const char *name);

/// The readable values of the object's key properties.
QList<Value> keyValues(cfgObject object);
bool hasDuplicateKey(cfgObject object);

// The host's log

void log(const char *place, const QString &text);

template <class First, class... Rest>
void log(const char *place, const char *format, const First &first, const Rest &...rest)
{
    log(place, formatText(format, first, rest...));
}

} // namespace host
