#pragma once

/// Which links a synchronisation examines.
enum SynchronArea {
    taNop = 0,    ///< none: the chosen area has nothing selected
    taOnce = 1,   ///< those of the current RTU
    taGroup = 2,  ///< those of the selected RTUs
    taAll = 3,    ///< all
    taUnit = 4,   ///< those of the current unit's value tags
    taFolder = 5, ///< those below the current folder, or the current tag's folder
    taTag = 6,    ///< that of the current tag
};

/// In the order of the dialog's combo box.
enum class SynchronDirection { ToServer = 0, ToTags = 1 };

enum class ConfirmMode { Each = 1, List = 2, None = 3 };

/// What is selected in the window when a synchronisation starts.
struct SynchronSelection
{
    bool hasRtu = false;
    bool hasRtuGroup = false;
    bool hasUnit = false;
    bool tagRowIsFolder = false;
    bool tagRowIsTag = false;
};
