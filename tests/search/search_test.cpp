/*
 * Checks the search for an act and the opening of its view at three levels: the estimate of a view
 * number as plain arithmetic, the search and view functions called on the example base, and the
 * dialog driven through its controls. The base tests add ranges of views to one register, search
 * by type and year, and compare the rows and the closing sentence. Questions and messages are
 * queued before the call that raises them, and an accepted address is read back from user.opened.
 */
#include "search/act_search.h"
#include "search/found_view.h"
#include "support/MainWindowTest.h"

namespace {

constexpr int Naissances = 1, Adoptions = 3, Publications = 4, Mariages = 5, Deces = 7, Sepultures = 8, Nmd = 10,
              TableDesDeces = 14;

TEST(ViewEstimate, IsProportionalAndStaysWithinItsRange)
{
    // The expected numbers fit the share of the months elapsed, the month sought included. July
    // 1850 is month 7 of 120, so 100 views give 5.83, hence view 6; March 1794 is month 15 of 24,
    // so 60 views give 37.5, and 200 + 37.5 becomes 238. January 1801 gives 2 * 13 / 120 = 0.22,
    // yet the answer may not fall below the first view, 1.
    constexpr struct {
        int firstView, lastView, firstYear, lastYear, year, month, expected;
    } cases[] = {
        {1, 100, 1850, 1859, 1850, 1, 1},        {1, 100, 1850, 1859, 1850, 7, 6},
        {1, 100, 1850, 1859, 1855, 6, 55},       {1, 100, 1850, 1859, 1859, 12, 100},
        {201, 260, 1793, 1794, 1794, 3, 238},    {201, 260, 1793, 1794, 1794, 7, 248},
        {5, 5, 1800, 1800, 1800, 1, 5},          {1, 2, 1800, 1809, 1801, 1, 1},
        {1, 32767, 1501, 2000, 2000, 12, 32767},
    };
    for (const auto& c : cases) {
        const Vue vue{
            .AN_DEBUT = c.firstYear, .AN_FIN = c.lastYear, .NO_VUE_DEBUT = c.firstView, .NO_VUE_FIN = c.lastView};
        EXPECT_EQ(search::Vue_Estimation(vue, c.year, c.month), c.expected) << c.year << "/" << c.month;
    }
}

/// Commune 1 also has a collection of 1840 to 1869 with one register, of 1850 to 1859.
class ActSearchTest : public ExampleTest {
protected:
    // Ranges start in 1850 with the register. A lastYear before 1859 leaves years that the
    // register covers and the range does not. Nature "T" is used for a table, whose row shows
    // words in place of an estimated view.
    void addRange(int type, int firstView, int lastView, const QString& nature = "A", int lastYear = 1859)
    {
        add(Vue{.NO_REGISTRE = registre,
                .NO_TYPE_ACTE = type,
                .NATURE_VUE = nature,
                .AN_DEBUT = 1850,
                .AN_FIN = lastYear,
                .NO_VUE_DEBUT = firstView,
                .NO_VUE_FIN = lastView,
                .ADRESSE_VUE = "ark-7"});
    }

    search::Resultat find(int type, const QString& year)
    {
        return search::Recherche_Acte(
            base(),
            {.commune = 1, .typeActe = Entry{type, base().Table_Types_Actes.get(type).TYPE_ACTE}, .annee = year});
    }

    // The address of a view is joined from two columns: the start stored on archives 4 and the
    // rest stored on the collection. The format pads the view number: with "0000", view 5 is
    // written 0005.
    void setLinks(const QString& start, const QString& rest, const QString& format = "0000")
    {
        base().Table_Archives.withKey(4).update({assign(&Archives::LIEN_ARCHIVE, start)});
        base()
            .Table_Collections.withKey(collection)
            .update({assign(&Collection::LIEN_ARCHIVE, rest), assign(&Collection::FORMAT_NO_VUE, format)});
    }

    void show(const QString& view) { search::Visualisation_Vue(session, collection, view, "Billom (63040)"); }

    // Members are initialised in the order of their declaration, so collection must stay above
    // registre, which uses its key.
    const int collection =
        add(Collection{.NO_COMMUNE = 1, .COTE = "6E 1", .AN_DEBUT = 1840, .AN_FIN = 1869, .ACCES_VUE = true});
    const int registre = add(Registre{.NO_COLLECTION = collection, .AN_DEBUT = 1850, .AN_FIN = 1859});
};

TEST_F(ActSearchTest, AFamilyReachesItsMixedTypesAndTablesInStoredOrder)
{
    addRange(TableDesDeces, 301, 305, "T");
    addRange(Deces, 1, 100);
    addRange(Sepultures, 101, 110);
    addRange(Nmd, 111, 120);
    addRange(Publications, 121, 130);
    addRange(Mariages, 131, 140);
    addRange(Adoptions, 141, 150);

    // All seven ranges cover the years searched here, so the counts of four, three and one come
    // from the types alone.
    const search::Resultat deaths = find(Deces, "1850");
    ASSERT_EQ(deaths.lignes.size(), 4U);
    EXPECT_EQ(deaths.lignes[0].cells.join('|'),
              "6E 1|Naissances [1850-1859]|Table des décès (1850-1859)|301 à 305|Suivant nom recherché");
    EXPECT_EQ(deaths.lignes[1].cells.join('|'), "6E 1|Naissances [1850-1859]|Décès (1850-1859)|1 à 100|6");
    EXPECT_EQ(deaths.bilan, "4 registres à consulter.");
    EXPECT_EQ(find(Mariages, "1859").bilan, "Trois registres à consulter.");
    EXPECT_EQ(find(Publications, "1859").bilan, "Un registre à consulter.");
}

TEST_F(ActSearchTest, TheDiagnosisNamesTheDeepestLevelReached)
{
    addRange(Adoptions, 1, 10, "A", 1852);
    // What comes later in the walk, and goes less deep, must not hide how far the search went.
    add(Registre{.NO_COLLECTION = collection, .AN_DEBUT = 1850, .AN_FIN = 1859});
    add(Collection{.NO_COMMUNE = 1, .AN_DEBUT = 1840, .AN_FIN = 1869});

    // The cases go one level deeper at a time. 1870 is past the collection's last year, 1869; 1869
    // is past the register's, 1859; 1850 is inside the register, which has no range of births;
    // 1853 is past the adoptions' last year, 1852. The leading zero of "01853" does not hinder the
    // comparison, and the sentence repeats the year as it was typed.
    const std::tuple<int, const char*, const char*> cases[] = {
        {Adoptions, "1870", "L'acte de \"Adoptions\" pour l'année 1870 est connu dans aucune collection."},
        {Adoptions, "1869", "pour l'année 1869 est connu dans une collection mais absent des registres"},
        {Naissances, "1850", "pour l'année 1850 est connu dans un registre mais pas pour ce type d'actes."},
        {Adoptions, "01853", "est connu dans un registre mais pas pour l'année 01853 recherchée."},
    };
    for (const auto& [type, year, text] : cases) {
        const search::Resultat result = find(type, year);
        EXPECT_TRUE(result.lignes.empty());
        EXPECT_TRUE(result.bilan.contains(text)) << result.bilan;
    }
}

TEST_F(ActSearchTest, TheAddressLeadsToTheFirstViewOfTheRange)
{
    // View 12 lies in the second range, 5 to 20, so the address must lead to view 5 and not to
    // view 1.
    addRange(Deces, 1, 4);
    addRange(Deces, 5, 20);
    // The first [NO_VUE] is replaced by the padded number, while a second one, and an [ADR_VUE]
    // beside it, stay as they are. An [ADR_VUE] alone takes the address stored with the range.
    // Case matters: [no_vue] is left in the address, and the question then names view 12 itself.
    constexpr struct {
        const char *start, *rest, *question, *address;
    } cases[] = {
        {"https://ad.example", "/v/[NO_VUE]",
         "Voulez-vous visualiser la vue n°0005 de la collection : \"6E 1\" (1840-1869) de Billom (63040) ?",
         "https://ad.example/v/0005"},
        {"https://ad.example", "/[ADR_VUE]/[NO_VUE]/[NO_VUE]", "n°0005", "https://ad.example/[ADR_VUE]/0005/[NO_VUE]"},
        {"", "HTTP://ad.example/[ADR_VUE]",
         " ?\nEtant sur la vue n°5, vous devrez ensuite vous positionner sur la vue n°12 que vous recherchez.",
         "http://ad.example/ark-7"},
        {"https://ad.example", "/[no_vue]", "n°12 de", "https://ad.example/[no_vue]"},
    };
    for (const auto& c : cases) {
        setLinks(c.start, c.rest);
        user.expectQuestion(c.question, Answer::Yes);
        show("12");
        EXPECT_EQ(std::exchange(user.opened, {}), QStringList{c.address});
    }

    // With an empty format a first question asks whether to go on. A No ends there, so the usual
    // confirmation comes only after a Yes, and the number is then written without padding.
    setLinks("https://ad.example", "/v/[NO_VUE]", "");
    user.expectQuestion("est absente.\nVoulez-vous malgré tout afficher cette vue ?", Answer::No);
    show("12");
    for (const Answer last : {Answer::No, Answer::Yes}) {
        user.expectQuestion("malgré tout", Answer::Yes);
        user.expectQuestion("Voulez-vous visualiser", last);
        show("12");
    }
    EXPECT_EQ(user.opened, QStringList{"https://ad.example/v/5"});
}

TEST_F(ActSearchTest, AViewThatCannotBeReachedOpensNothing)
{
    addRange(Deces, 5, 20);
    const auto expectRefusal = [&](const QString& view, const QString& text, Icon icon = Icon::Exclamation) {
        user.expectMessage(text);
        show(view);
        user.verify();
        EXPECT_EQ(user.lastMessage.icon, icon) << text;
    };

    // The link is examined before the view: without a link, words in place of a number raise
    // another message than further down, where the link is good and the same words make the access
    // impossible.
    setLinks("", "");
    expectRefusal("Suivant nom recherché", "cette vue n°Suivant nom recherché de la collection : \"6E 1\".");
    setLinks("https://ad.example", "");
    expectRefusal("12", "au niveau de la collection est absente.");
    setLinks("", "ftp://ad.example/[NO_VUE]");
    expectRefusal("12", "au niveau de la collection est incorrecte.");
    // This address gets past the first test of the link, so the question is still asked; its
    // scheme is refused after the Yes.
    setLinks("file:///usr", "/bin/[NO_VUE]");
    user.expectQuestion("Voulez-vous visualiser", Answer::Yes);
    expectRefusal("12", "doit commencer par \"http://\"");

    setLinks("https://ad.example", "/[NO_VUE]");
    expectRefusal("21", "L'accès à la vue n°21 est impossible dans cette collection.", Icon::Critical);
    expectRefusal("Suivant nom recherché", "est impossible", Icon::Critical);
    base().Table_Archives.remove(4);
    expectRefusal("12", "est impossible", Icon::Critical);
    // The archives are still missing here, yet the message is now about permission: the access
    // flag of the collection is judged first.
    base().Table_Collections.withKey(collection).update({assign(&Collection::ACCES_VUE, false)});
    expectRefusal("12", "n'est pas autorisé.");
    EXPECT_EQ(user.opened, QStringList());
}

using SearchWindowTest = ExampleWindowTest;

TEST_F(SearchWindowTest, FindsAnActAndOpensItsView)
{
    add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Vertaizon", .CODE_INSEE = "63453"})});
    add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom", .CODE_INSEE = "63040"})});
    // The two communes with neither a name nor a collection must not show up: the first adds no
    // entry under archives 4, and the second does not bring archives 1 into the list.
    add(Commune{.NO_ARCHIVES = 4});
    add(Commune{.NO_ARCHIVES = 1});
    const int allier = add(Archives{.DEPARTEMENT = "Allier", .CODE = "03"});
    add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = allier, .COMMUNE = "Vichy", .CODE_INSEE = "03310"})});
    add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 18, .NATURE_VUE = "T", .AN_DEBUT = 1680, .NO_VUE_DEBUT = 2660});

    main.inDialog("mEditionRecherche", [&](const Driver& dialog) {
        EXPECT_EQ(dialog.entries("cbArchives"), QStringList({"Allier (03)", "Puy-de-Dôme (63)"}));
        EXPECT_EQ(dialog.text("cbCommunes"), "Vichy (03310)");
        EXPECT_EQ(dialog.entries("cbTypeActe").join('|'),
                  "Adoptions|Baptêmes|Décès|Divorces|Mariages|Naissances|Publications de mariage|Sépultures");
        EXPECT_FALSE(dialog.isVisible("frResultat"));
        dialog.choose("cbArchives", "Puy-de-Dôme (63)");
        EXPECT_EQ(dialog.entries("cbCommunes"),
                  QStringList({"Billom (63040)", "Égliseneuve-près-Billom (63146)", "Vertaizon (63453)"}));
        dialog.choose("cbCommunes", "Égliseneuve-près-Billom (63146)");
        dialog.choose("cbTypeActe", "Mariages");
        dialog.type("tAnChercher", "1680");
        dialog.choose("cbMoisRecherche", "février");
        dialog.click("bChercher");
        ASSERT_EQ(dialog.entries("msResultat").size(), 2);
        // The range covers the single year 1680 with 12 views, 29 to 40. February is month 2 of
        // 12, so 28 + 12 * 2 / 12 gives view 30.
        EXPECT_EQ(dialog.entries("msResultat")[0],
                  "3E 146-1|Mariages [1644-1700]|Baptêmes-Mariages-Sépultures (1680-1680)|29 à 40|30");
        EXPECT_EQ(dialog.text("lChercherResultat"), "Deux registres à consulter.");

        user.expectMessage("Veuillez sélectionner une ligne à consulter");
        dialog.click("bVisualisation");
        dialog.clickCell("msResultat", 0);
        dialog.picture("fChercher");
        // Changing the commune after the search must not affect the rows shown: the question names
        // the commune for which the row was found, and the first view of its range, 29, not the
        // estimate, 30.
        dialog.choose("cbCommunes", "Billom (63040)");
        user.expectQuestion("n°29 de la collection : \"3E 146-1\" (1644-1700) de Égliseneuve-près-Billom (63146) ?",
                            Answer::Yes);
        dialog.click("bVisualisation");
    });
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_TRUE(user.opened[0].startsWith("https://archives-puy-de-dome.example/archives/visu/295856/29/daogrp/"));
}

TEST_F(SearchWindowTest, RefusesPoorCriteriaAndExplainsAnEmptyResult)
{
    main.inDialog("mEditionRecherche", [&](const Driver& dialog) {
        user.expectMessage("Veuillez présiser le type d'acte recherché.");
        dialog.click("bChercher");
        EXPECT_EQ(dialog.focus(), "cbTypeActe");

        dialog.choose("cbTypeActe", "Sépultures");
        dialog.type("tAnChercher", "1650");
        dialog.click("bChercher");
        EXPECT_TRUE(dialog.isRed("lChercherResultat"));
        dialog.clickCell("msResultat", 0);
        user.expectMessage("Aucun numéro de vue est présent sur la ligne n°1");
        dialog.click("bVisualisation");

        for (const char* year : {"", "An II", "1680,5", "40000"}) {
            dialog.type("tAnChercher", year);
            user.expectMessage("Veuillez préciser l'année recherchée");
            dialog.click("bChercher");
            EXPECT_EQ(dialog.focus(), "tAnChercher");
        }
        EXPECT_TRUE(dialog.text("lChercherResultat").contains("1650"));

        // The type is not chosen again below, so it has to outlive this button.
        dialog.click("bNouvelleRecherche");
        EXPECT_FALSE(dialog.isVisible("frResultat"));

        // From the year to the browser, by the keyboard alone.
        user.expectQuestion("n°29 de", Answer::No);
        dialog.type("tAnChercher", "1680");
        dialog.typeKeys("\n\n\n\t \t\n");
        EXPECT_FALSE(dialog.isRed("lChercherResultat"));
    });

    // With no view left in the base the dialog does not open, hence a plain click rather than
    // inDialog.
    base().Table_Vues.all().remove();
    user.expectMessage("La recherche d'un acte demande au moins");
    main.click("mEditionRecherche");
}

} // namespace
