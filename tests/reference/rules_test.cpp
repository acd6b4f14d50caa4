/*
 * Exercises the checks, citation lookups and deletions of the reference tables directly, with no
 * window, on a base that already holds example rows. A check returns either nothing or a verdict
 * with a field and a text, which is flattened to one string so that long tables of cases compare
 * by equality. Deletions talk to the user, so the expected questions, inputs and messages are
 * queued on user before the call that raises them. Steps within a test build on the rows that
 * earlier steps left, so their order matters.
 */
#include "platform/text.h"
#include "reference/act_types.h"
#include "reference/authors.h"
#include "reference/general.h"
#include "reference/programs.h"
#include "reference/register_types.h"
#include "support/SessionTest.h"

namespace {

using namespace reference;

using ReferenceRules = ExampleTest;

// The letter is outside ASCII and takes two bytes in UTF-8, so a limit or a cut counted in bytes
// rather than characters would fail the cases below.
QString letters(int count)
{
    return {count, u'é'};
}

// An accepted row gives a null string, which QString holds equal to the "" expected for it.
QString said(const Verdict& verdict)
{
    return verdict ? verdict->field + ": " + verdict->text : QString();
}

// Each check stops at its first refusal, so a row with two faults shows which rule comes first:
// general information with a site of 51 letters and the address "a.b" is refused for the address,
// and for the site only once the address is empty.
TEST_F(ReferenceRules, ChecksGiveTheirFirstRefusalWithItsField)
{
    const auto author = [&](const Auteur& row) { return Auteur_Controle(session, row); };
    const auto mail = [&](const QString& address) { return author({0, "Zoé", address}); };
    const auto general = [&](const General& row) { return General_Controle(base(), row); };
    const auto act = [&](const TypeActe& row) { return Type_Acte_Controle(base(), row); };
    const auto registre = [&](const TypeRegistre& row) { return Type_Registre_Controle(base(), row); };
    const auto program = [&](const Logiciel& row) { return Logiciel_Controle(base(), row); };
    const QString wrongMail = "tMelAuteur: L'adresse de messagerie est incorrecte.";

    // Limits are tried at their edges: 35 letters pass as an author's name, and one trailing space
    // more is refused, so blanks count. An author's address needs a dot after an @, hence
    // "zoe.b@example" fails and "@ @." passes, while general information accepts "a@b". Key 0
    // stands for a new row. An act type may keep its own name (7, "DÉCÈS") but not take another's
    // (1), whereas author 1 may take the name of author 2.
    const std::pair<Verdict, QString> cases[] = {
        {author({0, "  "}), "tNomAuteur: Le nom de l'auteur est absent."},
        {author({0, letters(35), "a@b.c"}), ""},
        {author({0, letters(35) + " "}), "tNomAuteur: Le nom de l'auteur est trop long\n" + letters(35) + "..."},
        {author({0, "Zoé", letters(51), "", letters(51)}),
         "tAssociation: Le nom de l'association est trop long\n" + letters(50) + "..."},
        {mail(letters(51)), "tMelAuteur: L'adresse de messagerie de l'auteur est trop long\n" + letters(50) + "..."},
        {mail("zoe.example"), wrongMail},
        {mail("zoe.b@example"), wrongMail},
        {mail("@ @."), ""},
        {author({0, "VANISSE ", "a@b.c"}), "tNomAuteur: Ce nom d'auteur : \"VANISSE \" est déjà connu sous le n°2."},
        {author({1, "Vanisse", "a@b.c"}), ""},

        {general({""}), "tTitre: Le titre est absent."},
        {general({" ", "", "", "a@b"}), ""},
        {general({letters(41)}), "tTitre: Le titre est trop long\n" + letters(40) + "..."},
        {general({"T", letters(51)}), "tNom: Le nom est trop long\n" + letters(50) + "..."},
        {general({"T", "", "", letters(41)}), "tMel: L'adresse de messagerie est trop longue\n" + letters(40) + "..."},
        {general({"T", "", letters(51), "a.b"}), "tMel: L'adresse de messagerie n'est pas correcte."},
        {general({"T", "", letters(51), ""}), "tSite: Le nom du site est trop long\n" + letters(50) + "..."},

        {act({0, ""}), "tType: Le type d'acte est absent."},
        {act({0, letters(36)}), "tType: Le type d'acte est trop long\n" + letters(35) + "..."},
        {act({0, "Décès"}), "cbNature: La nature du type de l'acte n'est pas renseignée."},
        {act({.NO_TYPE_ACTE = 1, .TYPE_ACTE = "DÉCÈS", .NATURE = "A"}), "tType: Ce type d'acte existe déjà."},
        {act({.NO_TYPE_ACTE = 7, .TYPE_ACTE = "DÉCÈS", .NATURE = "A"}), ""},

        {registre({0, ""}), "tTypeRegistre: Le type de registre est absent."},
        {registre({0, letters(36)}), "tTypeRegistre: Le type de registre est trop long :\n\"" + letters(35) + "...\""},
        {registre({1, "autres"}), "tTypeRegistre: Ce type de registre existe déjà."},

        {program({0, ""}), "tLogiciel: Le nom du logiciel est absent."},
        {program({0, letters(26)}), "tLogiciel: Le nom du logiciel est trop long :\n\"" + letters(25) + "...\""},
        {program({0, "Thot", letters(26)}), "tLogiciel: Ce logiciel existe déjà."},
        {program({11, "Thot", letters(26)}),
         "tSociete: Le nom de la société est trop long :\n\"" + letters(25) + "...\""},
    };
    for (const auto& [verdict, expected] : cases)
        EXPECT_EQ(said(verdict), expected);
}

TEST_F(ReferenceRules, AnAuthorIsReportedInTheFirstTableThatNamesThem)
{
    const int author = add(Auteur{.NOM_AUTEUR = "Zoé"});
    add(Avancement{.NO_PERSONNE = 1, .NO_COMMUNE = 1});
    // NO_ADMIN does not count as a citation: the author is named there by the views and is still
    // reported as free.
    base().Table_Vues.all().update({assign(&Vue::NO_ADMIN, author)});
    EXPECT_EQ(Auteur_Citation(base(), author), std::nullopt);

    // From the last table to the first, so that each one hides those before it.
    const struct {
        const char *table, *column, *text;
    } uses[] = {
        {"Général", "NO_AUTEUR", "\"Générale\"."},
        {"Types d'actes", "NO_AUTEUR", "\"Types des actes\" pour l'acte : \"Naissances\"."},
        {"Types de registres", "NO_AUTEUR", "\"Types de registre\" pour le type : \"Naissances\"."},
        {"Logiciel", "NO_AUTEUR", "\"Logiciels\" pour le logiciel : \"Adeloch\"."},
        {"Avancement", "NO_PERSONNE", "\"Avancement\"."},
        {"Vues", "NO_AUTEUR", "\"Vues\" pour la collection : \"3E 146-1\" de la commune : Égliseneuve-près-Billom."},
        {"Registres", "NO_AUTEUR",
         "\"Registres\" de la collection : \"3E 146-1\" de la commune : Égliseneuve-près-Billom."},
        {"Collections", "NO_AUTEUR",
         "\"Collections\" de cote : \"3E 146-1\" pour la commune : Égliseneuve-près-Billom."},
        {"Communes", "NO_AUTEUR", "\"Communes\" pour : Égliseneuve-près-Billom."},
        {"Archives", "NO_AUTEUR", "\"Archives\" pour les Archives départementales de l'Ain."},
    };
    for (const auto& use : uses) {
        // The selection has no condition, so each row of the table now names the author; the
        // message describes just one of them.
        engine::Selection(base().database(), use.table).update({{use.column, author}});
        EXPECT_EQ(Auteur_Citation(base(), author), QString("Cet auteur est encore cité dans la table ") + use.text);
    }

    // Here the author is named by NO_AUTEUR instead of NO_PERSONNE, and either column leads to the
    // same message. Number 50 need not exist among the authors.
    add(Avancement{.NO_PERSONNE = 1, .NO_COMMUNE = 1, .NO_AUTEUR = 50});
    EXPECT_TRUE(toText(Auteur_Citation(base(), 50)).endsWith("\"Avancement\"."));
    // Views are looked at before Avancement, so this row takes over the message. Its register
    // leads to no collection or commune, and both are then called "inconnue" instead of making the
    // lookup fail.
    add(Vue{.NO_REGISTRE = 99, .NO_AUTEUR = 50});
    EXPECT_TRUE(toText(Auteur_Citation(base(), 50)).endsWith("\"inconnue\" de la commune : inconnue."));
}

TEST_F(ReferenceRules, AnotherAuthorTakesOverTheChangesButTheLastOneStays)
{
    // General information must not cite author 1, since a cited author cannot be deleted.
    base().Table_General.all().update({assign(&General::NO_AUTEUR, 2)});
    user.expectQuestion("Voulez-vous supprimer cet auteur ?", Answer::Yes);
    EXPECT_TRUE(Auteur_Suppression(session, 1));
    EXPECT_EQ(session.No_Auteur_Courant, 2);

    const int last = add(Auteur{.NOM_AUTEUR = "Zoé"});
    // Removed straight from the table, which asks nothing, so that Zoé is the only author left.
    // The refusal then comes as a message, without the usual question.
    base().Table_Auteurs.remove(2);
    user.expectMessage("au moins un auteur");
    EXPECT_FALSE(Auteur_Suppression(session, last));
}

TEST_F(ReferenceRules, AnActTypeIsKeptUnlessAValidSubstituteIsChosen)
{
    // The user's expectations are verified after each attempt, so that a prompt that never came is
    // noticed at its own step.
    const auto expectKept = [&](int type) {
        EXPECT_EQ(Type_Acte_Suppression(session, type), SortTypeActe::Garde);
        user.verify();
    };
    // Type 12 is the table linked to the type Naissances, so it is refused at once. Type 20 is
    // cited nowhere and needs a plain confirmation; type 9 is cited by views and leads to the
    // offer of a substitute.
    user.expectMessage("table associée pour le type : Naissances.\nIl faut commencer par supprimer ce type d'acte.");
    expectKept(12);
    user.expectQuestion("Voulez-vous supprimer ce type d'acte : Autres ?", Answer::No);
    expectKept(20);
    user.expectQuestion("dans la vue n°1 de la collection : 3E 146-1 de Égliseneuve-près-Billom\n", Answer::No);
    expectKept(9);

    // Natures compare with their case: "d" is no substitute for "D", so Plans has no candidate
    // even though this row exists.
    add(TypeActe{.TYPE_ACTE = "Minuscule", .NATURE = "d"});
    const int alone = add(TypeActe{.TYPE_ACTE = "Plans", .NATURE = "D"});
    add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = alone});
    user.expectQuestion("vue n°8", Answer::Yes);
    user.expectMessage("Aucun type d'acte de même nature existe.La suppression est donc impossible.");
    expectKept(alone);

    // No answer and an empty one both give up silently. The range is tested on the decimal value,
    // before it is cut to a whole number: 11,2 is refused although it would become 11.
    const std::pair<std::optional<QString>, QString> answers[] = {
        {std::nullopt, ""},
        {"", ""},
        {"un", "Le choix doit être numérique entre 1 et 11."},
        {"0,9", "Le choix doit être compris entre 1 et 11."},
        {"11,2", "Le choix doit être compris entre 1 et 11."},
    };
    for (const auto& [answer, refusal] : answers) {
        user.expectQuestion("le remplacer", Answer::Yes);
        user.expectInput("\"Baptêmes-Mariages-Sépultures\" (1 à 11)\n\t1. Adoptions\n\t2. Baptêmes\n", answer);
        if (!refusal.isEmpty())
            user.expectMessage(refusal);
        expectKept(9);
    }
    // None of the refused attempts moved a citation.
    EXPECT_EQ(Types_Actes_Citations(base()).value(9), 7);
}

TEST_F(ReferenceRules, ASubstitutionRedatesTheRangesAndChangesNothingElse)
{
    // A view of another type, which the substitution must leave alone, date included.
    const int other = add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 5});
    // A day later, so that a row dated by the substitution differs from one dated when it was
    // added.
    session.clock.stopAt(today.addDays(1));
    user.expectQuestion("le remplacer", Answer::Yes);
    // The answer is a rank in the proposed list, and its decimals are dropped: 2,5 picks the
    // second type, Baptêmes.
    user.expectInput("Par quel type", "2,5");
    user.expectMessage("7 substitutions de \"Baptêmes-Mariages-Sépultures\" par \"Baptêmes\" ont été effectuées");
    EXPECT_EQ(Type_Acte_Suppression(session, 9), SortTypeActe::Substitue);

    const Vue moved = base().Table_Vues.get(7);
    EXPECT_EQ(moved.NO_TYPE_ACTE, 2);
    EXPECT_EQ(moved.DATE_MAJ, DateTime(today.addDays(1)));
    EXPECT_EQ(moved.NO_AUTEUR, 2);
    EXPECT_EQ(moved.NO_ADMIN, std::nullopt);
    EXPECT_EQ(base().Table_Vues.get(other).DATE_MAJ, DateTime(today));
    // Substituting only moves the citations; deleting the type itself takes a second request.
    EXPECT_TRUE(base().Table_Types_Actes.contains(9));
}

// One has a wording of its own, 999 is the last count without a separator, and seven digits need
// two of them.
TEST(Citations, AreGroupedByThreeDigits)
{
    EXPECT_EQ(Citations_Libelle(1), "Une citation");
    EXPECT_EQ(Citations_Libelle(999), "999 citations");
    EXPECT_EQ(Citations_Libelle(1'234'567), "1 234 567 citations");
}

} // namespace
