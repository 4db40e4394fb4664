#pragma once

#include "client/ServerDatabase.h"

namespace standin {

/// Inserts or updates the marked fields of each flagged record, and gives a ZEXResult. It stops at
/// the first failure, so it belongs in a transaction.
int writeRows(ServerDatabase &database, const QString &table, const std::string &packedRows);

} // namespace standin
