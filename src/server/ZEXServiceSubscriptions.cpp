// Subscribing to events and parameters, and remembering what was subscribed.

#include "server/LibraryBuffer.h"
#include "server/RequestBuilder.h"
#include "server/ZEXService.h"

#include <algorithm>

namespace {

bool isFilter(const ZEArray *array)
{
    return array->fieldCount == 2 && array->fields[0].type == ZERTypeCode::Int32
           && array->fields[1].type == ZERTypeCode::Binary;
}

/// Without a filter it withdraws the key.
bool postFilter(ZEXService &service, int key, const LibraryBuffer *filter)
{
    RequestBuilder message(service, "SUB_EVENT_EXT");
    message.fieldBy([&](const ZERField *field, ZEXCliParam *param) {
        return ZEXCliSetAsInt32(param, field, key);
    });
    if (filter) {
        message.fieldBy([&](const ZERField *field, ZEXCliParam *param) {
            return ZEXCliSetBlob(param, field, filter->size, filter->data, 0);
        });
    }
    return message.post();
}

} // namespace

bool ZEXService::SubSet(const int *codes, int count, const char *name)
{
    if (!isEstablished())
        return false;
    std::vector<int> sorted(codes, codes && count > 0 ? codes + count : codes);
    QuickSort(sorted.data(), 0, int(sorted.size()) - 1);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    const int size = int(sorted.size() * sizeof(int));
    if (!RequestBuilder(*this, name).fields(size > 0 ? Bytes{sorted.data(), size} : Bytes{}).post())
        return false;
    const std::lock_guard lock(m_mutex);
    (qstrcmp(name, "SUB_EVENT") == 0 ? m_eventCodes : m_paramCodes) = std::move(sorted);
    return true;
}

bool ZEXService::SubEventExt(const ZEArray *filter, int key)
{
    if (key == 0 || !ses || !filter)
        return false;
    if (filter->fieldCount == 0 || ZEARecCount(filter) == 0) {
        if (m_filters.count(key) == 0 || !postFilter(*this, key, nullptr))
            return false;
        m_filters.erase(key);
        return true;
    }
    if (!isFilter(filter))
        return false;

    CZEArray copy;
    LibraryBuffer packed;
    err = ZEACreate(&copy.m_arr, 0);
    if (err == zexOk)
        err = ZEACopy(copy.m_arr, filter, 1);
    if (err == zexOk)
        err = packed.pack(filter);
    if (err != zexOk || !postFilter(*this, key, &packed))
        return false;
    m_filters[key] = std::move(copy);
    m_lastFilter.m_res = ZEACopy(m_lastFilter.m_arr, filter, 1);
    return true;
}

bool ZEXService::EventInSub(int code)
{
    const std::lock_guard lock(m_mutex);
    return QuickSeek(m_eventCodes.data(), int(m_eventCodes.size()), code);
}

bool ZEXService::ParamInSub(int code)
{
    const std::lock_guard lock(m_mutex);
    return QuickSeek(m_paramCodes.data(), int(m_paramCodes.size()), code);
}

void ZEXService::QuickSort(int *values, int first, int last)
{
    if (first < last)
        std::sort(values + first, values + last + 1);
}

bool ZEXService::QuickSeek(const int *ascending, int count, int value)
{
    return count > 0 && std::binary_search(ascending, ascending + count, value);
}
