/*
 * Creates a message or request record, fills its fields by position and posts it. The constructor
 * writes the library's result to the service's err; fields, array and post go on only while that
 * is zexOk. The destructor frees a record that was not posted.
 */
#include "server/RequestBuilder.h"

#include "host/VumZexExtra.h"
#include "server/ZEXService.h"

RequestBuilder::RequestBuilder(ZEXService &service, const char *name)
    : m_session(service.ses), m_err(service.err)
{
    m_err = ZEXCliMessage(m_session, name, &m_param);
}

RequestBuilder::RequestBuilder(ZEXService &service, const char *name, ZEXCliParam **replySlot)
    : m_session(service.ses), m_err(service.err)
{
    m_err = ZEXCliRequest(m_session, name, &m_param, replySlot);
}

RequestBuilder::~RequestBuilder()
{
    if (m_param)
        ZEXCliPrmFree(m_param, m_session);
}

RequestBuilder &RequestBuilder::array(const char *name, ZEArray *records)
{
    if (isSound())
        m_err = ZEXCliSetArr(m_param, name, records, 1);
    return *this;
}

bool RequestBuilder::post()
{
    if (!isSound())
        return false;
    // m_param becomes null before the call, so the destructor does not free a record that was
    // handed over, even when posting fails.
    m_err = ZEXCliPost(m_session, std::exchange(m_param, nullptr));
    return m_err == zexOk;
}

template <typename Value>
void RequestBuilder::addWith(int (*setter)(const ZERField *, void *, Value), Value value)
{
    fieldBy([&](const ZERField *field, ZEXCliParam *param) { return setter(field, param, value); });
}

void RequestBuilder::addField(int value)
{
    addWith(ZERSetAsInt32, value);
}

void RequestBuilder::addField(double value)
{
    addWith(ZERSetAsDouble, value);
}

void RequestBuilder::addField(std::uint8_t value)
{
    addWith(ZERSetAsByte, value);
}

void RequestBuilder::addField(bool value)
{
    addWith(ZERSetAsBool, value);
}

void RequestBuilder::addField(const char *text)
{
    addField(Bytes{text, int(qstrlen(text))});
}

void RequestBuilder::addField(Bytes bytes)
{
    fieldBy([&](const ZERField *field, ZEXCliParam *param) -> int {
        // fieldBy has already counted the field, so of three values with a null second text,
        // fields 0 and 2 are set. An empty text has a non-null pointer and is still sent.
        const bool isLeftOut = !bytes.data && bytes.size == 0;
        return isLeftOut ? zexOk : ZERSetAsText(field, param, bytes.size, bytes.data);
    });
}
