#pragma once

// The process-wide icons of the trees, found by key and then taken by position.

#include <QIcon>
#include <QString>

/// The position of the key, in any letter case; -1 when it is not there or the list is not filled.
int imageIndex(const QString &key);
/// An empty icon outside the list, and for a key without an image.
QIcon imageAt(int position);

/// Creates the list unless it exists. Needs the application object.
void FillImageList();
void resetImageList();
