#pragma once

#include <Qt>

/// The frame of the plug-in's dialogs: all three window buttons and no help button.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                         | Qt::WindowCloseButtonHint;
