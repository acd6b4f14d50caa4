#pragma once

class Base;

/// The five levels of a base, numbered as their tabs.
enum class Niveau { Archives = 1, Commune, Collection, Registre, Vue };

inline constexpr int Nb_Onglets = 5;

/// Where the main window stands: the current row of each level, 0 for none.
struct Position {
    int No_Archives_Courant = 0;
    int No_Commune_Courant = 0;
    int No_Collection_Courant = 0;
    int No_Registre_Courant = 0;
    int No_Vue_Courant = 0;

    int& operator[](Niveau niveau);
    int operator[](Niveau niveau) const { return const_cast<Position&>(*this)[niveau]; }

    /// Makes a row current, and forgets the levels below when it is another row.
    void moveTo(Niveau niveau, int key);

    friend bool operator==(const Position&, const Position&) = default;
};

/// The position of a row with all its parents. The walk upward ends, on 0, at the first row that is missing.
Position Position_De(const Base& base, Niveau niveau, int key);
