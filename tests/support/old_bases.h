#pragma once

#include "schema/base.h"

#include <variant>

/// Layouts that earlier versions of the program wrote, by their VERSION_BASE.
enum class OldSchema {
    Earliest = 1, ///< no COTE_TRI, and the sixteen act types of the first numbering
    Middle = 21, ///< COMPLET but no Avancement; "BMS", "Mariage", and "NMD" (27) beside its full name (10)
};

/// Creates a base of an old schema, and leaves it open. It holds authors 1 and 2, archive services 1 ("63"), 2 ("01")
/// and 5 ("2A"), communes 1, 2, 3 and 40000, and under each of the first three the collection and the register of the
/// same number. The view ranges go to the registers in turn; their types are the old BMS, NMD and Mariage.
std::unique_ptr<Base> createOldBase(const QString& path, const QString& password, OldSchema schema,
                                    int viewRanges = 30);

/// One sorted line for each column and each index, so that schemas compare whatever the order of their columns.
QStringList schemaOf(const engine::Database& database);

/// Every row of every table, by table.
using Rows = std::map<QString, std::vector<engine::Record>>;
Rows rowsOf(engine::Database& database);

/// The bytes of a file, but for the moment when a PDF was made, which Qt writes into it from the system's clock.
QByteArray bytesOf(const QString& path);

/// What a file holds: the rows of a base, which SQLite may lay out otherwise for the same rows, or the bytes of any
/// other file, as bytesOf() reads them.
using Content = std::variant<QByteArray, Rows>;
/// The content of a file, the rows of a base that must be whole.
Content contentOf(const QString& path, const QString& password);
