#pragma once

// The server's side of a request.

#include "client/Param.h"
#include "client/ServerDatabase.h"

#include <vector>

namespace standin {

using Requests = std::vector<std::unique_ptr<Param>>;

/// A request that the stand-in cannot carry out is answered with zexNameNotFound.
std::unique_ptr<Param> answer(ServerDatabase &database, const Param &request);
/// One transaction; the reply holds the result of the first request that fails.
std::unique_ptr<Param> answerBlock(ServerDatabase &database, const Requests &requests);

} // namespace standin
