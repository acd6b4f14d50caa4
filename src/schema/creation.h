#pragma once

#include <QDate>
#include <QString>

class Base;

/// The making of a base. Every row written here is dated `today`.
namespace mCreation {

/// Builds a complete base beside `chemin`, then puts it there. After a failure whatever was there is intact, but for
/// an Error::Unsynced, which comes once the new base is in place (see inPlace()).
void Base_Construction(const QString& chemin, const QString& motDePasse, QDate today, bool avecExemple);

/// The eleven tables with the rows that every base holds: the general row, author 1 and the reference rows.
void Creation_Tables(Base& base, QDate today);

// The two tables that an older base may lack.
void Creation_Table_Avancement(Base& base);
void Creation_Table_Logiciel(Base& base, QDate today);

// The reference rows, into empty tables. Their numbers are fixed: the upgrade relies on them.
void Initialisation_Types_Actes(Base& base, QDate today);
void Initialisation_Types_Registres(Base& base, QDate today);
void Initialisation_Logiciels(Base& base, QDate today);

/// One branch, from an archive service to its view ranges, into a base that has just been created.
void Exemple_Creation(Base& base, QDate today);

/// An act type and its table type, under their present names and those that an older base may hold.
struct Type_Acte_Noms {
    QString Nom;
    QString Nom_Table; ///< empty for a type without a table
    QString Ancien_Nom;
    QString Ancien_Nom_Table;
    bool Reference = true; ///< the REFERENCE that both must end with
};

/// Leaves the base with one row for each of the two present names: it renames the old row, merges it (view ranges
/// included) into the new one when both exist, or creates the row when neither does.
void Type_Acte_Mise_A_Jour(Base& base, const Type_Acte_Noms& noms, QDate today);

/// The NO_TABLE that Type_Acte_Mise_A_Jour gives a type without a table. The upgrade then turns it into 0.
inline constexpr int Sans_Table = -1;

/// The author of the example. The reference rows bear that number even in a base that has no such author.
inline constexpr int No_Auteur_Exemple = 2;

} // namespace mCreation
