/*
 * Gives the entry controls a text with a character that the exchange file cannot hold, then checks
 * which field is refused and in what words. Rows and entries are built to pass as they stand and
 * get one changed text, so a refusal can only come from that text. Each case pairs a verdict with
 * the start of its message, or with nothing where the text is not exchanged. The verdicts are
 * computed while the table of cases is built, and a loop then compares them.
 */
#include "hierarchy/archives.h"
#include "hierarchy/collection_check.h"
#include "hierarchy/communes.h"
#include "reference/act_types.h"
#include "reference/authors.h"
#include "reference/general.h"
#include "reference/programs.h"
#include "reference/register_types.h"
#include "support/SessionTest.h"
#include "views/ranges.h"
#include "views/registers.h"

namespace {

using ExchangedTexts = ExampleTest;

/// A row of the base with one text changed.
template <class Row, class Member>
Row with(Row row, Member Row::*member, const QString& text)
{
    // The row was taken by value, so the caller's own stays unchanged for the next case. Member is
    // deduced, which admits any column that a QString can be assigned to.
    row.*member = text;
    return row;
}

TEST_F(ExchangedTexts, EveryEntryRefusesWhatTheExchangeFileCannotHoldAndOnlyThere)
{
    // Both helpers below depend on this position and this collection: one reads row 1 back at each
    // call, the other checks a range under the position. They must be ready before the cases are
    // built.
    session.position = {4, 1, 1, 1, 1};
    base().Table_Collections.all().update({assign(&Collection::ACCES_VUE, true),
                                           assign(&Collection::LIEN_ARCHIVE, "/v/[ADR_VUE]"),
                                           assign(&Collection::FORMAT_NO_VUE, std::nullopt)});
    // Only the "Ł" is at fault. Accents such as those of "Zoé" and "Rôles" pass, as the accepted
    // cases show.
    const QString typed = "Łukasz";
    const Archives archives = base().Table_Archives.get(4);
    const Commune commune = base().Table_Communes.get(1);
    const Auteur author{.NOM_AUTEUR = "Zoé", .MEL_AUTEUR = "zoe@a.example"};
    const TypeActe act{.TYPE_ACTE = "Tables", .NATURE = "T"};
    const TypeRegistre registerType{.TYPE_REGISTRE = "Rôles"};
    // These pass as they stand: the typed text alone can be refused.
    const auto collection = [&](QString hierarchy::SaisieCollection::*member) {
        const Collection stored = base().Table_Collections.get(1);
        auto saisie = hierarchy::SaisieCollection::of(stored);
        // With nullptr no field is changed. That case must be accepted, or the refusals of the
        // other fields would prove nothing.
        if (member)
            saisie.*member = typed;
        return hierarchy::Saisie_Controle_Collection(session, saisie,
                                                     {.lienArchives = "https://ad.example", .stockee = stored});
    };
    const auto range = [&](QString views::SaisieVue::*member) {
        views::SaisieVue saisie{.typeActe = 1,
                                .nature = "A",
                                .anDebut = "1650",
                                .vueInitiale = "1",
                                .vueFinale = "2",
                                .adresse = "12",
                                .adresseVisible = true};
        // As above, nullptr leaves the range whole, to show that it passes without the typed text.
        if (member)
            saisie.*member = typed;
        return views::Vue_Controle(session, saisie);
    };
    using namespace reference;

    const std::pair<Verdict, QString> cases[] = {
        {hierarchy::Archives_Controle(base(), with(archives, &Archives::LIEN_ARCHIVE, "https://" + typed)),
         "tArchiveLien: Le début de l'adresse des vues des archives"},
        {hierarchy::Commune_Controle(base(), with(commune, &Commune::COMMUNE, "Saint-" + typed)),
         "tCommuneNom: Le nom de la commune"},
        {collection(&hierarchy::SaisieCollection::cote), "tCollectionCote: La cote de la collection"},
        {collection(&hierarchy::SaisieCollection::subdivision),
         "tCollectionSubdivision: La subdivision de la collection"},
        {collection(&hierarchy::SaisieCollection::reference),
         "tCollectionAutreReference: L'autre référence de la collection"},
        {collection(&hierarchy::SaisieCollection::note), "tCollectionNote: La note de la collection"},
        {collection(&hierarchy::SaisieCollection::lien),
         "tCollectionLien: La suite de l'adresse des vues de la collection"},
        {collection(&hierarchy::SaisieCollection::formatNoVue),
         "tCollectionFormatNoVue: Le format du numéro de la vue de la collection"},
        {views::Registre_Controle(session, 1, {.typeRegistre = 1, .anDebut = "1650", .note = typed}),
         "tRegistreNote: La note du registre"},
        {range(&views::SaisieVue::note), "tVueNote: La note des vues"},
        {range(&views::SaisieVue::adresse), "tVueAdresse: Le complément d'adresse des vues"},
        {Auteur_Controle(session, with(author, &Auteur::NOM_AUTEUR, typed)), "tNomAuteur: Le nom de l'auteur"},
        {Auteur_Controle(session, with(author, &Auteur::MEL_AUTEUR, typed + "@a.example")),
         "tMelAuteur: L'adresse électronique de l'auteur"},
        {Type_Acte_Controle(base(), with(act, &TypeActe::TYPE_ACTE, typed)), "tType: Le type d'acte"},
        {Type_Registre_Controle(base(), with(registerType, &TypeRegistre::TYPE_REGISTRE, typed)),
         "tTypeRegistre: Le type de registre"},

        {collection(nullptr), ""},
        {range(nullptr), ""},
        // No exchange file carries these.
        {hierarchy::Archives_Controle(base(), with(archives, &Archives::NOM_COURT, typed)), ""},
        {hierarchy::Commune_Controle(base(), with(commune, &Commune::NOTE, typed)), ""},
        {Auteur_Controle(session, with(author, &Auteur::ASSOCIATION, typed)), ""},
        {Type_Acte_Controle(base(), with(act, &TypeActe::NOTE, typed)), ""},
        {Type_Registre_Controle(base(), with(registerType, &TypeRegistre::NOTE, typed)), ""},
        {Logiciel_Controle(base(), {.LOGICIEL = typed}), ""},
        {General_Controle(base(), {.TITRE = typed}), ""},
    };
    for (const auto& [verdict, expected] : cases) {
        // An accepted entry has no verdict to read, so it becomes an empty string. A refusal
        // becomes the field, a colon and the message, the form used in the table.
        const QString said = verdict ? verdict->field + ": " + verdict->text : QString();
        // Refusals share the end of their message, which is added here, so the table gives only
        // the part that varies.
        if (expected.isEmpty())
            EXPECT_EQ(said, "");
        else
            EXPECT_EQ(said,
                      expected
                          + " contient le caractère \"Ł\" (U+0141), que le fichier d'échange ne peut pas "
                            "contenir.\nRemplacez-le ou supprimez-le.");
    }
    // The loop compares field and text but not the title. The verdict is read without a test
    // because the same commune has just been refused above.
    EXPECT_EQ(hierarchy::Commune_Controle(base(), with(commune, &Commune::COMMUNE, "Saint-Łukasz"))->title,
              "Contrôle de la commune");

    // A character beyond the first 65,536 is named whole; an accent typed apart from its letter, by its code.
    const auto said = [&](const QString& name) {
        // Keeps what precedes the first comma, that is the label, the character and its code. The
        // name passed must be one that is refused, since the verdict is dereferenced untested.
        return hierarchy::Commune_Controle(base(), with(commune, &Commune::COMMUNE, name))->text.section(',', 0, 0);
    };
    // QString holds this character as two units, D834 and DD1E. The message must join them into
    // one character and one code.
    EXPECT_EQ(said("Clef 𝄞"), "Le nom de la commune contient le caractère \"𝄞\" (U+1D11E)");
    // The "e" and its accent are two characters here, and only the second is refused, although the
    // pair looks like an "é" that would pass.
    EXPECT_EQ(said("Ande\u0301"), "Le nom de la commune contient le caractère \"\u0301\" (U+0301)");
}

} // namespace
