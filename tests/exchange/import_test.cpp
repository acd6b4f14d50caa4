/*
 * Runs whole imports and checks what they leave behind: the rows in the base, the report beside
 * the imported file, and no work files. An import first checks the whole file and creates rows
 * only if there is no error, so a refused file must leave the tables as they were. The tests on
 * disc failures hold base and report to each other: a report may say that the import ended only if
 * the rows are in, and an earlier report must not contradict new rows. Dialogs are answered by
 * what a test queues on user before the import starts.
 */
#include "exchange/ExchangeTest.h"
#include "faults/file_changes.h"
#include "platform/product.h"
#include "support/old_bases.h"

#include <QRandomGenerator>

using exchange::Importation_Collection;
using testing::ElementsAre;

namespace {

class Import : public ExchangeTest {
protected:
    // Holds only for a test that added no rows of its own to these tables. The one author allowed
    // is already there before the import.
    void expectNothingCreated() const
    {
        EXPECT_TRUE(base().Table_Collections.isEmpty() && base().Table_Registres.isEmpty()
                    && base().Table_Vues.isEmpty());
        EXPECT_EQ(base().Table_Auteurs.count(), 1);
    }

    void expectRefused(const QByteArray& content, const QString& finding)
    {
        SCOPED_TRACE(finding);
        EXPECT_GT(import(content).Import_Nb_Erreurs, 0);
        // The line break put before the finding makes it match only at the start of a report line,
        // so "*** L2C1" cannot be found in the middle of another text.
        EXPECT_TRUE(report().join(u'\n').contains(u'\n' + finding));
        EXPECT_TRUE(report().contains("L'importation est abandonnée."));
        expectNothingCreated();
    }
};

TEST_F(Import, WritesTheWholeReportAndOffersIt)
{
    // No author has this number, hence "non connu" in the expected report.
    session.No_Auteur_Affiche = 99;
    user.expectFile("Importer une collection de registres",
                    writeFile("Reçu.csv", bytesOf({collectionLine() + ";", rangeLine(), rangeLine()})));
    user.expectQuestion("Voulez-vous visualiser le rapport de l'importation avec 1 collections créées ?", Answer::Yes);
    Importation_Collection(session);

    EXPECT_THAT(user.opened, ElementsAre(path("Reçu_Rapport_Import.txt")));
    // The whole text is compared, so any change of layout shows here. The warning on column 21
    // appears under both headings because the file is gone through twice, once to check and once
    // to create, and it leaves the number of errors at 0.
    EXPECT_EQ(report().join(u'\n'),
              compose(R"(Corbelune %1 - Importation d'une collection de registres

Environnement
-------------
- Date :  sam. 13 août 2016 à 8:11
- Auteur : non connu

Fichiers
--------
- Fichier importé :  %2/Reçu.csv
- Version : v2
- Base Corbelune : %2/Base.mdb

Contrôle des données
--------------------
    L1C21 (Coll.) comporte des données sur cette colonne n°21 au delà de la colonne n°20.

Aucune erreur

Importation
-----------
    L1C21 (Coll.) comporte des données sur cette colonne n°21 au delà de la colonne n°20.
--> Collection importée : Pérouges "3E 1" de Noël

Bilan
-----
Nombre de lignes : 3
Nombre d'erreurs : 0
Nombre de collections créees : 1
Nombre de registres créés : 1
Nombre de vues créées : 2

---------------------------
L'importation est terminée.
---------------------------)",
                      product::version(), folder()));
}

TEST_F(Import, AReportThatCannotBeNamedOnceTheRowsAreInSaysSo)
{
    writeFile("Reçu_Rapport_Import.txt", "Un rapport d'une importation d'avant");
    user.expectFile("Importer", writeFile("Reçu.csv", bytesOf({collectionLine(), rangeLine(), rangeLine()})));
    user.expectMessage(
        "L'importation est terminée avec 1 collections créées, mais son rapport n'a pas pu être écrit :\n"
        "Le disque est plein");
    // Only giving the report its name fails, which comes after the commit. The import can
    // therefore no longer be undone, and the user must be told both that it succeeded and that the
    // report is lacking.
    fileChanges::refuseNamesIn(QFile::encodeName(path("Reçu_Rapport_Import.txt")));
    Importation_Collection(session);
    fileChanges::refuseNamesIn({});

    EXPECT_EQ(base().Table_Vues.count(), 2);
    // The earlier report is gone too, and no work file is left under another name.
    EXPECT_EQ(files(), QStringList({"Base.mdb", "Base.mdb-journal", "Reçu.csv"}));
}

TEST_F(Import, AnEarlierReportIsGoneBeforeTheRowsAreCommitted)
{
    // The report of an earlier import of the file says that it was abandoned: that must not outlive the commit.
    QDir(folder()).mkdir("reçus");
    const QString received = path("reçus/Reçu.csv");
    ::writeFile(received, bytesOf({collectionLine({{9, "mil sept cent"}}), rangeLine()}));
    // The year in words makes this import fail, which leaves the report of an abandoned import
    // beside the file.
    ASSERT_EQ(exchange::Importation_Fichier(session, received).Import_Nb_Erreurs, 1);
    ::writeFile(received, bytesOf({collectionLine(), rangeLine(), rangeLine()}));

    // The import is cut off at the moment its new report would get its name. The two ranges found
    // afterwards show that the commit came before that.
    EXPECT_TRUE(killedAtNameIn(path("reçus/Reçu_Rapport_Import.txt"),
                               [&] { exchange::Importation_Fichier(session, received); }));
    EXPECT_EQ(base().Table_Vues.count(), 2);
    removeStaleWorkFiles(path("reçus"));
    // The separate folder keeps the base and its journal out of this list, and hidden entries are
    // included so that a leftover work file would show. The earlier report must be missing as
    // well.
    EXPECT_EQ(QDir(path("reçus")).entryList(QDir::Files | QDir::Hidden), QStringList{"Reçu.csv"});
}

TEST_F(Import, AnImportThatCommitsNothingKeepsTheEarlierReport)
{
    const QByteArray earlier = "Un rapport d'une importation d'avant";
    writeFile("Reçu_Rapport_Import.txt", earlier);
    const QString received = writeFile("Reçu.csv", bytesOf({collectionLine(), rangeLine(), rangeLine()}));
    const auto before = rowsOf(base().database());
    {
        // The inner scope limits the full disc to the import, so that the checks below read the
        // base and the report under normal conditions.
        const FullDisc full;
        EXPECT_THROW(exchange::Importation_Fichier(session, received), Error);
    }
    EXPECT_TRUE(rowsOf(base().database()) == before);
    EXPECT_EQ(readFile(path("Reçu_Rapport_Import.txt")), earlier);
}

TEST_F(Import, AnImportThatTheDiscStopsAnywhereLeavesATrueReport)
{
    const QByteArray earlier = "Un rapport d'une importation d'avant";
    const QString received = writeFile("Reçu.csv", bytesOf({collectionLine(), rangeLine(), rangeLine()}));
    const QString report = path("Reçu_Rapport_Import.txt");
    const auto before = rowsOf(base().database());
    int kept = 0;
    // Each round gives the disc 2048 more bytes, so that the failure moves through the successive
    // writes until the import fits and the loop ends. A failed round must leave the base
    // unchanged, which is also what lets the next one start from the same state. The earlier
    // report is written anew each time, because a failed import may have replaced it.
    for (qint64 room = 0;; room += 2048) {
        SCOPED_TRACE(room);
        ::writeFile(report, earlier);
        // The base and the report share the disc.
        fileChanges::refuseWritesIn(QFile::encodeName(folder()), room);
        const auto failure = attempt([&] { exchange::Importation_Fichier(session, received); });
        // Lifted before anything else, since the next round writes the earlier report into the
        // same folder.
        fileChanges::refuseWritesIn({});
        EXPECT_TRUE(files().filter(".corbelune-").isEmpty());
        const QString says = ansi::decode(readFile(report));
        if (!failure) {
            EXPECT_FALSE(rowsOf(base().database()) == before);
            EXPECT_TRUE(says.contains("L'importation est terminée."));
            break;
        }
        EXPECT_TRUE(rowsOf(base().database()) == before);
        // What the report says of the failure, or the earlier one as it was when that cannot be written.
        kept += readFile(report) == earlier;
        EXPECT_TRUE(readFile(report) == earlier || says.contains("L'importation est abandonnée.")) << says;
    }
    // Without this, the loop could pass without having met a disc too full even for the report of
    // the failure.
    EXPECT_GT(kept, 0);
}

TEST_F(Import, RefusesAFileThatItsFirstLineDoesNotName)
{
    user.expectFile("Importer", path("Absent.csv"));
    user.expectMessage(compose("Le fichier %1 est inconnu.", path("Absent.csv")));
    Importation_Collection(session);

    // The name is compared with its case, the version needs a digit after "v", and an empty first
    // line is not skipped.
    for (const char* content : {"", "corbelune;v2;01290", "Corbelune;v", "Corbelune;vx", "\nCorbelune;v2"}) {
        user.expectFile("Importer", writeFile("Reçu.txt", content));
        user.expectQuestion("Voulez-vous visualiser le rapport de l'importation qui comporte 1 erreurs ?", Answer::No);
        Importation_Collection(session);
        EXPECT_THAT(
            report().mid(10),
            ElementsAre("*** L1C1 (Coll.) : Le fichier n'est pas reconnu par le nom du programme et la version.", "",
                        "Bilan", "-----", "Nombre de lignes : 0", "Nombre d'erreurs : 1", QString(29, u'-'),
                        "L'importation est abandonnée.", QString(29, u'-')));
    }
}

TEST_F(Import, StoresTheRowsWithTheAnnouncedCorrections)
{
    const auto outcome = import({
        collectionLine({{3, "1290"}, {10, ""}, {11, ""}, {12, "Note"}, {18, "/[NO_VUE]"}, {19, "1"}}),
        rangeLine({{6, "Baptême"}, {8, ""}, {12, "décès"}, {13, "Table"}, {15, ""}, {18, ""}, {19, "Pâle"}}),
        rangeLine({{13, "Document"}, {14, ""}}),
        rangeLine({{5, "3"}}),
        rangeLine({{9, "même registre"}}),
        rangeLine({{6, "Baptêmes"}, {8, ""}}),
        collectionLine({{6, "3E 2"}}).chopped(1),
        rangeLine({{6, "Baptêmes"}, {8, ""}}),
    });
    ASSERT_EQ(outcome.Import_Nb_Erreurs, 0);

    const Collection collection = base().Table_Collections.get(1);
    // The collection is dated on the day of the import, unlike the registers below, which keep the
    // date in the file. The number format was empty and becomes "0".
    EXPECT_EQ(std::tie(collection.NO_COMMUNE, collection.COTE_TRI, collection.AN_FIN, collection.NB_VUES,
                       collection.FORMAT_NO_VUE, collection.DATE_CRE, collection.DATE_EXPORT),
              std::tuple(1, "3E1", std::nullopt, std::nullopt, "0", DateTime(today), std::nullopt));
    EXPECT_TRUE(collection.VALIDATION && collection.PUBLI_VUES && collection.PUBLI_NOTE && collection.ACCES_VUE);

    QStringList registers, ranges;
    for (const Registre& row : base().Table_Registres.all())
        registers +=
            compose("%1 %2 %3-%4 %5", row.NO_COLLECTION, row.NO_TYPE_REGISTRE, row.AN_DEBUT, row.AN_FIN, row.DATE_CRE);
    for (const Vue& row : base().Table_Vues.all()) {
        ranges += compose("%1 %2 %3 %4-%5 %6 %7", row.NO_REGISTRE, row.NO_TYPE_ACTE, row.NATURE_VUE, row.AN_DEBUT,
                          row.AN_FIN, row.NB_ACTES, int(row.PUBLI_NOTE));
    }
    EXPECT_THAT(registers,
                ElementsAre("1 2 1700-1700 04/03/2010", "1 3 1700-1710 04/03/2010", "1 2 1700-1700 04/03/2010",
                            "2 2 1700-1700 04/03/2010"));
    // An empty last year takes the first, 1701, and an empty number of acts becomes 0. A document
    // without a first year is stored with 0.
    EXPECT_THAT(ranges,
                ElementsAre("1 7 T 1701-1701 0 1", "2 5 D 0-1702 30 0", "2 5 A 1701-1702 30 0", "3 5 A 1701-1702 30 0",
                            "4 5 A 1701-1702 30 0"));
}

TEST_F(Import, RenamesAShelfMarkOnlyWithinItsCommune)
{
    // This mark has 22 characters and a shelf mark holds 25, so of " (Bis)" only " (B" fits. The
    // report line of the creation quotes the name before it is cut.
    const QString longCote = "Série ancienne 3E 1234";
    add(Collection{.NO_COMMUNE = 2, .COTE = longCote});
    // Spelt differently, yet the same mark once case, accents, spaces and punctuation are set
    // aside, and in the commune of the imported lines. The other two rows belong to another
    // commune and must not cause a renaming.
    add(Collection{.NO_COMMUNE = 1, .COTE = "serie-ancienne 3E1234"});
    add(Collection{.NO_COMMUNE = 2, .COTE = "3E 1"});
    import({collectionLine({{ 6, longCote }}), collectionLine(), collectionLine()});

    EXPECT_THAT(findings(),
                ElementsAre(compose("    L1C6 (Coll.) : Cette collection : \"%1\" existe déjà dans la base pour cette "
                                    "commune. Celle-ci sera créée avec le nom : \"%1 (B\".",
                                    longCote)));
    EXPECT_TRUE(report().contains(compose("--> Collection importée : Pérouges \"%1 (Bis)\" de Noël", longCote)));
    EXPECT_EQ(base().Table_Collections.get(4).COTE, longCote + " (B");
    EXPECT_EQ(base().Table_Collections.get(5).COTE, "3E 1");
    // The double of a line in the same file is not announced among the findings, as the base did
    // not hold it yet during the check. It is renamed when it is created.
    EXPECT_EQ(base().Table_Collections.get(6).COTE, "3E 1 (Bis)");
}

TEST_F(Import, GivesEachCollectionItsAuthorAndFillsWhatIsEmpty)
{
    const int known = add(Auteur{.NOM_AUTEUR = "NOËL"});
    import({collectionLine({{16, "noel@a.example"},
                            { 17,
                              "https://un.example" }}),
            collectionLine({{15, "Agnès"},
                            { 17,
                              "https://deux.example" }}),
            rangeLine(),
            collectionLine(
                {{ 16,
                   "NOEL@a.example" }}),
            collectionLine()});

    // The second link differs from the first but is no error, because the archives had none when
    // the file was checked. The first one written is kept, just as the author keeps the first mail
    // address.
    EXPECT_EQ(base().Table_Archives.get(1).LIEN_ARCHIVE, "https://un.example");
    EXPECT_EQ(base().Table_Auteurs.get(known).MEL_AUTEUR, "noel@a.example");
    const Auteur added = base().Table_Auteurs.get(known + 1);
    EXPECT_EQ(added.NOM_AUTEUR, "Agnès");
    EXPECT_EQ(added.DATE_CRE, DateTime(QDate(2010, 1, 2)));
    EXPECT_EQ(base().Table_Collections.all().countBy(&Collection::NO_AUTEUR),
              (QHash<int, qint64>{{known, 3}, {known + 1, 1}}));
    // A range belongs to the author of the collection line above it.
    EXPECT_EQ(base().Table_Vues.get(1).NO_AUTEUR, known + 1);
}

TEST_F(Import, AFailureOfTheCreationLeavesOnlyTheRequestedActTypes)
{
    // No number is left for a second view range.
    base().Table_Vues.insert({.NO_VUE = std::numeric_limits<int>::max() - 1});
    user.expectQuestion("\"Bans\"", Answer::Yes);
    EXPECT_EQ(errorOf([&] {
                  import({collectionLine({{ 17, "https://un.example" }}), rangeLine({{ 12, "Bans" }}), rangeLine()});
              }),
              Error::Overflow);

    // Exactly one row may be left, the one inserted above: the first range had received the last
    // number and was taken back with the rest. It must be removed before the next check, which
    // wants the table empty.
    EXPECT_EQ(base().Table_Vues.all().remove(), 1);
    expectNothingCreated();
    EXPECT_EQ(base().Table_Archives.get(1).LIEN_ARCHIVE, std::nullopt);
    // The act type was created at the user's request during the check, before the creation that
    // failed, and so it remains.
    EXPECT_TRUE(base().Table_Types_Actes.seek(IDX_TYPE_ACTE_NOM, "Bans"));
    EXPECT_THAT(findings(), ElementsAre("*** L3 : Le nombre maximal d'enregistrements est atteint."));
    EXPECT_FALSE(report().join(u'\n').contains("Collection importée"));
}

TEST_F(Import, DamagedFilesGetAReportThatNamesTheLine)
{
    const QStringList lines{collectionLine({{4, "Perouges"}, {15, "Noel"}}), rangeLine()};
    const QByteArray sound = bytesOf(lines);
    // Up to the last digit of the last date, which is all that the line must have.
    for (qsizetype size = sound.indexOf('\n') + 2; size < sound.size() - 3; ++size) {
        SCOPED_TRACE(size);
        EXPECT_GT(import(sound.first(size)).Import_Nb_Erreurs, 0);
        EXPECT_TRUE(findings().last().startsWith("*** L2C"));
    }

    // An unterminated last line is refused where a cut could go unseen: "ab12" shortened to "ab1"
    // would still look like a complete complement. The range line at the end of this test has
    // nothing after its last separator and is accepted without a line break.
    expectRefused(ansi::encode(lines.first()), "*** L1C5");
    expectRefused(bytesOf({lines.first(), rangeLine({{22, "ab12"}})}).chopped(3), "*** L2C5");
    expectRefused(lines.join("\r\n").toUtf8(), "*** L2C1 (Coll.) : Cette ligne est codée en UTF-8.");
    expectRefused("\xEF\xBB\xBF" + lines.first().toUtf8(), "*** L1C1");
    expectRefused(sound + QByteArray(3'000'000, 'x'), "*** L3C1");
    QByteArray noise;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    for (QRandomGenerator random(1); noise.size() < 20'000;)
        noise += char(random.bounded(256));
    expectRefused(sound + noise, "*** L3C1");

    EXPECT_EQ(import(ansi::encode(lines.join(u'\n'))).crees.Nb_Vues_Listees, 1);
}

} // namespace
