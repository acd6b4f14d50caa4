#pragma once

#include <vector>

class Base;

/// The numbers that the act types with the standard names bear in this base; 0 for one that it lacks.
struct Types_Actes_Standard {
    int No_Type_Acte_Naissances = 0;
    int No_Type_Acte_Baptemes = 0;
    int No_Type_Acte_Mariages = 0;
    int No_Type_Acte_Deces = 0;
    int No_Type_Acte_Sepultures = 0;
};

/// What the program knows of the act types from their names.
struct Types_Actes : Types_Actes_Standard {
    // The types whose name holds a keyword of the family, by number. A type can be in several.
    std::vector<int> Groupe_Naissances;
    std::vector<int> Groupe_Mariages;
    std::vector<int> Groupe_Deces;
};

/// Reads them afresh. The table is small, so callers keep no copy that could go stale.
Types_Actes Types_Actes_Chargement(const Base& base);
