#include "reference/rows.h"

#include "schema/summary.h"

namespace reference {

Lieu Lieu_De(const Base& base, Niveau niveau, int key)
{
    const Position position = Position_De(base, niveau, key);
    const auto name = [&](Niveau parent) {
        return position[parent] == 0 ? QString("inconnue") : Resume_Ligne(base, parent, position[parent]);
    };
    return {name(Niveau::Collection), name(Niveau::Commune)};
}

} // namespace reference
