#include "reference/rows.h"

#include "platform/text.h"
#include "schema/summary.h"

namespace reference {

Verdict Longueur_Controle(const std::optional<QString>& texte, int taille, const char* field, const char* tropLong)
{
    if (texte && texte->size() > taille)
        return Refusal{compose(tropLong, texte->left(taille)), field};
    return std::nullopt;
}

Verdict Nom_Controle(const QString& nom, int taille, const RefusNom& refus)
{
    if (nom.trimmed().isEmpty())
        return Refusal{refus.absent, refus.field};
    return Longueur_Controle(nom, taille, refus.field, refus.tropLong);
}

Lieu Lieu_De(const Base& base, Niveau niveau, int key)
{
    const Position position = Position_De(base, niveau, key);
    const auto name = [&](Niveau parent) {
        return position[parent] == 0 ? QString("inconnue") : Resume_Ligne(base, parent, position[parent]);
    };
    return {name(Niveau::Collection), name(Niveau::Commune)};
}

} // namespace reference
