#pragma once

#include "util/HostAccess.h"

#include <vector>

/// Writes the raw values of some properties back, in the order named, unless commit() is reached.
class PropertyRollback
{
public:
    PropertyRollback(cfgObject object, std::initializer_list<const char *> names);
    ~PropertyRollback(); // NOLINT(bugprone-exception-escape)
    Q_DISABLE_COPY_MOVE(PropertyRollback)

    /// What to write back if this property could not be read; otherwise it would be left as it is.
    void orElse(const char *name, const host::Value &value);

    void commit() { m_saved.clear(); }

private:
    cfgObject m_object;
    std::vector<std::pair<QByteArray, std::optional<host::Value>>> m_saved;
};
