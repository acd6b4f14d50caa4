/*
 * Puts faulty and sound values through the checks of the hierarchy on the example base, and
 * compares each verdict with what is expected. A verdict that holds something is a refusal, which
 * outcome() turns into one string that a table of cases can match by its beginning. The archives
 * and collection tables change one member of a row that passes, so that a refusal can only come
 * from that member. The check of a collection works on the typed texts, and may also speak to the
 * user of the session and change those texts by the answers.
 */
#include "hierarchy/archives.h"
#include "hierarchy/collection_check.h"
#include "hierarchy/communes.h"
#include "support/SessionTest.h"

namespace {

using namespace hierarchy;
using testing::StartsWith;
using HierarchyChecks = ExampleTest;

// A refusal that names no field gives a string starting with ": ", which CollectionFields relies
// on for its last case.
std::string outcome(const Verdict& verdict)
{
    return verdict ? (verdict->field + ": " + verdict->text).toStdString() : "passes";
}

// Two values sit on their limits, so that one step crosses them: 1700 to 1800 is a gap of 100
// years, refused from 1699, and 1500 views pass where 1501 do not.
SaisieCollection soundCollection()
{
    return {.cote = "3E 1", .anDebut = "1700", .anFin = "1800", .nbVues = "1500"};
}

TEST_F(HierarchyChecks, Archives)
{
    // An expected text that stops at the field, like "tArchiveCP", checks which field is refused
    // and leaves its message free. A name made of one space counts as absent.
    const std::tuple<std::optional<QString> Archives::*, QString, const char*> cases[] = {
        {&Archives::NOM_COURT, " ", "tArchiveNomCourt: Le nom court de ces archives est absent."},
        {&Archives::DEPARTEMENT, QString(41, u'é'), "tArchiveDepartement: Le nom du département est trop long"},
        {&Archives::CP, "630000", "tArchiveCP"},
        {&Archives::SITE_ARCHIVE, "www.ad.example", "tArchiveSite"},
        {&Archives::LIEN_ARCHIVE, "file:///tmp", "tArchiveLien"},
        {&Archives::SITE_ARCHIVE, "", "passes"},
    };
    for (const auto& [member, text, expected] : cases) {
        Archives row = base().Table_Archives.get(4);
        row.*member = text;
        EXPECT_THAT(outcome(Archives_Controle(base(), row)), StartsWith(expected));
    }

    add(Archives{.CODE = "63"}); // a double that is already stored does not stop other changes
    for (const auto& [code, passes] :
         {std::pair{"63", true}, {"2B", true}, {"971", true}, {"01", false}, {"6", false}, {"2C", false}}) {
        Archives row = base().Table_Archives.get(5);
        row.CODE = code;
        // An empty verdict means accepted, hence the negation. Only acceptance is compared here,
        // not the reason of a refusal.
        EXPECT_EQ(!Archives_Controle(base(), row), passes) << code;
    }
}

TEST_F(HierarchyChecks, Commune)
{
    // Each faulty code gets past the checks before its own: "02 01" has five characters and starts
    // with two digits, so it fails on its last three, " 01".
    const std::pair<const char*, const char*> cases[] = {
        {"2A004", "passes"},
        {"01001", "passes"},
        {"63146", "tCommuneInsee: Le code INSEE 63146 est déjà celui de la commune"},
        {"", "tCommuneInsee: Le code INSEE de cette commune est absent."},
        {"6314", "tCommuneInsee: Le code INSEE doit comporter cinq caractères, comme 63146 ou 2A004."},
        {"2C001", "tCommuneInsee: Le code INSEE doit commencer par deux chiffres, ou par 2A ou 2B en Corse."},
        {"A2001", "tCommuneInsee: Le code INSEE doit commencer par"},
        {"02 01", "tCommuneInsee: Le code INSEE doit finir par trois chiffres, comme 63146 ou 2A004."},
        {"2A0B4", "tCommuneInsee: Le code INSEE doit finir par"},
    };
    // The name is filled in so that the code alone decides.
    for (const auto& [code, expected] : cases)
        EXPECT_THAT(outcome(Commune_Controle(base(), {.COMMUNE = "Autre", .CODE_INSEE = code})), StartsWith(expected));
    // A stored commune is not its own double: its code passes here, while a new row with a code
    // already taken is refused.
    EXPECT_EQ(outcome(Commune_Controle(base(), base().Table_Communes.get(1))), "passes");
    EXPECT_THAT(outcome(Commune_Controle(base(), {.CODE_INSEE = "01001"})), StartsWith("tCommuneNom"));
}

TEST_F(HierarchyChecks, CollectionFields)
{
    using S = SaisieCollection;
    // The order of the checks shows in the final years. 40000 is told as not numeric, before any
    // range; 1500 is below the initial 1700 too, but is told by the range, whose lower end is
    // excluded; 1699 is within the range and so reaches the comparison with 1700. A shelf mark of
    // 26 letters is quoted with its first 25 and "...".
    const std::tuple<QString S::*, QString, const char*> cases[] = {
        {&S::cote, QString(25, u'E'), "passes"},
        {&S::cote, "--", "tCollectionSubdivision: La cote de cette collection est absente."},
        {&S::cote, QString(26, u'E'),
         "tCollectionCote: La cote de cette collection est trop longue :\nEEEEEEEEEEEEEEEEEEEEEEEEE..."},
        {&S::subdivision, QString(31, u'E'), "tCollectionSubdivision: Le nom de la subdivision"},
        {&S::reference, QString(21, u'E'), "tCollectionAutreReference: L'autre référence"},
        {&S::anDebut, "", "tCollectionAnDebut: L'année initiale de cette collection est absente."},
        {&S::anDebut, "1699", "tCollectionAnFin: L'écart entre les deux années"},
        {&S::anFin, "40000", "tCollectionAnFin: L'année finale de cette collection n'est pas numérique."},
        {&S::anFin, "1500", "tCollectionAnFin: L'année finale n'est pas comprise entre 1500 et 2016."},
        {&S::anFin, "1699", "tCollectionAnFin: L'année finale est inférieure"},
        {&S::nbVues, "0", "tCollectionNbVues: Le nombre de vues de cette collection doit être"},
        {&S::nbVues, "1501", "tCollectionNbVues: Le nombre de vues de cette collection est supérieur à 1500."},
        {&S::lien, "vue", "tCollectionLien: La suite de l'adresse"},
        {&S::lien, "?vue", "tCollectionLien: Le début de l'adresse étant non défini"},
        {&S::lien, "HTTPS://a.example", "passes"},
        {&S::formatNoVue, "00000000000",
         "tCollectionFormatNoVue: La définition du format du numéro de la vue est trop longue."},
        {&S::dateExport, "31/02/2016", "tCollectionDateExport"},
        {&S::dateExport, "01/01/0050", "tCollectionDateExport: La date d'exportation est inconnue."},
    };
    for (const auto& [member, text, expected] : cases) {
        // A fresh copy for each case, since the check may write into what it is given.
        S typed = soundCollection();
        typed.*member = text;
        EXPECT_THAT(outcome(Saisie_Controle_Collection(session, typed, {.lienArchives = ""})), StartsWith(expected));
    }
    // The same "?vue" as in the table, but the archives now give the start of the address: it is
    // still refused, for the opposite reason and without a field.
    S typed = soundCollection();
    typed.lien = "?vue";
    EXPECT_THAT(outcome(Saisie_Controle_Collection(session, typed, {.lienArchives = "https://a.example"})),
                StartsWith(": Le début de l'adresse étant défini"));
}

TEST_F(HierarchyChecks, CollectionFormat)
{
    SaisieCollection typed = soundCollection();
    // The format is judged as part of a direct link that holds [NO_VUE]. It is made of zeros, then
    // "+" and a constant no longer than the zeros: "0000+12" has 2 digits for 4 zeros, "00+123"
    // has 3 for 2.
    typed.accesDirect = true;
    typed.lien = "/[NO_VUE]";
    const std::pair<QString, QString> cases[] = {
        {"0000+12", ""},
        {"0+0", ""},
        {"00+123", "La constante : \"123\" est plus longue que le format avec 2 zéros."},
        {"00++", "deux caractères \"+\""},
        {"1+", "un caractère : \"1\" inconnu"},
        {"00+a", "non numérique après"},
    };
    for (const auto& [format, fault] : cases) {
        typed.formatNoVue = format;
        // These faults reach the user as messages during the check, so they must be expected
        // before the call.
        if (!fault.isEmpty())
            user.expectMessage(fault);
        EXPECT_EQ(!Saisie_Controle_Collection(session, typed, {}), fault.isEmpty()) << format;
    }

    // A missing format can be mended on the spot: the Yes writes "0" into `typed`, and the check
    // then passes.
    typed.formatNoVue = "";
    user.expectMessage("le format du numéro de la vue n'est pas défini");
    user.expectQuestion("Voulez-vous le forcer à zéro ?", Answer::Yes);
    EXPECT_FALSE(Saisie_Controle_Collection(session, typed, {}));
    EXPECT_EQ(typed.formatNoVue, "0");

    // `typed` still holds the "0" forced above. Without [NO_VUE] in the link that format serves
    // nothing, so the second Yes empties it.
    typed.lien = "/accueil";
    user.expectQuestion("Voulez-vous continuer sans cette définition ?", Answer::Yes);
    user.expectQuestion("Voulez-vous annuler ce format ?", Answer::Yes);
    EXPECT_FALSE(Saisie_Controle_Collection(session, typed, {}));
    EXPECT_EQ(typed.formatNoVue, "");
}

} // namespace
