#include "client/ServerRequests.h"

#include "client/Compression.h"
#include "client/Control.h"
#include "client/ServerText.h"
#include "client/SqlQuery.h"
#include "client/SqlUpdate.h"

namespace standin {
namespace {

constexpr std::string_view kVersion = "MAJOR=1\r\nMINOR=0\r\nRELEASE=0\r\n";

std::unique_ptr<Param> carryOut(ServerDatabase &database, const Param &request)
{
    if (std::unique_ptr<Param> supplied = takeSuppliedReply(request.name))
        return supplied;

    const QString text = decodeText(request.value(0).value_or(""));
    if (request.name == "SQL_REQUEST") {
        std::optional<std::string> rows = packedResult(database, text.toStdString());
        return rows ? Param::reply(zexOk, std::move(*rows)) : Param::reply(zexBadData);
    }
    if (request.name == "SQL_UPDATE") {
        const auto rows = request.arrays.find("_ARR");
        return Param::reply(rows == request.arrays.end() ? zexBadParameters
                                                         : writeRows(database, text, rows->second));
    }
    if (request.name == "SQL_EXEC")
        return Param::reply(database.execute(text) ? zexOk : zexBadData);
    if (request.name == "SRV_VERSION")
        return Param::reply(zexOk, compressed(kVersion));
    // Whoever could log in may do everything.
    if (request.name == "OPERATION_PERMISSION")
        return Param::reply(zexOk);
    return Param::reply(zexNameNotFound);
}

std::unique_ptr<Param> inTransaction(ServerDatabase &database, const std::function<int()> &work)
{
    int result = zexOk;
    const bool committed = database.transaction([&] {
        result = work();
        return result == zexOk;
    });
    return Param::reply(committed || result != zexOk ? result : zexBadData);
}

} // namespace

std::unique_ptr<Param> answer(ServerDatabase &database, const Param &request)
{
    if (request.name == "SQL_UPDATE" || request.name == "SQL_EXEC")
        return inTransaction(database, [&] { return carryOut(database, request)->result(); });
    return carryOut(database, request);
}

std::unique_ptr<Param> answerBlock(ServerDatabase &database, const Requests &requests)
{
    return inTransaction(database, [&]() -> int {
        for (const auto &request : requests) {
            if (const int result = carryOut(database, *request)->result())
                return result;
        }
        return zexOk;
    });
}

} // namespace standin
