#pragma once

#include "platform/entries.h"

#include <array>
#include <optional>

class Base;

namespace mCorbelune {

struct Nature {
    QStringView code;
    QStringView libelle;
    QStringView description;
};

/// What a view can show. Windows offer the natures in this order.
inline constexpr std::array<Nature, 7> Natures_Vue{{
    {u"A", u"Acte", u"Vue contenant des actes"},
    {u"T", u"Table", u"Vue contenant des tables"},
    {u"D", u"Document", u"Vue contenant des documents divers"},
    {u"C", u"Couverture", u"Vue contenant une page de couverture"},
    {u"R", u"Technique", u"Vue technique"},
    {u"X", u"Autre", u"Vue avec d'autres informations"},
    {u"V", u"Vide", u"Vue vide"},
}};

/// The place of a code in Natures_Vue, if it has one.
std::optional<int> Nature_Position(const std::optional<QString>& code);

// The name that goes with a code or a number: "inconnue", "inconnu" or "non connu" when nothing bears it.
QString Nature_Libelle(const std::optional<QString>& code);
QString Type_Registre_Libelle(const Base& base, std::optional<int> noTypeRegistre);
QString Type_Acte_Libelle(const Base& base, std::optional<int> noTypeActe);
QString Auteur_Nom(const Base& base, std::optional<int> noAuteur);

// What the lists of the windows offer: by number, except the authors, by name.
Entries Types_Registres_Chargement(const Base& base);
Entries Types_Actes_Tous(const Base& base);
Entries Types_Actes_Creation(const Base& base);
Entries Logiciels_Chargement(const Base& base);
Entries Auteurs_Chargement(const Base& base);

} // namespace mCorbelune
