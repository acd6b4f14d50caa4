/*
 * Imports small files built from default lines with a few columns replaced, and compares how each
 * finding in the report begins with a table of expected beginnings. Most tables go through
 * expectFindings, which also ties the error count and the creation of collections to those
 * findings: "***" opens an error, four spaces a warning. A file may hold several errors, because
 * some stop the reading of the file and others let it go on, and the tests keep the two kinds
 * apart. The cases of one test share a base that loses only its collections in between, so their
 * order can matter.
 */
#include "exchange/ExchangeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ImportChecks : public ExchangeTest {
protected:
    // An empty list of findings demands an import without even a warning, not merely one without
    // errors.
    struct Case {
        // Pairs of a column number, counted from 1, and the text that replaces that column in a
        // default line.
        Changes changes;
        QStringList findings; ///< how each begins
    };

    // Imports the lines, then checks number, order and beginnings of the findings. The import has
    // to run first, since findings() reads what it reported.
    void expectFindings(const QStringList& lines, const QStringList& beginnings)
    {
        SCOPED_TRACE(lines.join(u'\n'));
        const qint64 errors = import(lines).Import_Nb_Erreurs;
        QStringList found = findings();
        // The returned count must agree with the report, warnings left out: an "*** L1C1" followed
        // by a "    L1C3" makes one error.
        EXPECT_EQ(errors, std::ranges::count_if(found, [](const QString& line) { return !line.startsWith("    L"); }));
        // Each finding is cut to the length of its expected beginning, so a case quotes only the
        // part that matters. Findings in excess stay whole, and the comparison then fails and
        // shows them in full.
        for (qsizetype i = 0; i < std::min(found.size(), beginnings.size()); ++i)
            found[i].truncate(beginnings[i].size());
        EXPECT_EQ(found, beginnings);
        // Does two jobs: removing the collections gives the next case a base without them, or its
        // shelf mark would already exist, and the result of the removal shows that rows were
        // created exactly when there was no error.
        EXPECT_EQ(base().Table_Collections.all().remove() > 0, errors == 0);
    }

    static QString letters(int count) { return {count, u'x'}; }
};

TEST_F(ImportChecks, CollectionLine)
{
    // Expected twice for "9999", with nothing on the empty column 6, whereas "99999" is reported
    // on columns 3 and 4 and the check still reaches column 6.
    const QString unknown =
        "*** L1C3 (Coll.) : La commune de code INSEE : \"9999\" définie dans l'en-tête est inconnue";
    const QString flag =
        "*** L1C19 (Coll.) : le paramètre d'accès direct aux vues doit être 0 (non) ou 1 (oui) et non :\"\" .";
    // Many cases spoil a later column as well, to show where the check of a line ends: an absent
    // first year hides the "x" in column 11, while a name too long in column 15 still lets columns
    // 16, 19 and 20 be reported. Others sit on a limit: 1600 to 1700 is a gap of 100 and passes,
    // as do 1500 views, but 1501 views do not. The year 999 passes only when the last year is
    // empty, as there is then no gap to measure.
    const Case cases[] = {
        {{{4, "PÉROUGES"}, {9, "1600"}, {10, "1700"}, {11, "1500"}, {14, "2/1/2010"}}, {}},
        {{{9, "999"}, {10, ""}, {11, ""}}, {}},
        {{{1, "xCorbelune"}, {3, "1290"}}, {"*** L1C1 (Coll.) : Le programme mentionné : \"xCorbelune\"", "    L1C3"}},
        {{{2, "v3"}}, {"*** L1C2 (Coll.) : La version mentionnée : \"v3\""}},
        {{{3, "1290"}},
         {"    L1C3 (Coll.) : Le code INSEE : \"1290\" définie dans l'en-tête est corrigé en : \"01290\"."}},
        {{{3, "9999"}, {6, ""}}, {unknown, unknown}},
        {{{3, "99999"}, {6, ""}},
         {"*** L1C3", "*** L1C4 (Coll.) : La commune ayant le code INSEE : 99999 est", "*** L1C6"}},
        {{{4, "Perouges"}},
         {"    L1C4 (Coll.) : La commune : \"Perouges\" (01290) a un nom différent dans la base : \"Pérouges\"."}},
        {{{6, letters(26)}, {9, ""}},
         {"*** L1C6 (Coll.) : La cote de cette collection est trop longue : " + letters(25) + "..."}},
        {{{6, "- ?"}}, {"*** L1C6 (Coll.) : La cote de cette collection : \"- ?\" ne comporte ni lettre ni chiffre."}},
        {{{7, letters(31)}, {8, letters(21)}, {9, ""}},
         {"*** L1C7 (Coll.) : Le nom de la subdivision de cette collection est trop long\n" + letters(30) + "...",
          "*** L1C8"}},
        {{{9, ""}, {11, "x"}}, {"*** L1C9 (Coll.) : L'année initiale de cette collection est absente."}},
        {{{9, "40000"}}, {"*** L1C9 (Coll.) : L'année initiale de cette collection n'est pas numérique."}},
        {{{10, "x"}}, {"*** L1C10 (Coll.) : L'année finale de cette collection n'est pas numérique."}},
        {{{9, "1490"}, {10, "1500"}}, {"*** L1C10 (Coll.) : L'année finale n'est pas comprise entre 1500 et 2016."}},
        {{{9, "2000"}, {10, "2017"}}, {"*** L1C10 (Coll.) : L'année finale n'est pas comprise"}},
        {{{9, " 1751"}}, {"*** L1C10 (Coll.) : L'année finale est inférieure à l'année intiale"}},
        {{{9, "999"}}, {"*** L1C10 (Coll.) : L'écart entre les deux années est supérieur à \"100 ans"}},
        {{{11, "1.5"}}, {"*** L1C11 (Coll.) : Le nombre de vues de cette collection n'est pas numérique."}},
        {{{11, "-1"}}, {"*** L1C11 (Coll.) : Le nombre de vues de cette collection est supérieur à 1500."}},
        {{{11, "1501"}, {13, ""}}, {"*** L1C11"}},
        {{{13, "31/02/2010"}, {14, ""}}, {"*** L1C13 (Coll) : La date de création"}},
        {{{13, "01/01/0001"}}, {"*** L1C13 (Coll) : La date de création de cette collection est absente ou erronée."}},
        {{{14, "31/12/0099"}}, {"*** L1C14 (Coll.) : La date de mise à jour de cette collection est absente"}},
        {{{14, ""}}, {"*** L1C14 (Coll.) : La date de mise à jour de cette collection est absente"}},
        {{{13, "03/02/2011 8:00"}, {15, ""}}, {"*** L1C14 (Coll.) : La date de mise à jour est antérieure"}},
        {{{15, ""}, {19, ""}}, {"*** L1C15 (Coll.) : Le nom de l'auteur de cette collection est absent."}},
        {{{15, letters(36)}, {16, letters(51)}, {19, ""}, {20, letters(11)}},
         {"*** L1C15", "*** L1C16", flag, "*** L1C20"}},
        {{{19, "1"}}, {"    L1C20 (Coll.) : le format du numéro de vue n'est pas défini"}},
        {{{17, "https://a.example"}}, {}},
        {{{17, "https://A.example"}, {19, ""}},
         {"*** L1C17 (Coll.) : le lien vers les archives : \"https://A.example\" est différent du lien actuel : "
          "\"https://a.example\".",
          flag}},
    };
    // The last two cases must stay in this order: the first imports a link for the archives, which
    // outlives the removal of the collections, and the second is compared with it and differs only
    // by a capital letter.
    for (const auto& [changes, beginnings] : cases)
        expectFindings({collectionLine(changes)}, beginnings);
}

TEST_F(ImportChecks, RegisterLineThatLetsThePassGoOn)
{
    // The first case holds values at their limits: views 1 to 101 differ by exactly 100, and a
    // negative number of acts is let through. The second leaves the first year of the range empty,
    // which nature "D" allows.
    const Case cases[] = {
        {{{6, "mariages"}, {8, "0"}, {12, "Divorce"}, {13, "Acte"}, {15, "0"}, {16, "1"}, {17, "101"}, {18, "-3"}}, {}},
        {{{6, "Baptême"}, {8, ""}, {13, "D"}, {14, ""}, {20, "01/01/2016"}}, {}},
        {{{6, "mariage"}, {10, ""}, {11, "x"}, {13, "a"}, {20, ""}, {21, ""}},
         {"*** L2C6 (Reg.) : Le type de registre : \"mariage\" est inconnu.", "*** L2C10 (Reg.)", "*** L2C11 (Reg.)",
          "*** L2C13 (Vue) : Le code nature de l'acte : \"a\" est inconnu.", "*** L2C20 (Vue)", "*** L2C21 (Vue)"}},
        {{{10, "01/01/0001"}, {11, "31/12/0099 23:59:59"}, {20, "1/1/0050"}, {21, "01/01/0099"}},
         {"*** L2C10 (Reg.) : La date de création est absente ou erronée.",
          "*** L2C11 (Reg.) : La date de mise à jour est absente ou erronée.",
          "*** L2C20 (Vue) : La date de création est absente ou erronée.",
          "*** L2C21 (Vue) : La date de mise à jour est absente ou erronée."}},
        {{{12, letters(36)}}, {"*** L2C12 (Vue) : Le type d'acte est trop long : " + letters(35) + "..."}},
        {{{15, ""}, {18, ""}}, {"    L2C15 (Vue) : L'année finale est absente. Elle est forcée", "    L2C18 (Vue)"}},
        {{{22, "p1"}},
         {"*** L2C22 (Vue) : Le complément d'adresse de la vue citée : \"p1\" ne sera pas pris en compte car au niveau "
          "de la collection l'accès à la vue n'est pas demandé."}},
    };
    // The third line proves that the pass went on: its code "1290" draws a warning on L3C3
    // whatever the second line contained.
    for (const auto& [changes, beginnings] : cases)
        expectFindings({collectionLine(), rangeLine(changes), "Corbelune;v2;1290;;3"},
                       beginnings + QStringList{"    L3C3"});
}

TEST_F(ImportChecks, RegisterLineThatStopsThePass)
{
    // Default years are 1700 for the register and 1701 to 1702 for the range, and the default
    // first view is 10. So 1721 is 21 years on where 20 are allowed, 1712 is 11 on where 10 are,
    // and view 111 is 101 on where 100 are. 32768 is one more than a signed 16-bit number holds
    // and counts as not numeric. "100,4" is read as a decimal and exceeds 100. An empty last year
    // is fatal here only because the first is empty too, leaving nothing to force it to.
    const std::pair<Changes, const char*> cases[] = {
        {{{6, ""}}, "Ligne n°2 (Registre) : Le type de registre est absent."},
        {{{7, ""}}, "*** L2C7 (Reg.) : L'année initiale est absente."},
        {{{7, "an II"}}, "*** L2C7 (Reg.) : L'année initiale n'est pas numérique."},
        {{{8, "1e9"}}, "*** L2C8 (Reg.) : L'année finale n'est pas numérique."},
        {{{8, "1699"}}, "*** L2C8 (Reg.) : L'année finale est inférieure"},
        {{{8, "1721"}}, "*** L2C8 (Reg.) : L'écart entte les années est de plus de 20 ans"},
        {{{11, "01/01/2000"}}, "*** L2C14 (Reg.) : La date de mise à jour est antérieure"},
        {{{12, ""}}, "*** L2C12 (Vue) : Le type d'acte est absent."},
        {{{13, "Table"}, {14, ""}}, "*** L2C14 (Vue) : L'année initiale est absente est obligatoire"},
        {{{13, "D"}, {14, "x"}}, "*** L2C14 (Vue) : L'année début n'est pas numérique."},
        {{{13, "D"}, {14, ""}, {15, ""}}, "*** L2C15 (Vue) : L'année finale est absente."},
        {{{15, "x"}}, "*** L2C15 (Vue) : Ligne n°2 (Vue) : L'année finale n'est pas numérique."},
        {{{15, "1700"}}, "*** L2C15 (Vue) : L'année finale est inférieure"},
        {{{15, "1712"}}, "*** L2C15 (Vue) : L'écart entre les deux années est supérieur de plus de 10 ans"},
        {{{16, ""}}, "*** L2C16 (Vue) : Le numéro de la première vue est absent."},
        {{{16, "32768"}}, "*** L2C16 (Vue) : Le numéro de la première vue n'est pas numérique."},
        {{{17, ""}}, "*** L2C17 (Vue) : Le numéro de la dernière vue est absent."},
        {{{17, "x"}}, "*** L2C17 (Vue) : Le numéro de la dernière vue n'est pas numérique."},
        {{{17, "9"}}, "*** L2C17 (Vue) : Le numéro de la dernière vue : 9 est inférieur au numéro de la première: 10."},
        {{{17, "111"}}, "*** L2C17 (Vue) : Le nombre de vues entre la première et la dernière est supérieur à 100."},
        {{{18, "-40000"}}, "*** L2C18 (Vue) : Le nombre d'actes n'est pas numérique."},
        {{{18, "100,4"}}, "*** L2C18 (Vue) : Le nombre d'actes est supérieur à 100."},
    };
    for (const auto& [changes, beginning] : cases) {
        // The last line would be a finding if it were read. The line count of 2 confirms that the
        // pass ended on the line at fault.
        expectFindings({collectionLine(), rangeLine(changes), "jamais lue"}, {beginning});
        EXPECT_TRUE(report().contains("Nombre de lignes : 2"));
    }
    expectFindings({rangeLine(), "jamais lue"},
                   {"*** L1C5 (Reg.) : Aucune ligne de collection ne précède cette ligne."});
}

TEST_F(ImportChecks, ComplementIsJudgedAgainstTheLastCollectionLine)
{
    expectFindings({collectionLine({{18, "/[ADR_VUE]"}, {19, "1"}, {20, "0"}}), rangeLine({{22, letters(10)}}),
                    rangeLine(), rangeLine({{22, letters(11)}}),
                    collectionLine({{18, "/[adr_vue]"}, {19, "1"}, {20, "0"}}), rangeLine(), rangeLine({{22, "p1"}})},
                   {"*** L3C22 (Vue) : Le complément d'adresse de la vue est absent bien que",
                    "*** L4C22 (Vue) : Le complément d'adresse de la vue est trop long : xxxxxxxxxx...",
                    "*** L7C22 (Vue) : Le complément d'adresse de la vue citée : \"p1\" ne sera pas pris en compte car "
                    "au niveau de la collection l'accès à la vue doit être généré automatiquement."});
}

TEST_F(ImportChecks, ColumnsBeyondTheVersionAreDroppedWithAWarning)
{
    const auto field = [](const char* where, const char* text, const char* ending) {
        return compose("    %1 comporte des données sur ce champ : \"%2\" non %3 qui sont ignorées.", where, text,
                       ending);
    };
    const auto count = [](int line, int columns, int limit) {
        return compose("    L%1C%2 (Coll.) comporte des données sur cette colonne n°%2 au delà de la colonne n°%3.",
                       line, columns, limit);
    };
    expectFindings({collectionLine() + ";", rangeLine() + ";;z", rangeLine({{5, " 2"}}) + ";z"},
                   {count(1, 21, 20), field("L2C24 (Vue)", "z", "attendus"), count(2, 24, 22)});
    // The first line gives the version of the whole file.
    expectFindings({collectionLine({{2, "v1"}}), rangeLine({{22, "p1"}})},
                   {field("L2C22 (Coll.)", "p1", "attendus"), count(2, 22, 21)});
    expectFindings(
        {collectionLine({{2, "v0"}, {17, "a"}, {19, "7"}}), rangeLine().chopped(1)},
        {field("L1C17 (Coll.)", "a", "attendues"), field("L1C19 (Coll.)", "7", "attendus"), count(1, 20, 16)});
    // The text in column 17 was dropped, not just reported: no link reached the archives.
    EXPECT_EQ(base().Table_Archives.get(1).LIEN_ARCHIVE, std::nullopt);
}

TEST_F(ImportChecks, UnknownActTypeIsOfferedUntilCreatedAndThenStays)
{
    const QString question = "Le type d'acte : \"Abjurations\" est inconnu.\nVoulez-vous le créer automatiquement ?";
    const QString line = rangeLine({{12, "Abjurations"}, {13, "Table"}});
    user.expectQuestion(question, Answer::No);
    user.expectQuestion(question, Answer::Yes);
    user.expectQuestion("\"Bans\"", Answer::Cancel);
    EXPECT_EQ(import({collectionLine(), line, line, line, rangeLine({{12, "Bans"}}), "jamais lue"}).Import_Nb_Erreurs,
              2);
    EXPECT_TRUE(user.lastQuestion.cancellable);
    // The creation is marked "*   ", neither error nor warning, which is why this test does not
    // use expectFindings.
    EXPECT_THAT(
        findings(),
        ElementsAre("*** L2C12 (Vue) : Le type d'acte : \"Abjurations\" est inconnu.",
                    "*   L3C12 (Vue) : Le type d'acte : \"Abjurations\" est inconnu. Il a été est créé automatiquement",
                    "*** L5C12 (Vue) : Le type d'acte : \"Bans\" est inconnu."));

    // The type stays although the two errors kept every collection out. Its nature "T" comes from
    // "Table" in column 13 of the line that asked for it.
    const TypeActe created = base().Table_Types_Actes.get(27);
    EXPECT_EQ(created.TYPE_ACTE, "Abjurations");
    EXPECT_EQ(created.NATURE, "T");
    EXPECT_EQ(session.No_Type_Acte_Courant, 27);
    EXPECT_THAT(base().Table_Collections.all().toVector(), IsEmpty());
}

} // namespace
