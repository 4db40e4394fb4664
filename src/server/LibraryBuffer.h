#pragma once

#include "host/VumZexExtra.h"

#include <QtGlobal>

/// Bytes that the client library has allocated for its caller.
struct LibraryBuffer
{
    LibraryBuffer() = default;
    ~LibraryBuffer()
    {
        if (data)
            ZEMemFree(data);
    }
    Q_DISABLE_COPY_MOVE(LibraryBuffer)

    /// The library gives no reason when packing fails, so that is zexBadData.
    int pack(const ZEArray *array)
    {
        size = ZEAPack(array, &data);
        return size > 0 ? zexOk : zexBadData;
    }

    char *data = nullptr;
    int size = 0;
};
