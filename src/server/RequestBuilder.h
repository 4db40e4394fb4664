#pragma once

#include "host/VumZex.h"

#include <QtGlobal>

class ZEXService;

/// Raw bytes for a field; no field is sent for Bytes{}.
struct Bytes
{
    const void *data = nullptr;
    int size = 0;
};

/// Makes, fills and posts one request or message. The first failure stays in the service's `err`
/// and turns the remaining steps into nothing, so a half-filled record is never sent.
class RequestBuilder
{
public:
    /// A one-way message.
    RequestBuilder(ZEXService &service, const char *name);
    /// A request; the slot is null when no reply is wanted, as within a block.
    RequestBuilder(ZEXService &service, const char *name, ZEXCliParam **replySlot);
    ~RequestBuilder();
    Q_DISABLE_COPY_MOVE(RequestBuilder)

    /// Sets the next fields, starting at field 0. A null text leaves its field out.
    template <typename... Values>
    RequestBuilder &fields(Values... values)
    {
        (addField(values), ...);
        return *this;
    }
    RequestBuilder &array(const char *name, ZEArray *records);
    /// For a field that takes a setter of its own: `set` gets the descriptor and the record.
    template <typename Setter>
    RequestBuilder &fieldBy(Setter set)
    {
        if (isSound())
            m_err = set(m_param->type->fields + m_nextField++, m_param);
        return *this;
    }

    bool post();

private:
    bool isSound() const { return m_param && m_err == zexOk; }

    template <typename Value>
    void addWith(int (*setter)(const ZERField *, void *, Value), Value value);
    void addField(int value);
    void addField(double value);
    void addField(std::uint8_t value);
    void addField(bool value);
    void addField(const char *text);
    void addField(Bytes bytes);

    ZEXCliSes *m_session;
    int &m_err;
    /// Ours until it is posted.
    ZEXCliParam *m_param = nullptr;
    int m_nextField = 0;
};
