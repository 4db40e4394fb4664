/*
 * Opens and closes the session, runs queries and updates, and sends groups of requests as one
 * block. Requests go out through RequestBuilder, and a ReplySlot holds the reply while the caller
 * waits. SqlRequest unpacks the reply into an array, DoSqlRequest orders it in addition, and
 * runBlock checks the server's result. They share ses and err, and Close also clears the
 * subscribed codes and frees late replies.
 */
#include "server/ZEXService.h"

#include "server/ReplySlot.h"
#include "server/RequestBuilder.h"

bool ZEXService::CliInit = false;
ZEXService ZEXService_my;

namespace {

constexpr int kSocketCount = 50;
constexpr ZEAKeyDef kKeyLinkKey{"KeyLink", 2};

bool startsWithKeyLink(const ZEArray *array)
{
    return array->fieldCount > 0 && qstricmp(array->fields->name, kKeyLinkKey.field) == 0
           && array->fields->type == ZERTypeCode::String;
}

int orderByKeyLink(ZEArray *array)
{
    if (array->keyCount == 0)
        return ZEAKeyAdd(array, 1, &kKeyLinkKey);
    // A key exists already, so it is redefined in place and the records are sorted again under it.
    array->keys->def = kKeyLinkKey;
    array->keys->word392 = 1;
    array->keys->word396 = 0;
    return ZEARecSort(array, 0);
}

} // namespace

ZEXService::ZEXService()
{
    m_lastFilter.m_res = ZEACreate(&m_lastFilter.m_arr, 0);
    if (!startLibrary())
        return;
    ZEXCliCreate(&ses);
    if (ses) {
        ses->onMessage = CliMessage;
        ses->onSockClose = CliSockClose;
        // The static callbacks find the object through this pointer, so it must stay at this
        // address.
        ses->user = this;
    }
}

ZEXService::~ZEXService()
{
    Close();
    ZEXCliFree(ses);
}

bool ZEXService::startLibrary()
{
    if (CliInit)
        return true;
    const int sockets = ZESockIsActive();
    if (sockets == kSocketsUnavailable)
        return false;
    if (sockets == kSocketsNotStarted && ZESockInit(kSocketCount) != zexOk)
        return false;
    // Only success is remembered, so a later call tries again after a failure.
    CliInit = ZEXInit() == zexOk;
    return CliInit;
}

void ZEXService::CliMessage(ZEXCliSes *session)
{
    static_cast<ZEXService *>(session->user)->OnMessage();
}

void ZEXService::CliSockClose(ZEXCliSes *session, unsigned, bool flag)
{
    static_cast<ZEXService *>(session->user)->OnSockClose(flag);
}

bool ZEXService::Open(const char *address, const char *login, const char *password, unsigned port)
{
    Close();
    err = ZEXCliOpen(ses, address, port, login, password, 1, 0);
    return err == zexOk;
}

void ZEXService::Close()
{
    const std::lock_guard lock(m_mutex);
    m_eventCodes.clear();
    m_paramCodes.clear();
    err = ZEXCliClose(ses, 0);
    // The library may write to these slots until the session is closed, so they are freed only
    // after ZEXCliClose.
    for (const auto &slot : std::exchange(m_lateReplies, {})) {
        if (*slot)
            ZEXCliPrmFree(*slot, ses);
    }
}

bool ZEXService::SqlRequest(const char *query, ZEXCliParam **replySlot, const char *second)
{
    return RequestBuilder(*this, "SQL_REQUEST", replySlot)
        .fields(query, second && *second ? second : nullptr)
        .post();
}

bool ZEXService::SqlUpdate(const char *table, ZEArray *array, ZEXCliParam **replySlot)
{
    return RequestBuilder(*this, "SQL_UPDATE", replySlot).fields(table).array("_ARR", array).post();
}

CZEArray ZEXService::SqlRequest(const char *query)
{
    ReplySlot slot(*this);
    if (!SqlRequest(query, slot.address()) || !slot.wait() || slot.result() != zexOk)
        return {};

    CZEArray rows;
    const char *packed = nullptr;
    err = ZEACreate(&rows.m_arr, 0);
    // Success without an array counts as a lack of memory.
    if (err == zexOk && !rows)
        err = zexNoMemory;
    if (err == zexOk)
        err = ZERGetTextPtr(paramField(slot.reply(), kReplyDataField), slot.reply(), &packed);
    // The packed rows lie in the reply, which the slot keeps until this function returns.
    if (err == zexOk)
        err = ZEXArrayUnPack(rows.m_arr, packed, 1);
    return err == zexOk ? std::move(rows) : CZEArray();
}

CZEArray ZEXService::DoSqlRequest(const char *query)
{
    CZEArray rows = SqlRequest(query);
    if (!rows || !startsWithKeyLink(rows.m_arr))
        return rows;
    // An array without keys counts as empty, so failing to key it must not pass for "no rows".
    err = orderByKeyLink(rows.m_arr);
    return err == zexOk ? std::move(rows) : CZEArray();
}

ZEXService::BlockResult ZEXService::runBlock(const std::function<bool()> &post, unsigned timeoutMs)
{
    err = ZEXCliBlockBeg(ses);
    if (err != zexOk)
        return {false, err};
    if (!post()) {
        // The result of this call is not stored, so err still holds why `post` failed.
        ZEXCliBlockEnd(ses, 0, nullptr);
        return {false, err};
    }

    ReplySlot slot(*this);
    err = ZEXCliBlockEnd(ses, 1, slot.address());
    // After a timeout the slot passes its storage to m_lateReplies, so returning here is possible
    // while a reply is still due.
    if (err != zexOk || !slot.wait(timeoutMs))
        return {false, err};
    const int result = slot.result();
    return {result == zexOk, result};
}
