/*
 * Finds the characters that an exchange file cannot hold and words the refusal. Designations()
 * decides which columns are checked at all. One text goes through Texte_Hors_Echange; a whole row
 * goes through Ligne_Hors_Echange, with a list of fields that Textes_Echange draws from the
 * mapping beforehand. Both yield a Hors_Echange, which is then made into a sentence or into a
 * refusal tied to a control.
 */
#include "schema/exchange_texts.h"

#include "platform/ansi.h"
#include "platform/text.h"

namespace mCorbelune {
namespace {

struct Designation {
    const engine::Column* colonne;
    const char* texte;
};

/// Every text that an export writes into an exchange file, from whichever table it comes.
const std::vector<Designation>& Designations()
{
    // Built once, at the first call. The entries keep addresses, so they rely on column()
    // returning objects that last as long as the program.
    static const std::vector<Designation> all{
        {&column(&Commune::CODE_INSEE), "le code INSEE de la commune"},
        {&column(&Commune::COMMUNE), "le nom de la commune"},
        {&column(&Archives::LIEN_ARCHIVE), "le début de l'adresse des vues des archives"},
        {&column(&Collection::COTE), "la cote de la collection"},
        {&column(&Collection::SUBDIVISION), "la subdivision de la collection"},
        {&column(&Collection::REFERENCE), "l'autre référence de la collection"},
        {&column(&Collection::NOTE), "la note de la collection"},
        {&column(&Collection::LIEN_ARCHIVE), "la suite de l'adresse des vues de la collection"},
        {&column(&Collection::FORMAT_NO_VUE), "le format du numéro de la vue de la collection"},
        {&column(&Auteur::NOM_AUTEUR), "le nom de l'auteur"},
        {&column(&Auteur::MEL_AUTEUR), "l'adresse électronique de l'auteur"},
        {&column(&TypeRegistre::TYPE_REGISTRE), "le type de registre"},
        {&column(&Registre::NOTE), "la note du registre"},
        {&column(&TypeActe::TYPE_ACTE), "le type d'acte"},
        {&column(&Vue::NATURE_VUE), "la nature des vues"},
        {&column(&Vue::NOTE), "la note des vues"},
        {&column(&Vue::ADRESSE_VUE), "le complément d'adresse des vues"},
    };
    return all;
}

/// `"Ł" (U+0141)`: the code tells a character that cannot be seen, such as an accent apart from its letter.
QString Caractere_Libelle(char32_t caractere)
{
    // The code is in hexadecimal, padded to four digits: 0x141 gives "141", then "0141". A
    // character beyond U+FFFF keeps its five or six digits.
    return compose("\"%1\" (U+%2)", QString::fromUcs4(&caractere, 1),
                   QString::number(caractere, 16).toUpper().rightJustified(4, u'0'));
}

} // namespace

const char* Designation_Echange(const engine::Column& colonne)
{
    for (const auto& [exchanged, texte] : Designations()) {
        // Compares the SQL text and not the address, so a copy of a column matches too. That text
        // must tell tables apart, since several of them have a NOTE with its own designation.
        if (exchanged->sql() == colonne.sql())
            return texte;
    }
    return nullptr;
}

std::optional<Hors_Echange> Texte_Hors_Echange(const engine::Column& colonne, QStringView texte)
{
    const char* designation = Designation_Echange(colonne);
    const auto missing = designation ? ansi::firstMissing(texte) : std::nullopt;
    if (!missing)
        return std::nullopt;
    return Hors_Echange{*missing, designation, &colonne};
}

std::vector<detail::Texte_Echange> detail::Textes_Echange(const engine::Mapping& mapping)
{
    std::vector<Texte_Echange> textes;
    // The list keeps pointers to the fields and columns of the mapping, which must therefore
    // outlive it. The template in the header holds one such list for each row type, so this search
    // is not repeated for every row.
    for (const engine::Field& field : mapping.fields()) {
        const engine::Column& colonne = mapping.columnAt(field.offset);
        if (const char* designation = Designation_Echange(colonne))
            textes.push_back({&field, &colonne, designation});
    }
    return textes;
}

std::optional<Hors_Echange> detail::Ligne_Hors_Echange(const std::vector<Texte_Echange>& textes, const void* row)
{
    for (const auto& [field, colonne, designation] : textes) {
        const engine::Value value = field->valueIn(row);
        // A value without text gives null here and is passed over.
        if (const QString* texte = value.text()) {
            if (const auto missing = ansi::firstMissing(*texte))
                return Hors_Echange{*missing, designation, colonne};
        }
    }
    return std::nullopt;
}

QString Hors_Echange_Message(const Hors_Echange& hors, const QString& enregistrement)
{
    QString sujet = hors.designation;
    if (!enregistrement.isEmpty())
        sujet += u' ' + enregistrement;
    // Designations start in lower case, and here one opens the sentence: "la cote de la
    // collection" becomes "La cote de la collection". Indexing needs a text that is not empty, as
    // each designation in the list is.
    sujet[0] = sujet[0].toUpper();
    return compose("%1 contient le caractère %2, que le fichier d'échange ne peut pas contenir.", sujet,
                   Caractere_Libelle(hors.caractere));
}

Refusal Hors_Echange_Refus(const Hors_Echange& hors, std::initializer_list<Champ_Saisi> champs, const QString& titre)
{
    Refusal refusal{Hors_Echange_Message(hors) + "\nRemplacez-le ou supprimez-le.", {}, titre};
    // If no entry of `champs` has the column at fault, the field stays as initialised and the
    // refusal names no control. If several had it, the last would win.
    for (const auto& [colonne, field] : champs) {
        if (colonne.sql() == hors.colonne->sql())
            refusal.field = field;
    }
    return refusal;
}

} // namespace mCorbelune
