#pragma once

#include "platform/user.h"
#include "schema/tables.h"

#include <initializer_list>
#include <vector>

// The texts that an exchange file carries. The file keeps the code page of text files, and a peer must read each of
// these texts as it is stored: entry refuses a character that the code page lacks in one of them, and an export stops
// at one that a base holds all the same (a converted base, another program). Other texts may hold any character.

namespace mCorbelune {

/// A character that an exchange file cannot hold, and the column whose text holds it.
struct Hors_Echange {
    char32_t caractere;
    const char* designation; ///< of the column, as the user knows it: "le nom de la commune"
    const engine::Column* colonne;
};

/// What the user calls a column that the exchange file carries; null for any other column.
const char* Designation_Echange(const engine::Column& colonne);

/// The first character of a text of this column that the exchange file cannot hold. Nothing for a column that the
/// file does not carry.
std::optional<Hors_Echange> Texte_Hors_Echange(const engine::Column& colonne, QStringView texte);

namespace detail {

struct Texte_Echange {
    const engine::Field* field;
    const engine::Column* colonne;
    const char* designation;
};

std::vector<Texte_Echange> Textes_Echange(const engine::Mapping& mapping);
std::optional<Hors_Echange> Ligne_Hors_Echange(const std::vector<Texte_Echange>& textes, const void* row);

} // namespace detail

/// The first such character among the texts of a row.
template <class Row>
std::optional<Hors_Echange> Ligne_Hors_Echange(const Row& row)
{
    static const std::vector<detail::Texte_Echange> textes = detail::Textes_Echange(Row::mapping());
    return detail::Ligne_Hors_Echange(textes, &row);
}

/// "Le nom de la commune "Saint-Łukasz" (97491) contient le caractère "Ł" (U+0141), que le fichier d'échange ne peut
/// pas contenir.": the record, when there is one, follows the designation of its column.
QString Hors_Echange_Message(const Hors_Echange& hors, const QString& enregistrement = {});

/// The column of a typed text, and the control that holds it.
struct Champ_Saisi {
    engine::Column colonne;
    const char* field;
};

Refusal Hors_Echange_Refus(const Hors_Echange& hors, std::initializer_list<Champ_Saisi> champs, const QString& titre);

/// Refuses a row about to be written when the exchange file could not carry one of its texts unchanged. The
/// refusal puts the focus on the control of that text, if `champs` names it.
template <class Row>
Verdict Echange_Controle(const Row& row, std::initializer_list<Champ_Saisi> champs, const QString& titre = {})
{
    if (const auto hors = Ligne_Hors_Echange(row))
        return Hors_Echange_Refus(*hors, champs, titre);
    return std::nullopt;
}

} // namespace mCorbelune
