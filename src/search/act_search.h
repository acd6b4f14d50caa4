#pragma once

#include "platform/user.h"

class Base;
struct Vue;

/// Where an act should be: the view ranges of a commune that hold its type and its year.
namespace search {

/// The act that is sought, as the window holds it.
struct Criteres {
    std::optional<int> commune;
    std::optional<Entry> typeActe;
    QString annee;
    int mois = 0; ///< 1 to 12; 0 when it is not known
};

/// The cell of a result that holds the view to look around.
inline constexpr int Colonne_Vue = 4;

struct Resultat {
    /// One for each range found, under the key of its collection: shelf-mark, register, act type, views, view sought.
    GridRows lignes;
    /// How many there are or, with none, the level at which the search failed.
    QString bilan;
};

/// A search needs rows at all five levels.
Verdict Recherche_Conditions(const Base& base);

/// The act types that are offered in the search, by name.
Entries Types_Actes_Cherches(const Base& base);

/// "non connu" under 0, then the twelve months under their numbers.
Entries Mois_Recherche();

Verdict Criteres_Controle(const Criteres& criteres);

/// The view reached at the end of that month, were the views of the range spread evenly over its years, among which
/// `annee` must be.
int Vue_Estimation(const Vue& vue, int annee, int mois);

/// The criteria must have passed their check.
Resultat Recherche_Acte(const Base& base, const Criteres& criteres);

} // namespace search
