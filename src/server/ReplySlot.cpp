/*
 * Waits for one reply, reads the server's result from it and settles who frees it.
 */
#include "server/ReplySlot.h"

#include "server/ZEXService.h"

ReplySlot::ReplySlot(ZEXService &service)
    : m_service(service), m_slot(std::make_unique<ZEXCliParam *>(nullptr))
{}

ReplySlot::~ReplySlot()
{
    if (reply()) {
        const int freed = ZEXCliPrmFree(reply(), m_service.ses);
        if (m_service.err == zexOk)
            m_service.err = freed;
    } else {
        // Moving the pointer leaves the cell at the same address, so a late reply can still be
        // written there.
        m_service.m_lateReplies.push_back(std::move(m_slot));
    }
}

bool ReplySlot::wait(unsigned ms)
{
    m_service.err = ZEXCliWaitResult(m_service.ses, address(), ms);
    return m_service.err == zexOk && reply();
}

int ReplySlot::result() const
{
    int value = zexBadData;
    if (!reply() || ZERGetAsInt32(paramField(reply(), kReplyResultField), reply(), &value) != zexOk)
        return zexBadData;
    return value;
}
