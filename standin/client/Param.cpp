#include "client/Param.h"

namespace standin {

Param::Param(Role role, std::string name)
    : ZEXCliParam{{kParamOwner}, nullptr}, role(role), name(std::move(name))
{
    type = &m_type;
    m_type.fields = m_fields.data();
    for (ZERField &field : m_fields)
        field.type = ZERTypeCode::Binary;
    if (role == Role::Reply)
        m_fields[kReplyResultField].type = ZERTypeCode::Int32;
    if (role == Role::Notification) {
        m_fields[kEventCodeField].type = ZERTypeCode::Int32;
        m_fields[kEventTextField].type = ZERTypeCode::Text;
    }
}

std::unique_ptr<Param> Param::reply(std::int32_t result)
{
    auto param = std::make_unique<Param>(Role::Reply);
    param->values[kReplyResultField] = bytesOf(result);
    return param;
}

std::unique_ptr<Param> Param::reply(std::int32_t result, std::string data)
{
    auto param = reply(result);
    param->values[kReplyDataField] = std::move(data);
    return param;
}

std::unique_ptr<Param> Param::notification(std::int32_t kind, std::int32_t code, std::string text)
{
    auto param = std::make_unique<Param>(Role::Notification);
    param->m_type.kind = kind;
    param->values[kEventCodeField] = bytesOf(code);
    param->values[kEventTextField] = std::move(text);
    return param;
}

int Param::result() const
{
    return numberIn<std::int32_t>(value(kReplyResultField)).value_or(zexBadData);
}

} // namespace standin
