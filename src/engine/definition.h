#pragma once

#include "platform/error.h"

#include <QStringList>

#include <vector>

namespace engine {

/// Integer holds 16 bits and Long 32. Text has a size, Memo has none. A YesNo column is never Null.
enum class ColumnType { YesNo, Integer, Long, Date, Text, Memo };

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::Long;
    int size = 0; ///< most characters of a Text column; 0 for the other types
    bool allowsEmpty = false; ///< whether a Text or Memo column accepts ""

    bool holdsText() const { return type == ColumnType::Text || type == ColumnType::Memo; }
    friend bool operator==(const ColumnDefinition&, const ColumnDefinition&) = default;
};

/// An ascending index. Texts are in the order of compareNames(), and rows with equal keys in primary-key order.
struct IndexDefinition {
    QString name;
    QStringList columns;
    bool primary = false; ///< unique and never Null
    bool required = false; ///< never Null
    bool unique = false;

    friend bool operator==(const IndexDefinition&, const IndexDefinition&) = default;
};

Error missingTableError(const QString& table);
Error missingColumnError(const QString& table, const QString& column);

struct TableDefinition {
    QString name;
    std::vector<ColumnDefinition> columns;
    std::vector<IndexDefinition> indexes;

    // Names are compared exactly. The find functions give null for an unknown name, the others an Error.
    const ColumnDefinition* findColumn(const QString& columnName) const;
    const IndexDefinition* findIndex(const QString& indexName) const;
    const ColumnDefinition& column(const QString& columnName) const;
    const IndexDefinition& index(const QString& indexName) const;

    /// The column that is alone in the primary index and holds whole numbers; null when the table has none.
    const ColumnDefinition* keyColumn() const;

    /// Whether an index refuses Null in this column.
    bool isRequired(const QString& columnName) const;

    /// The form in which a base file keeps its definitions.
    QString toJson() const;
    static TableDefinition fromJson(const QString& json);

    friend bool operator==(const TableDefinition&, const TableDefinition&) = default;
};

} // namespace engine
