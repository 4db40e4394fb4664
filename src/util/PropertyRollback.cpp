#include "util/PropertyRollback.h"

PropertyRollback::PropertyRollback(cfgObject object, std::initializer_list<const char *> names)
    : m_object(object)
{
    for (const char *name : names)
        m_saved.emplace_back(name, host::property(object, name));
}

// NOLINTNEXTLINE(bugprone-exception-escape): comparing variants cannot throw
PropertyRollback::~PropertyRollback()
{
    for (const auto &[name, value] : m_saved) {
        if (value && !host::setProperty(m_object, name.constData(), *value)
            && host::property(m_object, name.constData()) != value)
            host::log("PropertyRollback", "Не удалось вернуть прежнее значение свойства %s", name);
    }
}

void PropertyRollback::orElse(const char *name, const host::Value &value)
{
    for (auto &[savedName, saved] : m_saved) {
        if (savedName == name && !saved)
            saved = value;
    }
}
