/*
 * Fills the act types, register types and software of a base with their starting rows. Each
 * function walks a fixed list and inserts its rows under the numbers written there, so those
 * numbers must still be free in the table. Every row takes the given day as both its creation and
 * its change date, and No_Auteur_Exemple as its author.
 */
#include "schema/base.h"
#include "schema/creation.h"

namespace mCreation {

void Initialisation_Types_Actes(Base& base, QDate today)
{
    // ACTE_CHERCHE follows from the number alone: 8, Sépultures, is marked and 9,
    // Baptêmes-Mariages-Sépultures, is not. A type placed among the first eight would shift the
    // mark. ActTypes::create marks the same eight types by their names.
    constexpr int LastSearched = 8;
    // The field table holds the number of another row of this list, the one for the tables of
    // those acts, or 0 for none: Naissances, 1, carries 12, Table des naissances. Each row of
    // nature T is named by exactly one row of nature A, so renumbering a T row means changing the
    // A row that points to it. The natures used, A, T and X, are codes of Natures_Vue.
    constexpr struct {
        int number;
        const char* name;
        const char* nature;
        int table;
    } types[] = {
        {1, "Naissances", "A", 12},
        {2, "Baptêmes", "A", 16},
        {3, "Adoptions", "A", 25},
        {4, "Publications de mariage", "A", 18},
        {5, "Mariages", "A", 13},
        {6, "Divorces", "A", 26},
        {7, "Décès", "A", 14},
        {8, "Sépultures", "A", 17},
        {9, "Baptêmes-Mariages-Sépultures", "A", 15},
        {10, "Naissances-Mariages-Décès", "A", 11},
        {11, "Table des NMD", "T", 0},
        {12, "Table des naissances", "T", 0},
        {13, "Table des mariages", "T", 0},
        {14, "Table des décès", "T", 0},
        {15, "Table des BMS", "T", 0},
        {16, "Table des baptêmes", "T", 0},
        {17, "Table des sépultures", "T", 0},
        {18, "Table des publications de mariages", "T", 0},
        {19, "Extraits d'actes", "X", 0},
        {20, "Autres", "X", 0},
        {21, "Baptêmes-Mariages", "A", 22},
        {22, "Table des baptêmes et mariages", "T", 0},
        {23, "Baptêmes-Sépultures", "A", 24},
        {24, "Table des baptêmes et sépultures", "T", 0},
        {25, "Table des adoptions", "T", 0},
        {26, "Table des divorces", "T", 0},
    };
    // Rows go in by number, so a link may name a row that comes later: 1 is inserted with its link
    // to 12 before 12 exists. The links are complete only once the loop has ended.
    for (const auto& type : types) {
        base.Table_Types_Actes.insert({.NO_TYPE_ACTE = type.number,
                                       .TYPE_ACTE = type.name,
                                       .REFERENCE = true,
                                       .ACTE_CHERCHE = type.number <= LastSearched,
                                       .NO_TABLE = type.table,
                                       .NATURE = type.nature,
                                       .NOTE = "",
                                       .ACTE_CREATION = true,
                                       .NO_AUTEUR = No_Auteur_Exemple,
                                       .DATE_CRE = today,
                                       .DATE_MAJ = today});
    }
}

void Initialisation_Types_Registres(Base& base, QDate today)
{
    // These numbers are independent of those of the act types, even where the names agree:
    // Mariages is 3 here and 5 there. A register type has neither a nature nor a link to a table
    // type.
    constexpr std::pair<int, const char*> types[] = {
        {1, "Naissances"},
        {2, "Baptêmes"},
        {3, "Mariages"},
        {4, "Décès"},
        {5, "Sépultures"},
        {6, "Baptêmes-Mariages-Sépultures"},
        {7, "Naissances-Mariages-Décès"},
        {8, "Table des BMS"},
        {9, "Table décennale"},
        {10, "Autres"},
        {11, "Publications de mariage"},
    };
    for (const auto& [number, name] : types) {
        base.Table_Types_Registres.insert({.NO_TYPE_REGISTRE = number,
                                           .TYPE_REGISTRE = name,
                                           .REFERENCE = true,
                                           .NOTE = "",
                                           .NO_AUTEUR = No_Auteur_Exemple,
                                           .DATE_CRE = today,
                                           .DATE_MAJ = today});
    }
}

void Initialisation_Logiciels(Base& base, QDate today)
{
    // The company may be an empty text, as in the first row; it is stored as it stands.
    constexpr struct {
        int number;
        const char* name;
        const char* company;
    } programs[] = {
        {1, "Adeloch", ""},
        {2, "Archinoë", "Arkothèque"},
        {3, "Arkhênum", "Archimaine"},
        {4, "Arkothèque", "Arkothèque"},
        {5, "Avenio", "Di'X sas"},
        {6, "Gaia", "CG 77"},
        {7, "Kerquery", "Evodia"},
        {8, "Ligéo Archives", "V-Technologies"},
        {9, "Mnesys", "Naoned Systèmes"},
        {10, "Pleade", "Progiciel libre"},
        {11, "Thot", "Sicem "},
    };
    // The number in the list becomes the key, so reordering the lines changes nothing as long as
    // each keeps its number.
    for (const auto& program : programs) {
        base.Table_Logiciel.insert({.NO_LOGICIEL = program.number,
                                    .LOGICIEL = program.name,
                                    .SOCIETE = program.company,
                                    .NOTE = "",
                                    .NO_AUTEUR = No_Auteur_Exemple,
                                    .DATE_CRE = today,
                                    .DATE_MAJ = today});
    }
}

} // namespace mCreation
