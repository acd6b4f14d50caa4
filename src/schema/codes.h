#pragma once

#include <QString>

namespace mCorbelune {

/// Two or three digits, or 2A or 2B.
bool Code_Departement_Valide(const QString& code);

/// Five characters: digits, but for the 2A or 2B that opens a Corsican code.
bool Code_Insee_Valide(const QString& code);

/// What the user is told of a code that the checks above refuse.
inline constexpr char Code_Departement_Invalide[] =
    "Le code du département doit comporter deux ou trois chiffres, ou être 2A ou 2B.";
inline constexpr char Code_Insee_Invalide[] = "Le code INSEE doit comporter cinq caractères, comme 63146 ou 2A004.";

} // namespace mCorbelune
