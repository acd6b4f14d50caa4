#pragma once

#include "schema/base.h"

/// The steps of Base_Mise_Niveau. Each looks at the base itself, never at its version number, does only what the base
/// lacks, and returns whether it did anything (or on how many rows). They run on an unfinished schema, so they read
/// rows through only() and write them through assignments.
namespace upgrade {

// Act types, and the register types.
bool Types_Actes_Tables_Associees(Base& base);
bool Types_Actes_Remplacement(Base& base, QDate today);
/// Gives the view ranges the numbers of the replaced act types, and returns how many had no equivalent.
qint64 Vues_Renumerotation(Base& base);
int Types_Actes_Orthographe(Base& base);
bool Table_Baptemes_Orthographe(Base& base);
void Types_Actes_Rapprochement(Base& base, QDate today);
qint64 Types_Actes_Liens_Correction(Base& base, QDate today);
bool Type_Registre_Publications(Base& base, QDate today);
int Types_Registres_Pluriel(Base& base, QDate today);

// Archive services, communes and collections.
bool Logiciels_Creation(Base& base, QDate today);
bool Archives_Logiciels(Base& base);
/// How many archive services have a link; nothing when the base had the column already.
std::optional<qint64> Archives_Liens_Actifs(Base& base);
bool Archives_Corse_Du_Sud(Base& base, QDate today);
bool Communes_Complet(Base& base);
bool Communes_Avancement(Base& base);
bool Communes_Indexeurs(Base& base, QDate today);
bool Collections_Cote_Tri(Base& base);
bool Collections_Validation(Base& base);
bool Collections_Cote_Agrandissement(Base& base);

/// The author created with every base, to whom the corrections are credited.
inline constexpr int No_Premier_Auteur = 1;

// What the steps share. Columns and indexes get the definition that they have in a new base.

template <class Row>
const QString& tableName()
{
    return Row::mapping().definition().name;
}

template <class Row>
const engine::TableDefinition& stored(const Base& base)
{
    return base.database().table(tableName<Row>());
}

template <class Row, class Member>
const engine::ColumnDefinition& current(Member Row::*member)
{
    return Row::mapping().definition().column(column(member).name());
}

template <class Row, class Member>
bool has(const Base& base, Member Row::*member)
{
    return stored<Row>(base).findColumn(current(member).name) != nullptr;
}

/// Adds a column unless the table has it. Its rows hold Null there, or No.
template <class Row, class Member>
bool addColumn(Base& base, Member Row::*member)
{
    if (has(base, member))
        return false;
    base.database().addColumn(tableName<Row>(), current(member));
    return true;
}

/// The same, with a value for every row.
template <class Row, class Member>
bool addColumn(Base& base, Member Row::*member, const std::type_identity_t<Member>& value)
{
    if (!addColumn(base, member))
        return false;
    engine::Selection(base.database(), tableName<Row>()).update({assign(member, value)});
    return true;
}

/// Adds those of the columns that the table lacks: an earlier program may have stopped between two of them.
template <class... Members>
bool addColumns(Base& base, Members... members)
{
    bool added = false;
    ((added |= addColumn(base, members)), ...);
    return added;
}

template <class Row>
bool addIndex(Base& base, engine::Index<Row> index)
{
    if (stored<Row>(base).findIndex(index.name))
        return false;
    base.database().addIndex(tableName<Row>(), Row::mapping().definition().index(index.name));
    return true;
}

/// Makes an index anew, whatever columns and flags it had.
template <class Row>
void replaceIndex(Base& base, engine::Index<Row> index)
{
    if (stored<Row>(base).findIndex(index.name))
        base.database().dropIndex(tableName<Row>(), index.name);
    addIndex(base, index);
}

/// Gives a column of names its present size, and its index its present flags, unless it has that size already.
template <class Row>
bool resizeNames(Base& base, QString Row::*member, engine::Index<Row> index)
{
    const engine::ColumnDefinition& names = current(member);
    if (stored<Row>(base).column(names.name).size == names.size)
        return false;
    base.database().redefineColumn(tableName<Row>(), names);
    replaceIndex(base, index);
    return true;
}

} // namespace upgrade
