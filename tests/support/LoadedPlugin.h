#pragma once

#include "client/ServerDatabase.h"
#include "host/PluginExports.h"
#include "standin/host/Host.h"
#include "support/User.h"

/// The built library as a host meets it: through dlopen and its exports alone.
class LoadedPlugin
{
public:
    using Visit = std::function<void(QDialog *form)>;

    /// Writes the demo into an empty folder and makes that the current directory.
    explicit LoadedPlugin(const QString &folder);

    void load();
    void unload();
    static bool isMapped();
    void *symbol(const char *name) const;

    /// Calls CfgFormGet for the first unit. `visit` runs inside the form's loop, then it is closed.
    QDialog *get(const Visit &visit = {}, cfgObject tag = nullptr);
    void put();

    ServerDatabase db;
    std::unique_ptr<standin::Host> host = std::make_unique<standin::Host>();

private:
    void *m_library = nullptr;
};
