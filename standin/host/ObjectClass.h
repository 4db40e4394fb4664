#pragma once

#include "host/CfgRecords.h"

#include <QByteArray>
#include <QVariant>

#include <memory>
#include <vector>

namespace standin {

struct Property
{
    QByteArray name;
    QByteArray caption;
    /// Fixes the type as well: bool, int, double or a QByteArray of UTF-8.
    QVariant initial;
    QByteArray enumeration = {}; ///< "code=caption;code=caption"
    QByteArray range = {};       ///< "minimum=maximum"
    bool editable = true;        ///< a hint for editors; writes are taken regardless
    bool visible = true;
    bool bold = false;
    bool described = true;     ///< false makes CfgPropDesc fail
    int enumerationCount = -1; ///< negative: counted from the text

    TCfgPropType type() const;
};

/// What the objects of one kind have in common.
struct ObjectClass
{
    std::vector<Property> properties;
    QByteArray key;    ///< the name of the key property, if any
    QByteArray title;  ///< attribute; null when there is none
    QByteArray format; ///< attribute; null when there is none

    /// -1 when there is no such property.
    int indexOf(const char *name) const;
};

std::shared_ptr<const ObjectClass> standardClass(TCfgObjectType kind);
QByteArray familyCaption(TCfgObjectType family);

/// The root of a configuration has no kind of its own in the interface.
constexpr TCfgObjectType kRootKind = TCfgObjectType::directionLike;

} // namespace standin
