/*
 * Turns stored keys and codes into the words shown to the user, and loads the lists of choices.
 * The label functions always return a text: a missing key, a missing row or an empty name gives a
 * French word for "unknown", so callers need no check of their own. The lists pair the key of each
 * row with its name, through entriesOf.
 */
#include "schema/labels.h"

#include "schema/base.h"
#include "schema/entries.h"

#include <algorithm>

namespace mCorbelune {
namespace {

template <class Row>
QString label(const engine::Table<Row>& table, std::optional<int> key, QString Row::*name, const char* unknown)
{
    const std::optional<Row> row = table.find(key);
    return row && !((*row).*name).isEmpty() ? (*row).*name : QString(unknown);
}

} // namespace

std::optional<int> Nature_Position(const std::optional<QString>& code)
{
    // An absent code takes the same way out as one that is not in the table: both give end(),
    // hence no position.
    const auto found = code ? std::ranges::find(Natures_Vue, QStringView(*code), &Nature::code) : Natures_Vue.end();
    return found == Natures_Vue.end() ? std::nullopt : std::optional(int(found - Natures_Vue.begin()));
}

QString Nature_Libelle(const std::optional<QString>& code)
{
    // Lists ask for it at every view: each name is made once, and shared.
    static const std::array<QString, Natures_Vue.size() + 1> names = [] {
        // One entry longer than Natures_Vue: the last is kept for codes without a position.
        std::array<QString, Natures_Vue.size() + 1> made;
        std::ranges::transform(Natures_Vue, made.begin(),
                               [](const Nature& nature) { return nature.libelle.toString(); });
        made.back() = "inconnue";
        return made;
    }();
    // Without a position the index is Natures_Vue.size(), which is that last entry, "inconnue".
    return names[Nature_Position(code).value_or(Natures_Vue.size())];
}

QString Type_Registre_Libelle(const Base& base, std::optional<int> noTypeRegistre)
{
    return label(base.Table_Types_Registres, noTypeRegistre, &TypeRegistre::TYPE_REGISTRE, "inconnu");
}

QString Type_Acte_Libelle(const Base& base, std::optional<int> noTypeActe)
{
    return label(base.Table_Types_Actes, noTypeActe, &TypeActe::TYPE_ACTE, "inconnu");
}

QString Auteur_Nom(const Base& base, std::optional<int> noAuteur)
{
    return label(base.Table_Auteurs, noAuteur, &Auteur::NOM_AUTEUR, "non connu");
}

Entries Types_Registres_Chargement(const Base& base)
{
    // Passing a member as the text, rather than a function, makes entriesOf read the key and the
    // name alone instead of whole rows.
    return entriesOf(base.Table_Types_Registres.all(), &TypeRegistre::NO_TYPE_REGISTRE, &TypeRegistre::TYPE_REGISTRE);
}

Entries Types_Actes_Tous(const Base& base)
{
    return entriesOf(base.Table_Types_Actes.all(), &TypeActe::NO_TYPE_ACTE, &TypeActe::TYPE_ACTE);
}

Entries Types_Actes_Creation(const Base& base)
{
    return entriesOf(base.Table_Types_Actes.where(column(&TypeActe::ACTE_CREATION) == true), &TypeActe::NO_TYPE_ACTE,
                     &TypeActe::TYPE_ACTE);
}

Entries Logiciels_Chargement(const Base& base)
{
    return entriesOf(base.Table_Logiciel.all(), &Logiciel::NO_LOGICIEL, &Logiciel::LOGICIEL);
}

Entries Auteurs_Chargement(const Base& base)
{
    // This list is read through the index IDX_AUTEUR_NOM, so its order is that of the index, where
    // the other full lists take the order of all().
    return entriesOf(base.Table_Auteurs.walk(IDX_AUTEUR_NOM), &Auteur::NO_AUTEUR, &Auteur::NOM_AUTEUR);
}

} // namespace mCorbelune
