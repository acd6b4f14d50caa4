/*
 * Draws the printed lists and sheets from small tables that the fixtures and tests fill in, then
 * compares the printed rows as text. A request names a report by its code and may add a commune,
 * collection, type or service; helpers draw it and turn a page into lines whose cells are joined
 * by '|'. Rows refer to one another by numbers that follow the order of insertion, so moving an
 * add() changes what later rows point to. Some texts are also checked for their count, style or
 * position.
 */
#include "platform/text.h"
#include "reports/ReportTest.h"

namespace reports {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three services, whose codes run against their numbers; the last has no commune.
class DepartementLists : public ReportTest {
protected:
    // The numbers used below count on addBillom() coming first. Its service AD 63 is number 1, so
    // 01 and 02 become 2 and 3; Billom is commune 1, Vertaizon 2 and Bourg 3; collections A, B and
    // C are 1, 2 and 3.
    DepartementLists()
    {
        addBillom();
        add(Archives{.CODE = "01", .LIEN_ARCHIVE = "https://ain.example"});
        // Having a link is not enough to be listed: with no commune, this service must stay out of
        // LiensListeConnus, where AD 01 appears.
        add(Archives{.CODE = "02", .LIEN_ARCHIVE = "https://aisne.example"});
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Vertaizon"});
        add(Commune{.NO_ARCHIVES = 2, .COMMUNE = "Bourg", .PUBLI_COMMUNE = true, .AVANCEMENT = Avancement_Termine});
        // An end year of 0 is not printed, so A shows "1700" where C shows "1700-1800". In
        // CollectionsValidees, ACCES_VUE gives the "Oui" of the last column and PUBLI_VUES the one
        // before it.
        add(Collection{.NO_COMMUNE = 1, .COTE = "A", .AN_FIN = 0, .VALIDATION = true, .ACCES_VUE = true});
        // With a start year of 0 no years are printed at all, and author 99 matches nobody, which
        // leaves that cell empty too: "||B||480|1 500".
        add(Collection{.NO_COMMUNE = 1, .COTE = "B", .AN_DEBUT = 0, .NB_VUES = 1500, .NO_AUTEUR = 99});
        add(Collection{.NO_COMMUNE = 3,
                       .COTE = "C",
                       .VALIDATION = true,
                       .PUBLI_VUES = true,
                       .LIEN_ARCHIVE = "/c",
                       .DATE_EXPORT = DateTime(QDate(2015, 3, 5), QTime(10, 0))});
        // The three registers of collection B end at different views, with the highest in the
        // middle. The lists must print 480, the maximum over the registers, and neither the first
        // nor the last value met.
        for (const int lastView : {120, 480, 300})
            add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = 2}), .NO_VUE_FIN = lastView});
        // Two authors at work on Billom give it two rows in Avancement0, the second reading "non
        // connu" because author 99 does not exist. Vertaizon has no such record and still gets a
        // row, with the same words.
        for (const int author : {1, 99})
            add(Avancement{.NO_PERSONNE = author, .NO_COMMUNE = 1});
    }
};

TEST_F(DepartementLists, EachListHoldsItsRows)
{
    const struct {
        const char* code;
        const char* title;
        // Expected rows, top to bottom. A name that repeats the row above is left blank, nothing
        // follows the last filled cell, and "---" stands between two services. An empty list means
        // that the page has its title but no rows.
        QStringList lines;
    } cases[] = {
        {"Avancement0",
         "Communes  non commencées",
         {"AD 63|Billom| 2 |Odile", "|||non connu", "|Vertaizon| 0 |non connu"}},
        {"Avancement1", "Communes  en cours de saisie", {}},
        {"Avancement2", "Communes  terminées", {"AD 01|Bourg| 1 |non connu"}},
        {"CommunesNonPubliees",
         "Liste des communes non publiées",
         {"AD 63|Billom|A|1700|Odile||Oui", "||B", "|Vertaizon"}},
        {"CollectionsValidees",
         "Liste des collections validées",
         {"AD 63|Billom|A|1700|Odile||Oui", "---", "AD 01|Bourg|C|1700-1800|Odile|Oui"}},
        {"CollectionsNonValidees", "Liste des collections non validées", {"AD 63|Billom|B||480|1 500"}},
        {"CollectionsExportees", "Liste des collections exportées", {"AD 01|Bourg|C|1700-1800|Odile|05/03/2015"}},
        {"CollectionsNonExportees",
         "Liste des collections non exportées",
         {"AD 63|Billom|A|1700|0|500|Odile", "||B||480|1 500"}},
        {"LiensListeConnus",
         "Liens connus vers les sites des archives",
         {"AD 01|||https://ain.example", "|Bourg|C|....../c"}},
    };
    for (const auto& [code, title, expected] : cases) {
        const Page page = firstPage({.code = code});
        EXPECT_EQ(linesOf(page), expected) << code;
        // The prefix is the one for a request that chooses no service; a chosen one puts its own
        // label there.
        EXPECT_EQ(countOf(page, QString("Toutes les archives : ") + title), 1) << code;
    }
    // Numbers are aligned on their right edge, so the end of the text is measured, with a small
    // tolerance for computed widths.
    EXPECT_NEAR(endOf(textOf(firstPage({.code = "CollectionsNonValidees"}), "1 500")), 206, 0.01);
}

TEST_F(DepartementLists, LinksGoByCodeAndAChosenServiceStandsAlone)
{
    base().Table_Archives.all().update({assign(&Archives::LIEN_ARCHIVE, "")});
    // AD 01 comes first here although it is service 2, while CollectionsValidees puts AD 63,
    // service 1, ahead of it. C is listed in spite of its own "/c": the link of the service
    // decides.
    EXPECT_THAT(lines({.code = "LiensListeNonConnus"}), ElementsAre("AD 01|Bourg|C", "---", "AD 63|Billom|A", "||B"));

    // Service 2 leaves out collection A, which belongs to service 1, and with a single service
    // left there is no "---" row.
    const Page page = firstPage({.code = "CollectionsValidees", .departement = {2, "AD 01"}});
    EXPECT_THAT(linesOf(page), ElementsAre("AD 01|Bourg|C|1700-1800|Odile|Oui"));
    EXPECT_EQ(countOf(page, "AD 01 : Liste des collections validées"), 1);
}

TEST_F(ReportTest, NamesAreRepeatedAtTheTopOfEachPage)
{
    addBillom();
    // Seventy rows are enough to run past one page in the six reports below. The registers all go
    // to collection 1, so that the page break falls inside one collection.
    times(70, [&](int) {
        add(Collection{.NO_COMMUNE = 1, .COTE = "A"});
        add(Avancement{.NO_PERSONNE = 1, .NO_COMMUNE = 1});
        add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = 1})});
    });
    // The first entry spells out std::pair because bare braces would give the loop no element type
    // to deduce. Two starts are special: Avancement0 repeats the names but not the count of
    // collections, and CommuneRegistres leaves its first two cells blank.
    for (const auto& [code, start] : {std::pair{"CommunesNonPubliees", "AD 63|Billom|A|"},
                                      {"Avancement0", "AD 63|Billom||Odile"},
                                      {"LiensListeNonConnus", "AD 63|Billom|A"},
                                      {"AuteursRegistres", "Odile|AD 63|Billom|A|Naissances [1700-1710]"},
                                      {"CommuneCollectionFiche", "A|Naissances|"},
                                      {"CommuneRegistres", "||Naissances|"}}) {
        // Index 1 is the second page; at() throws if the report fits on one.
        const QStringList second = linesOf(draw({.code = code, .No_Commune = 1}).at(1));
        EXPECT_TRUE(second.at(0).startsWith(start)) << code << ": " << second.at(0);
        // The row after the repeated names must have its first cell blank again.
        EXPECT_TRUE(second.at(1).startsWith(u'|')) << code;
    }
}

TEST_F(ReportTest, ALongPreviewStopsBetweenServicesButPrintingIsWhole)
{
    // Three services of 930 validated collections each, which makes 2790. Added without a COTE,
    // the collections are told apart by "5Mi" and their number.
    times(3, [&](int rank) {
        const int commune = add(Commune{.NO_ARCHIVES = add(Archives{.CODE = toText(10 + rank)})});
        times(930, [&](int) { add(Collection{.NO_COMMUNE = commune, .VALIDATION = true}); });
    });
    const Pages preview = draw({.code = "CollectionsValidees"});
    // The last collection shown is 1860 = 2 × 930, so the preview ends with the second service
    // complete and the third not begun.
    EXPECT_EQ(countOf(preview.back(), "5Mi 1860"), 1);
    EXPECT_EQ(countOf(preview.back(), "... arrêt de l'aperçu"), 1);
    EXPECT_EQ(countOf(draw({.code = "CollectionsValidees"}, Mode::Impression).back(), "5Mi 2790"), 1);
}

/// Collection Z has three registers, out of the order of their years and views; collection A has none.
class CommuneLists : public ReportTest {
protected:
    CommuneLists()
    {
        addBillom();
        // The line break inside the note must come out as one space, "Lacunes en mai", to keep the
        // row on one line.
        add(Collection{.NO_COMMUNE = 1, .COTE = "Z", .NB_VUES = 1500, .ACCES_VUE = true, .NOTE = "Lacunes\r\nen mai"});
        add(Collection{
            .NO_COMMUNE = 1, .SUBDIVISION = "Bourg", .COTE = "A", .AN_FIN = 0, .NB_VUES = 0, .VALIDATION = true});
        // Inserted with an explicit number, so that the next two registers become 40'001 and
        // 40'002. The views below rely on this, and the end year 0 is kept and printed as
        // "1720-0".
        base().Table_Registres.insert({40'000, 1, 3, 1720, 0, "Abîmé"});
        add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 99, .AN_DEBUT = 1700});
        add(Registre{.NO_COLLECTION = 1, .AN_DEBUT = 1750, .NOTE = "Perdu"});
        add(Vue{0, 40'000, 5, "A", 1721, 1722, 41, 90, 1234});
        // An end view given as 0 stays 0: CommuneActes prints "91" alone and CollectionVues "0091
        // - 0000". The views below leave it out and get their start as their end, as in "41-41".
        add(Vue{.NO_REGISTRE = 40'000,
                .NO_TYPE_ACTE = 13,
                .NATURE_VUE = "T",
                .NO_VUE_DEBUT = 91,
                .NO_VUE_FIN = 0,
                .NOTE = "Pâle"});
        add(Vue{.NO_REGISTRE = 40'001, .NO_TYPE_ACTE = 8, .AN_DEBUT = 1700, .NO_VUE_DEBUT = 41});
        add(Vue{.NO_REGISTRE = 40'001, .NO_TYPE_ACTE = 2, .AN_DEBUT = 1701, .NO_VUE_DEBUT = 1, .NB_ACTES = 7});
    }
};

TEST_F(CommuneLists, Collections)
{
    const Page page = firstPage({.code = "CommuneCollections", .No_Commune = 1});
    // Z precedes A: this list follows the numbers of the collections, not their COTE.
    EXPECT_THAT(linesOf(page), ElementsAre("Z||1700-1800|1 500|Direct||Lacunes en mai", "A|Bourg|1700|0||Oui"));
    EXPECT_NEAR(endOf(textOf(page, "1 500")), 96, 0.01);
}

TEST_F(CommuneLists, Registers)
{
    // Registers are in the order of their start years, 1700, 1720, 1750, although 40'000, the one
    // of 1720, has the lowest number. Type 99 is unknown and prints "inconnu".
    EXPECT_THAT(lines({.code = "CommuneRegistres", .No_Commune = 1}),
                ElementsAre("Z|1700-1800|inconnu|1700-1710", "||Mariages|1720-0", "||Naissances|1750-1760",
                            "A|1700|Aucun registre"));
    // Filtering by type removes registers but not collections: A keeps its row and its "Aucun
    // registre".
    EXPECT_THAT(lines({.code = "CommuneRegistres", .No_Commune = 1, .No_Type = 3}),
                ElementsAre("Z|1700-1800|Mariages|1720-0", "A|1700|Aucun registre"));
    const Page page = firstPage({.code = "CommuneRegistres", .No_Commune = 1, .No_Type = 4});
    EXPECT_EQ(textOf(page, "Aucun registre : Décès").police.style, Style::Rouge);
}

TEST_F(CommuneLists, Acts)
{
    const Page all = firstPage({.code = "CommuneActes", .No_Commune = 1});
    // Here registers go by number, so Mariages of 1720 precedes the one of 1700, and the acts
    // inside a register go by year. The notes of a register and of its act share one row, each
    // under its own column.
    EXPECT_THAT(linesOf(all),
                ElementsAre("Z|1700-1800|Mariages|1720-0|Table des mariages|Table||91", "||- Abîmé||- Pâle",
                            "||||Mariages|Acte|1721-1722|41-90|1 234",
                            "||inconnu|1700-1710|Sépultures|Acte|1700-1700|41-41", "||||Baptêmes|Acte|1701-1701|1-1|7",
                            "||Naissances|1750-1760|Aucun acte", "||- Perdu", "A|1700|Aucun registre"));
    EXPECT_EQ(textOf(all, "- Pâle").police.style, Style::Italique);
    EXPECT_EQ(textOf(all, "Aucun acte").police.style, Style::Rouge);
    EXPECT_EQ(textOf(all, "A").police.style, Style::Normal);
    EXPECT_NEAR(endOf(textOf(all, "1 234")), 272, 0.01);

    const Page one = firstPage({.code = "CommuneActes",
                                .No_Commune = 1,
                                .No_Collection = 1,
                                .Origine_Etat_Actes = Origine::Collection,
                                .No_Type = 2});
    // Register 40'000 disappears because it has acts but none of type 2. Register 40'002 stays,
    // since it has no acts of any type, and its note stays with it.
    EXPECT_THAT(linesOf(one),
                ElementsAre("Z|1700-1800|inconnu|1700-1710|Baptêmes|Acte|1701-1701|1-1|7",
                            "||Naissances|1750-1760|Aucun acte", "||- Perdu"));
    EXPECT_EQ(
        countOf(one, "Liste des actes de type \"Baptêmes\" pour la collection : Z (1700-1800) de Billom (Puy-de-Dôme)"),
        1);
    EXPECT_EQ(countOf(one, "© Indexation réalisée par Odile"), 1);
}

TEST_F(CommuneLists, RangesFollowTheViewNumbers)
{
    // Sorted by first view, across registers. Two ranges start at 41, and the one ending at 41
    // comes before the one ending at 90.
    EXPECT_THAT(lines({.code = "CollectionVues", .No_Commune = 1, .No_Collection = 1}),
                ElementsAre("0001 - 0001|inconnu| 1700 -1710|Baptêmes| 1701 -1701|7",
                            "0041 - 0041|inconnu| 1700 -1710|Sépultures| 1700 -1700",
                            "0041 - 0090|Mariages| 1720 -0|Mariages| 1721 -1722|1 234",
                            "0091 - 0000|Mariages| 1720 -0|Table des mariages| 0 -0"));

    add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = 2}), .AN_DEBUT = 1800, .NO_VUE_DEBUT = 500});
    // Collections go by COTE here, so A leads. The count falls in the column of its kind of act, 7
    // for baptisms and 1 234 for marriages, and "..." replaces a count that was not given. The
    // table of marriages at view 91 is left out.
    EXPECT_THAT(lines({.code = "CommuneCollectionFiche", .No_Commune = 1}),
                ElementsAre("A|Naissances|0500-0500|1800-1800|...", "Z|inconnu|0001-0001|1701-1701|7",
                            "|Mariages|0041-0090|1721-1722||1 234", "|inconnu|0041-0041|1700-1700|||..."));
}

TEST_F(CommuneLists, AuthorsAndTypes)
{
    add(Auteur{.NOM_AUTEUR = "Émile", .MEL_AUTEUR = "e@x.example", .NOTE = "Note"});
    // Commune 77 does not exist, so both service and commune read "inconnu". A commune that exists
    // with a null name, as set by the next statement, prints an empty cell instead.
    add(Collection{.NO_COMMUNE = 77, .COTE = "Orpheline"});
    base().Table_Communes.all().update({assign(&Commune::COMMUNE, std::nullopt)});
    // Table 999 and nature "?" match nothing and must print "inconnu" and "inconnue" rather than
    // drop the row.
    add(TypeActe{.TYPE_ACTE = "Zéro", .NO_TABLE = 999, .NATURE = "?"});
    add(TypeRegistre{.TYPE_REGISTRE = "Zéro"});

    // É has to sort as E: by bare character code Émile would come after Odile.
    EXPECT_THAT(lines({.code = "AuteursListe"}), ElementsAre("Émile|e@x.example||Note", testing::_));
    EXPECT_THAT(lines({.code = "AuteursRegistres"}),
                ElementsAre("Odile|AD 63||Z|Mariages [1720-0]", "||||inconnu [1700-1710]", "||||Naissances [1750-1760]",
                            "|AD 63||A", "|inconnu|inconnu|Orpheline", "Émile|Auteur sans publication"));
    const QStringList types = lines({.code = "TypesActes"});
    EXPECT_EQ(types.first(), "Adoptions|X|Acte|Table des adoptions");
    EXPECT_THAT(types, Contains("Table des mariages|X|Table||X"));
    EXPECT_EQ(types.last(), "Zéro||inconnue|inconnu");
    const QStringList registerTypes = lines({.code = "TypesRegistres"});
    EXPECT_EQ(registerTypes.first(), "Autres|X");
    EXPECT_EQ(registerTypes.last(), "Zéro");
}

TEST_F(ReportTest, TheRegisterSheetHasABlockForEveryFourYears)
{
    Demande request{.code = "Bordereau_Registre",
                    .bordereauRegistre = {"Bourg", "AD 01", "3 E 1234", 1700, 1705, {"Table décennale des mariages"}}};
    const Page page = firstPage(request);
    EXPECT_EQ(countOf(page, "Bourg (AD 01) (Cote=3 E 1234  1700-1705)"), 1);
    EXPECT_EQ(countOf(page, "- TD mariages"), 2);
    // Six years need two blocks, 1700 to 1703 and 1704 to 1705. Both have four "Nb" columns, 2 × 4
    // = 8, but the two columns left over carry no year.
    EXPECT_EQ(countOf(page, "Nb"), 8);
    EXPECT_EQ(textOf(page, " 1705 ").x, 102);
    EXPECT_EQ(countOf(page, " 1706 "), 0);

    // An end year before the start gives no blocks: a page still comes out, without ruled lines.
    request.bordereauRegistre.An_Fin = 1699;
    EXPECT_THAT(firstPage(request).traits, IsEmpty());
}

TEST_F(ReportTest, TheCollectionSheetHeadsEachPageWithFiveOpenCollections)
{
    addBillom();
    // Collection 2 is validated, so the open ones are 1, 3, 4, 5, 6 and 7. The first five end at
    // "5Mi 6"; 2 and 7 must not appear on either page.
    times(7, [&](int rank) { add(Collection{.NO_COMMUNE = 1, .VALIDATION = rank == 1}); });
    const Pages pages = draw(
        {.code = "Bordereau_Collection", .bordereauCollection = {"AD 63", 1, QStringList(20, "Billom"), {"A", "B"}}});
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(countOf(pages[0], "Billom") + countOf(pages[1], "Billom"), 20);
    for (const Page& page : pages) {
        EXPECT_EQ(textOf(page, "5Mi 6").y, 25);
        EXPECT_EQ(countOf(page, "5Mi 2") + countOf(page, "5Mi 7"), 0);
    }
}

} // namespace
} // namespace reports
