#pragma once

#include "schema/session.h"

/// The three upper levels of a base: archive services, communes and collections.
namespace hierarchy {

/// A typed text, with what is to be said when its column cannot take it.
struct TexteSaisi {
    QString texte;
    const char* field;
    int taille;
    const char* tropLong; ///< followed by the part that fits
    const char* absent = nullptr; ///< null when the text may be empty
};

/// The refusal of the first text that is missing or too long.
Verdict Textes_Controle(std::initializer_list<TexteSaisi> textes, const QString& titre);

/// Refuses to delete a row that has rows below it, or else asks. Returns whether it may go.
/// `restants` words the count of those rows: one, then several.
bool Suppression_Accord(Session& session, Niveau niveau, int key, const QString& objet, const QStringList& restants);

} // namespace hierarchy
