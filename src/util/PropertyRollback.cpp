#include "util/PropertyRollback.h"

PropertyRollback::PropertyRollback(cfgObject object, std::initializer_list<const char *> names)
    : m_object(object)
{
    for (const char *name : names) {
        if (const std::optional<host::Value> value = host::property(object, name))
            m_saved.emplace_back(name, *value);
    }
}

PropertyRollback::~PropertyRollback()
{
    for (const auto &[name, value] : m_saved)
        host::setProperty(m_object, name.constData(), value);
}
