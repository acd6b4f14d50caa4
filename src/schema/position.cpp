/*
 * Tracks the current row of each level and rebuilds a whole position from one row by climbing its
 * parent links. The levels run from 1, the archives, down to 5, the views, and both the member
 * lookup and the loops rely on that numbering.
 */
#include "schema/position.h"

#include "schema/base.h"

namespace {

/// The number of a row's parent; nothing when the row does not exist.
std::optional<int> parentOf(const Base& base, Niveau niveau, int key)
{
    // Tells two cases apart: a row with an empty link has parent 0, while a missing row gives
    // nothing and ends the climb.
    const auto link = [](const auto& row, auto member) {
        return row ? std::optional(std::optional<int>((*row).*member).value_or(0)) : std::nullopt;
    };
    switch (niveau) {
    case Niveau::Vue:
        return link(base.Table_Vues.find(key), &Vue::NO_REGISTRE);
    case Niveau::Registre:
        return link(base.Table_Registres.find(key), &Registre::NO_COLLECTION);
    case Niveau::Collection:
        return link(base.Table_Collections.find(key), &Collection::NO_COMMUNE);
    case Niveau::Commune:
        return link(base.Table_Communes.find(key), &Commune::NO_ARCHIVES);
    case Niveau::Archives:
        break;
    }
    return base.Table_Archives.contains(key) ? std::optional(0) : std::nullopt;
}

} // namespace

int& Position::operator[](Niveau niveau)
{
    static constexpr int Position::*members[] = {&Position::No_Archives_Courant, &Position::No_Commune_Courant,
                                                 &Position::No_Collection_Courant, &Position::No_Registre_Courant,
                                                 &Position::No_Vue_Courant};
    return this->*members[int(niveau) - 1];
}

void Position::moveTo(Niveau niveau, int key)
{
    // The new key is stored before the test. Choosing the same row again keeps the levels below,
    // but 0 clears them even when it was already 0.
    if (std::exchange((*this)[niveau], key) == key && key != 0)
        return;
    for (int below = int(niveau) + 1; below <= Nb_Onglets; ++below)
        (*this)[Niveau(below)] = 0;
}

Position Position_De(const Base& base, Niveau niveau, int key)
{
    Position position;
    for (int level = int(niveau); level >= 1; --level) {
        const auto parent = parentOf(base, Niveau(level), key);
        if (!parent)
            break;
        // Stores the row's number at its level and leaves the parent's in key: for view 40 of
        // register 7, 40 is stored and 7 is looked up next.
        position[Niveau(level)] = std::exchange(key, *parent);
    }
    return position;
}
