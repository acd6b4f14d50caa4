/*
 * Answers questions about a table's columns and indexes, and turns its definition into JSON text
 * and back. Lookups share one search by exact name, which gives null or, through column() and
 * index(), an Error. The key column and the required columns are worked out from the indexes at
 * each call, so they cannot fall out of step with them. The same JSON serves the definitions
 * stored in a base and those that a child process sends while a Jet file is read.
 */
#include "engine/definition.h"

#include "platform/error.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace engine {
namespace {

/// In the order of ColumnType. Base files hold these words.
QStringList typeNames()
{
    // The position of a word is the number of its type: "long" is at 2, as is ColumnType::Long.
    // toJson() goes from number to word and fromJson() back, so a type added in the middle of one
    // list must be added at the same place in the other.
    return {"yesno", "integer", "long", "date", "text", "memo"};
}

template <class Item>
const Item* findNamed(const std::vector<Item>& items, const QString& name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    // The pointer leads into the vector itself, so it holds only until items are added or removed.
    return found == items.end() ? nullptr : &*found;
}

} // namespace

Error missingTableError(const QString& table)
{
    return {Error::NoSuchItem, compose("La table \"%1\" n'existe pas dans la base.", table)};
}

Error missingColumnError(const QString& table, const QString& column)
{
    return {Error::NoSuchItem, compose("Le champ \"%1\" n'existe pas dans la table \"%2\".", column, table)};
}

const ColumnDefinition* TableDefinition::findColumn(const QString& columnName) const
{
    return findNamed(columns, columnName);
}

const IndexDefinition* TableDefinition::findIndex(const QString& indexName) const
{
    return findNamed(indexes, indexName);
}

const ColumnDefinition& TableDefinition::column(const QString& columnName) const
{
    if (const auto* found = findColumn(columnName))
        return *found;
    throw missingColumnError(name, columnName);
}

const IndexDefinition& TableDefinition::index(const QString& indexName) const
{
    if (const auto* found = findIndex(indexName))
        return *found;
    throw Error(Error::NoSuchItem, compose("L'index \"%1\" n'existe pas dans la table \"%2\".", indexName, name));
}

const ColumnDefinition* TableDefinition::keyColumn() const
{
    const auto primary = std::ranges::find_if(indexes, &IndexDefinition::primary);
    // A key of several columns cannot be the row id: a primary index on "Id" alone may give a key
    // column, one on "Id" and "Ligne" gives null.
    if (primary == indexes.end() || primary->columns.size() != 1)
        return nullptr;
    const ColumnDefinition& key = column(primary->columns.front());
    // A date is stored as INTEGER too, but does not count as a key column here, nor does a YesNo.
    return key.type == ColumnType::Integer || key.type == ColumnType::Long ? &key : nullptr;
}

bool TableDefinition::isRequired(const QString& columnName) const
{
    // Every column of a primary or required index refuses Null, even when the index has several.
    // Being unique alone does not make a column required.
    return std::ranges::any_of(indexes, [&](const IndexDefinition& index) {
        return (index.primary || index.required) && index.columns.contains(columnName);
    });
}

QString TableDefinition::toJson() const
{
    QJsonArray columnList, indexList;
    for (const ColumnDefinition& c : columns) {
        columnList.append(QJsonObject{
            {"name", c.name}, {"type", typeNames()[int(c.type)]}, {"size", c.size}, {"allowsEmpty", c.allowsEmpty}});
    }
    for (const IndexDefinition& i : indexes) {
        indexList.append(QJsonObject{{"name", i.name},
                                     {"columns", QJsonArray::fromStringList(i.columns)},
                                     {"primary", i.primary},
                                     {"required", i.required},
                                     {"unique", i.unique}});
    }
    const QJsonObject table{{"name", name}, {"columns", columnList}, {"indexes", indexList}};
    return QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
}

TableDefinition TableDefinition::fromJson(const QString& json)
{
    const auto damaged = [] { return Error(Error::NotABase, "La description d'une table est détériorée."); };
    // Text that is not JSON gives an empty document, which has no columns and so ends at the last
    // check below.
    const QJsonDocument stored = QJsonDocument::fromJson(json.toUtf8());
    const QStringList types = typeNames();

    TableDefinition table{stored["name"].toString()};
    for (const QJsonValue c : stored["columns"].toArray()) {
        // An unknown word gives -1, which must not become a ColumnType.
        const qsizetype type = types.indexOf(c["type"].toString());
        if (type < 0)
            throw damaged();
        table.columns.push_back({c["name"].toString(), ColumnType(type), c["size"].toInt(), c["allowsEmpty"].toBool()});
    }
    for (const QJsonValue i : stored["indexes"].toArray()) {
        // A missing flag reads as false and a missing list as empty. Whether the columns named
        // here exist is not checked; column() throws when one is looked up in vain.
        table.indexes.push_back({i["name"].toString(), i["columns"].toVariant().toStringList(), i["primary"].toBool(),
                                 i["required"].toBool(), i["unique"].toBool()});
    }
    if (table.columns.empty())
        throw damaged();
    return table;
}

} // namespace engine
