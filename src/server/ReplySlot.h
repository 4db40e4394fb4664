#pragma once

#include "host/VumZex.h"

#include <QtGlobal>

#include <memory>

class ZEXService;

/// Where the library stores one reply. It frees the reply; while there is none it leaves its
/// storage with the session, because the reply may still come.
class ReplySlot
{
public:
    explicit ReplySlot(ZEXService &service);
    ~ReplySlot();
    Q_DISABLE_COPY_MOVE(ReplySlot)

    ZEXCliParam **address() const { return m_slot.get(); }
    ZEXCliParam *reply() const { return *m_slot; }

    /// True when the reply is there. The library's result goes to the service's `err`.
    bool wait(unsigned ms = kWaitForever);
    /// The server's result in the reply; zexBadData when it cannot be read.
    int result() const;

private:
    ZEXService &m_service;
    std::unique_ptr<ZEXCliParam *> m_slot;
};

/// The descriptor of a positional field.
inline const ZERField *paramField(const ZEXCliParam *param, int index)
{
    return param->type->fields + index;
}
