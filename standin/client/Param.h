#pragma once

#include "client/Record.h"

#include <QtGlobal>

#include <array>
#include <map>

namespace standin {

/// What stands behind a ZEXCliParam.
class Param : public ZEXCliParam
{
public:
    static constexpr int kFieldCount = 8;
    enum class Role { Message, Request, Reply, Notification };

    explicit Param(Role role, std::string name = {});
    Q_DISABLE_COPY_MOVE(Param)

    static std::unique_ptr<Param> reply(std::int32_t result);
    static std::unique_ptr<Param> reply(std::int32_t result, std::string data);
    static std::unique_ptr<Param> notification(std::int32_t kind, std::int32_t code,
                                               std::string text);

    Value value(int field) const { return values[field]; }
    /// Of a reply.
    int result() const;

    const Role role;
    const std::string name;
    std::array<std::optional<std::string>, kFieldCount> values;
    /// Packed, by parameter name.
    std::map<std::string, std::string> arrays;
    ZEXCliParam **replySlot = nullptr;

private:
    ZERType m_type{};
    std::array<ZERField, kFieldCount> m_fields{};
};

} // namespace standin
