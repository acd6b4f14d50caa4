#pragma once

#include "engine/value.h"

#include <functional>

namespace engine {

/// What readJetFile() finds: each table, followed by its rows.
struct JetVisitor {
    /// `rows` is how many the file says that the table has.
    std::function<void(const TableDefinition& table, qint64 rows)> table;
    /// The values are in the order of the columns.
    std::function<void(const std::vector<Value>& row)> row;
};

/// Reads the user's tables of a Jet 3 or Jet 4 file with libmdb. On a damaged file it may throw, but also crash or
/// never return: call it only in a ChildProcess.
void readJetFile(const QString& path, const JetVisitor& visitor);

} // namespace engine
