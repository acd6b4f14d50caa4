#pragma once

#include "schema/session.h"

namespace reference {

inline constexpr int Aucune_Table = 0;

/// The act types in alphabetical order, with " [P]" after those that are offered for a new view range.
Entries Types_Actes_Liste(const Base& base);

/// What an act type can have as its table: none, then the types of nature Table.
Entries Tables_Liste(const Base& base);

/// How many view ranges name each act type. It costs one pass over all of them, however many types there are.
QHash<int, qint64> Types_Actes_Citations(const Base& base);
QString Citations_Libelle(qint64 nombre);

Verdict Type_Acte_Controle(const Base& base, const TypeActe& type);

enum class SortTypeActe { Garde, Substitue, Supprime };

/// Deletes a type that nothing names. For one that view ranges name, it offers instead to give them another type of
/// the same nature; the type itself then stays, until it is deleted in its turn.
SortTypeActe Type_Acte_Suppression(Session& session, int noTypeActe);

} // namespace reference
