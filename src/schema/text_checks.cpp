/*
 * Checks typed texts in the order given and stops at the first one to refuse.
 */
#include "schema/text_checks.h"

#include "platform/text.h"

Verdict mCorbelune::Textes_Controle(std::initializer_list<TexteSaisi> textes, const QString& titre)
{
    for (const auto& [texte, field, taille, tropLong, absent] : textes) {
        // Blanks alone count as missing, but the length below includes them.
        if (absent && texte.trimmed().isEmpty())
            return Refusal{absent, field, titre};
        if (texte.size() > taille)
            return Refusal{compose(tropLong, texte.left(taille)), field, titre};
    }
    // No refusal: every text can be stored.
    return std::nullopt;
}
