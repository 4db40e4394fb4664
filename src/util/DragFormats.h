#pragma once

// The two drag formats: bare pointers in a QDataStream, meaningful only inside this process.

#include <QList>

class QMimeData;

/// Handles of host objects.
constexpr char kHostObjectFormat[] = "application/pcfgObject";
/// Nodes of the RTU tree and of the signal trees.
constexpr char kSignalNodeFormat[] = "application/pmyQNodeValue";

/// The width of a pointer in bytes.
constexpr int DigitCapacityAppl()
{
    return sizeof(void *);
}

QMimeData *packPointers(const char *format, const QList<void *> &pointers);
/// Anyone can forge a drag: check that a pointer is alive before it is used.
QList<void *> unpackPointers(const QMimeData *data, const char *format);

/// Of several dragged rows a drop means the one that the drag began on, which is the current one.
void *leadingPointer(const QList<void *> &dragged, void *current);
