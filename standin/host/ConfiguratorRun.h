#pragma once

#include <QString>

#include <functional>

namespace standin {

class Host;

struct RunOptions
{
    QString folder;
    QString plugin;     ///< empty: the one installed beside the program
    QString screenshot; ///< empty: leave the dialog to the user
    /// Called last thing before CfgFormGet.
    std::function<void(Host &)> beforeOpening = {};
};

/// Runs the plug-in's dialog on a working folder, which becomes the current directory, and saves
/// the configuration. Needs a QApplication. Gives what went wrong, or nothing.
QString runConfigurator(const RunOptions &options);

} // namespace standin
