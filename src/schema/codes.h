#pragma once

#include <QString>

namespace mCorbelune {

/// A code as typed, in capitals letter for letter, so that its check speaks of what the user typed: a ß stays one
/// letter, where QString::toUpper() would make it SS and the code one character longer.
QString Code_Majuscules(const QString& typed);

/// Two or three digits, or 2A or 2B.
bool Code_Departement_Valide(const QString& code);

/// Five characters: digits, but for the 2A or 2B that opens a Corsican code.
bool Code_Insee_Valide(const QString& code);

/// What the user is told of a code that the check above refuses: what is wrong with it. Null for a valid code.
const char* Code_Insee_Erreur(const QString& code);

/// What the user is told of a code that Code_Departement_Valide refuses.
inline constexpr char Code_Departement_Invalide[] =
    "Le code du département doit comporter deux ou trois chiffres, ou être 2A ou 2B.";

} // namespace mCorbelune
