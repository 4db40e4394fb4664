#include "util/DragFormats.h"

#include <QDataStream>
#include <QMimeData>

namespace {
using WirePointer = std::conditional_t<DigitCapacityAppl() == 4, qint32, qint64>;
}

QMimeData *packPointers(const char *format, const QList<void *> &pointers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (void *pointer : pointers)
        stream << WirePointer(reinterpret_cast<qintptr>(pointer));

    auto *data = new QMimeData;
    data->setData(format, bytes);
    return data;
}

QList<void *> unpackPointers(const QMimeData *data, const char *format)
{
    const QByteArray bytes = data ? data->data(format) : QByteArray();
    QDataStream stream(bytes);
    QList<void *> pointers;
    for (int left = bytes.size() / DigitCapacityAppl(); left > 0; --left) {
        WirePointer value = 0;
        stream >> value;
        pointers.append(reinterpret_cast<void *>(qintptr(value)));
    }
    return pointers;
}

void *leadingPointer(const QList<void *> &dragged, void *current)
{
    return dragged.contains(current) ? current : dragged.value(0);
}
