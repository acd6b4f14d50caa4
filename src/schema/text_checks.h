#pragma once

#include "platform/user.h"

#include <initializer_list>

namespace mCorbelune {

/// A typed text, with what is to be said when its column cannot take it.
struct TexteSaisi {
    QString texte;
    const char* field;
    int taille;
    const char* tropLong; ///< %1 stands for the part that fits
    const char* absent = nullptr; ///< null when the text may be empty
};

/// The refusal of the first text that is missing or too long.
Verdict Textes_Controle(std::initializer_list<TexteSaisi> textes, const QString& titre = {});

} // namespace mCorbelune
