#include "tags/PropWriter.h"

#include "util/PropertyRollback.h"

namespace {

bool keyIsDuplicated(cfgObject object)
{
    // Any number of tags may be waiting for an id.
    if (isTagKind(host::kind(object)) && host::intProperty(object, "tagid") == 0)
        return false;
    return host::hasDuplicateKey(object);
}

} // namespace

PropWrite SetPropFromQString(cfgObject object, const CpropNode &node, const QString &text)
{
    const std::optional<host::Value> value =
        parseValue(node.enumMap.value(text, text.trimmed()), node.type);
    if (!value)
        return PropWrite::NotAValue;

    const char *name = node.name.constData();
    PropertyRollback rollback(object, {name});
    if (const std::optional<host::Value> shown =
            node.stored ? node.stored : parseValue({}, node.type))
        rollback.orElse(name, *shown);
    const bool written = host::setProperty(object, name, *value);
    if (written && keyIsDuplicated(object))
        return PropWrite::DuplicateKey;
    rollback.commit();
    return written ? PropWrite::Done : PropWrite::Refused;
}
