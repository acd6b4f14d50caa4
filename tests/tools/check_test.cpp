/*
 * Tests the check of a base through its dialog: the report it writes, the labels that sum it up,
 * the corrections it makes, and what remains when a run is cancelled or fails. A test spoils the
 * example base, scripts the user's answers, clicks bControler and then compares report, labels and
 * rows. The later fixtures build on the first: one adds an earlier report in a folder of its own,
 * the next repeats the run on a disc with little room. Refusals set through fileChanges are lifted
 * again before the results are read. The last test calls the search for uncovered views directly.
 */
#include "faults/file_changes.h"
#include "platform/ansi.h"
#include "platform/product.h"
#include "support/Driver.h"
#include "support/SessionTest.h"
#include "support/old_bases.h"
#include "tools/coverage.h"
#include "tools/ui/fControle.h"

#include <QRegularExpression>

namespace {

using testing::Contains;
using testing::ElementsAre;

// Stands between the sections of the report, and is the %2 of the expected text.
const QString Rule(90, u'-');
const QDate LongAgo(2001, 2, 3);

MATCHER_P(Holds, part, "")
{
    return arg.contains(part);
}

class CheckTest : public ExampleTest {
protected:
    // The dialog member is built before this body runs, so the tests rely on the check reading the
    // base at the click and not when the window is made.
    CheckTest()
    {
        // The example is sound once its collection has no more views than its ranges cover.
        base().Table_Collections.all().update({assign(&Collection::NB_VUES, 66)});
    }

    /// One fault of each kind.
    void damage()
    {
        // Type 27 has three faults: table, author and administrator. Type 28 has one, its author,
        // for a table of -1 raises nothing. That makes the 4 errors of this section.
        add(TypeActe{.TYPE_ACTE = "Abjurations", .NO_TABLE = 99, .NO_AUTEUR = 8, .NO_ADMIN = 9, .DATE_MAJ = LongAgo});
        add(TypeActe{.TYPE_ACTE = "Bans", .NO_TABLE = -1, .NO_AUTEUR = 8});
        // Commune 2 has a code beginning with 02 while its archives belong to department 01, and
        // its author is unknown.
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Bourg", .CODE_INSEE = "02053", .NO_AUTEUR = 9, .DATE_MAJ = LongAgo});
        add(Collection{.NO_COMMUNE = 0, .COTE = "B", .NO_AUTEUR = 9});
        // Collection 3 points to a missing commune. Its one set of views, added below in register
        // 4, starts at 1 and has no end, so it counts for view 1 alone and 2-3 of the 3 views are
        // reported.
        const int lost = add(Collection{.NO_COMMUNE = 77, .COTE = "C", .NB_VUES = 3});
        add(Collection{.NO_COMMUNE = 1, .COTE = "D", .VALIDATION = true, .NO_AUTEUR = 2, .NO_ADMIN = 9});
        add(Collection{.NO_COMMUNE = 1, .COTE = "E", .NO_AUTEUR = 8, .NO_ADMIN = 9});
        const int gaps = add(Collection{.NO_COMMUNE = 1, .COTE = "F", .NB_VUES = 10});
        add(Registre{.NO_COLLECTION = 0});
        add(Registre{.NO_COLLECTION = 99});
        add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = lost}), .NO_VUE_DEBUT = 1});
        // Register 5 passes its collection's years, 1700-1800, at both ends. The set of views
        // added next passes the register's 1690-1810 by a year at both ends. Each bound is an
        // error of its own.
        const int wide = add(Registre{.NO_COLLECTION = gaps, .AN_DEBUT = 1690, .AN_FIN = 1810});
        add(Vue{.NO_REGISTRE = wide, .AN_DEBUT = 1689, .AN_FIN = 1811, .NO_VUE_DEBUT = 1, .NO_VUE_FIN = 3});
        // With the set before it this holds 1-3 and 5-8 of the 10 views, which leaves the gaps 4
        // and 9-10. Its year 1500 lies outside the register, yet the expected report has no line
        // on it.
        add(Vue{.NO_REGISTRE = wide, .NATURE_VUE = "D", .AN_DEBUT = 1500, .NO_VUE_DEBUT = 5, .NO_VUE_FIN = 8});
        // Both numbers lie past the collection's 10 views, so each is an error and the set closes
        // no gap.
        add(Vue{.NO_REGISTRE = wide, .NO_TYPE_ACTE = 99, .NATURE_VUE = "T", .NO_VUE_DEBUT = 12, .NO_VUE_FIN = 13});
        base().database().redefineColumn("Auteurs", {"NOM_AUTEUR", engine::ColumnType::Text, 35, true});
        add(Auteur{.NOM_AUTEUR = ""});
    }

    // Scripts the choice of file, runs the check and returns the lines of the report. Repeated
    // calls write the same file anew. The report ends with a line break, so the last element is
    // empty.
    QStringList runIntoFile()
    {
        user.expectFile("Création du fichier des erreurs", path("rapport.txt"));
        window.click("bControler");
        return ansi::decode(readFile(path("rapport.txt"))).split("\r\n");
    }

    // Runs a whole check as well, then keeps the lines that begin with an asterisk, the mark of an
    // error.
    QStringList findings() { return runIntoFile().filter(QRegularExpression("^\\*")); }

    // Tests rely on the order of these labels and pick a check by its place: 2 for the
    // collections, 3 for the registers, 4 for the views. A red label gets " !" appended, so that
    // its colour is compared together with its text.
    QStringList results() const
    {
        QStringList texts;
        for (const char* label : {"lTypesActesBilan", "lCommunesBilan", "lCollectionsBilan", "lRegistresBilan",
                                  "lVueBilan", "lAuteursBilan"})
            texts += window.text(label) + (window.isRed(label) ? " !" : "");
        return texts;
    }

    // Must stay above the driver, which is built on it: members are made in the order of
    // declaration and destroyed in reverse.
    fControle dialog{session, nullptr};
    Driver window{dialog};
};

TEST_F(CheckTest, ReportsOneFaultOfEachKind)
{
    damage();
    // The totals follow from the sections: 4 + 1 + 7 + 2 + 3 = 17 errors with one asterisk, 2 + 1
    // = 3 with two and 1 + 2 + 2 = 5 with three, 25 in all. A new fault in damage() changes its
    // section, these totals and the labels below.
    const QString expected = QString(R"(Etat de contrôle
----------------
 - Corbelune : v.%3
 - Base : %1
%2
Contrôles demandées
-------------------
 - Contrôle des types d'actes : demandé
 - Contrôle des communes : demandé
 - Contrôle des collections : demandé
 - Contrôle des registres : demandé
 - Contrôle des ensembles de vues : demandé
 - Contrôle des auteurs : demandé
 - Correction automatique : non demandée
%2
Contrôle des types d'actes
--------------------------
*   La table n°"99" associée au type d'acte : "Abjurations" est inconnue.
*   Le type d'acte "Abjurations" : contient un auteur n°8 inconnu.
*   Le type d'acte "Abjurations" : contient un administrateur n°9 inconnu.
*   Le type d'acte "Bans" : contient un auteur n°8 inconnu.
%2
Contrôle des communes
---------------------
*** La commune n°2 : Bourg : a un code INSEE : "02053" incompatible avec le code département des archives : "01".
*   La commune n°2 : Bourg : contient un auteur n°9 inconnu.
%2
Contrôle des collections
------------------------
*   La collection n°2 : B : ne fait pas référence à une commune.
*   La collection n°2 : B : contient un auteur n°9 inconnu.
*   La collection n°3 : C : fait référence à une commune inexistante.
*   La collection n°4 : D : est validée à tort du fait qu'elle ne contient aucun registre.
*   La collection n°4 : D : contient un administrateur n°9 inconnu.
*   La collection n°5 : E : contient un auteur n°8 inconnu.
*   La collection n°5 : E : contient un administrateur n°9 inconnu.
%2
Contrôle des registres
----------------------
*   Le registre n°2 : ne fait pas référence à une collection.
*   Le registre n°3 : ne fait pas référence à une collection inexistante.
*** Le registre n°5 : Naissances (1690-1810) a une année initiale : "1690" qui n'est pas incluse dans la plage des années de la collection (1700-1800).
*** Le registre n°5 : Naissances" (1690-1810) a une année finale : "1810" qui n'est pas incluse dans la plage des années de la collection (1700-1800).
%2
Contrôle des vues
-----------------
*** L'ensemble de vues n°9 : Naissances (Acte) (1689-1811) a une année initiale : "1689" non incluse dans la plage des années du registre : 1690-1810.
*** L'ensemble de vues n°9 : Naissances (Acte) (1689-1811) a une année finale : "1811" non incluse dans la plage des années du registre : 1690-1810.
**  L'ensemble de vues n°11 : inconnu (Table) (12-13) a un numéro de vue initiale : "12" supérieur au nombre de vue de la collection : 10.
**  L'ensemble de vues n°11 : inconnu (Table) (12-13) a un numéro de vue finale : "13" supérieur au nombre de vue de la collection : 10.
*   Pour la commune : "inconnue", la collection n°3 : C a un ensemble de vues "2-3" non définies ou la collection n'est pas validée sur le nombre total de vues : 3.
*   Pour la commune : "Égliseneuve-près-Billom", lLa collection n°6 : F a une vue "4" non définies ou la collection n'est pas validée sur le nombre total de vues  : 10.
*   Pour la commune : "Égliseneuve-près-Billom", la collection n°6 : F a un ensemble de vues "9-10" non définies ou la collection n'est pas validée sur le nombre total de vues : 10.
%2
Contrôle des auteurs
--------------------
**  Le nom de l'acteur n°3 est absent.
%2
Bilan
-----
017 erreurs *
003 erreurs **
005 erreurs ***
025 total d'erreurs
%2
Fin du contrôle
%2
)")
                                 .arg(path("Base.mdb"), Rule, product::version());

    const QByteArray before = readFile(path("Base.mdb"));
    EXPECT_EQ(runIntoFile().join(u'\n').toStdString(), expected.toStdString());
    EXPECT_THAT(results(),
                ElementsAre("4 erreurs (28 types d'actes) !", "2 erreurs (2 communes) !", "7 erreurs (6 collections) !",
                            "4 erreurs (5 registres) !", "7 erreurs (11 vues) !", "une erreur !"));
    EXPECT_EQ(user.lastFileRequest.name, "Base_Erreurs.txt");
    EXPECT_THAT(user.opened, ElementsAre(path("rapport.txt")));
    // Without ckCorrection a run must not change a single byte of the base.
    EXPECT_TRUE(readFile(path("Base.mdb")) == before);
    window.picture("fControle");

    EXPECT_EQ(runIntoFile().join(u'\n'), expected) << "a second run starts afresh";
}

TEST_F(CheckTest, CorrectsMinorFaultsAndLeavesTheChildrenOfDeletedRows)
{
    damage();
    window.setChecked("ckCorrection", true);
    const QStringList report = runIntoFile();
    EXPECT_THAT(
        report,
        Contains(
            "*   La collection n°2 : B : ne fait pas référence à une commune. La collection a été supprimée automatiquement."));
    // Register 4 belonged to collection 3, which this same run has just deleted for its missing
    // commune. Collections are checked before registers, so the register is an orphan by the time
    // its turn comes.
    EXPECT_THAT(
        report,
        Contains(
            "*   Le registre n°4 : ne fait pas référence à une collection inexistante. Le registre a été supprimé automatiquement."));
    EXPECT_THAT(report, Contains("6 corrections réalisées"));
    // The numbers in brackets are taken after the deletions: 6 - 2 = 4 collections and 5 - 3 = 2
    // registers. The views still number 11, for the set in the deleted register 4 stays, but they
    // have one error less because the gap 2-3 went with collection 3.
    EXPECT_THAT(results(),
                ElementsAre("3 erreurs (28 types d'actes) !", "2 erreurs (2 communes) !", "5 erreurs (4 collections) !",
                            "5 erreurs (2 registres) !", "6 erreurs (11 vues) !", "une erreur !"));

    const TypeActe type = base().Table_Types_Actes.get(27);
    EXPECT_THAT(std::tie(type.NO_TABLE, type.NO_AUTEUR, type.NO_ADMIN, type.DATE_MAJ),
                testing::FieldsAre(0, 1, 1, today));
    const Commune commune = base().Table_Communes.get(2);
    EXPECT_THAT(std::tie(commune.NO_AUTEUR, commune.DATE_MAJ), testing::FieldsAre(1, today));
    QStringList collections;
    for (const Collection& row : base().Table_Collections.all())
        collections += compose("%1 %2 %3 %4", row.COTE, int(row.VALIDATION), row.NO_AUTEUR, row.NO_ADMIN);
    // D loses its validation, and the unknown numbers 8 and 9 become 1. F had no administrator and
    // is given none, hence the blank at its end.
    EXPECT_THAT(collections, ElementsAre("3E 146-1 0 2 1", "D 0 2 1", "E 0 1 1", "F 0 1 "));

    // Faults that are reported but not corrected, such as years out of range, must not count as
    // corrections again and again.
    EXPECT_THAT(runIntoFile(), Contains("Aucune correction réalisée"));
}

TEST_F(CheckTest, NullsFindNothingButDoNotHideTheOtherBound)
{
    // Takes the column by name, so that one helper can put a null in different tables.
    const auto clear = [](const engine::Selection& rows, const char* name) { rows.update({{name, std::nullopt}}); };
    clear(base().Table_Collections.all(), "AN_DEBUT");
    clear(base().Table_Registres.all(), "AN_FIN");
    clear(base().Table_Vues.all(), "AN_FIN");
    clear(base().Table_Vues.withKey(2), "NO_VUE_FIN");
    add(Commune{.NO_ARCHIVES = 99});
    // View set 2 has lost its end and counts for its first number alone, which opens the gap 9-17.
    // That it is the one finding shows that a null year raises nothing, nor does a commune whose
    // archives number is 99.
    EXPECT_THAT(findings(), ElementsAre(Holds("vues \"9-17\"")));

    // With no number of views to reach, the gap is no longer looked for. The collection's first
    // year is still null, but its last is now 1600, and the register's 1644 must be compared with
    // that. A null prints as nothing, as in "(1644-)" and "(-1600)".
    clear(base().Table_Collections.all(), "NB_VUES");
    base().Table_Collections.all().update({assign(&Collection::AN_FIN, 1600)});
    EXPECT_THAT(
        findings(),
        ElementsAre(
            "*** Le registre n°1 : Mariages (1644-) a une année initiale : \"1644\" qui n'est pas incluse dans la plage des années de la collection (-1600)."));
}

TEST_F(CheckTest, OptionsAndValidationSilenceGaps)
{
    // Opens two gaps, the single view 1 here and the run 18-28 with the removal of set 3. Each
    // option below silences one of them.
    base().Table_Vues.withKey(1).update({assign(&Vue::NO_VUE_DEBUT, 2)});
    base().Table_Vues.remove(3);
    window.setChecked("ckControleVueSimple", true);
    EXPECT_THAT(findings(), ElementsAre(Holds("vues \"18-28\"")));
    window.setChecked("ckControleVueSimple", false);
    window.setChecked("ckCollectionsIncompletes", true);
    EXPECT_THAT(findings(), ElementsAre(Holds("une vue \"1\"")));
    EXPECT_EQ(results()[4], "une erreur (6 vues) !");

    // A validated collection is taken as complete, so neither gap is reported even with the
    // options that would show one of them.
    base().Table_Collections.all().update({assign(&Collection::VALIDATION, true)});
    EXPECT_THAT(runIntoFile(), Contains("Aucune erreur"));
    EXPECT_THAT(results(),
                ElementsAre("sans erreur (26 types d'actes)", "sans erreur (1 communes)", "sans erreur (1 collections)",
                            "sans erreur (1 registres)", "sans erreur (6 vues)", "sans erreur (2 auteurs)"));
}

TEST_F(CheckTest, EmptyAndUntickedTables)
{
    // The session changes its base while the dialog stays open, so the run must work on the base
    // attached at that moment.
    openNewBase(false);
    runIntoFile();
    EXPECT_THAT(results(),
                ElementsAre("26 erreurs (26 types d'actes) !", "aucune commune", "aucune collection", "aucun registre",
                            "aucun ensemble de vues", "sans erreur (1 auteurs)"));

    for (const char* box :
         {"ckTypesActes", "ckCommunes", "ckCollection", "ckRegistres", "ckVues", "ckAuteurs", "ckAffichage"})
        window.setChecked(box, false);
    // Six unticked checks and the automatic correction, left unticked, make 7. The pattern stops
    // before the ending, so "non demandée" counts too, while ckAffichage has no such line.
    EXPECT_EQ(runIntoFile().filter(": non demandé").size(), 7);
    // An empty table is described as empty even when its check is unticked; "non contrôlé" is kept
    // for tables that have rows.
    EXPECT_THAT(results(),
                ElementsAre("non contrôlé !", "non contrôlé !", "aucune collection", "aucun registre",
                            "aucun ensemble de vues", "non contrôlé !"));
    // The one file opened comes from the first run; the second ran with ckAffichage unticked.
    EXPECT_EQ(user.opened.size(), 1);

    user.expectFile("Création", std::nullopt);
    window.click("bControler");
    EXPECT_EQ(window.text("lVueBilan"), "");
}

TEST_F(CheckTest, CancellingABoxStopsOneCheckAndKeepsItsCorrections)
{
    // These are communes 2, 3 and 4. Yes corrects 2 and Cancel stops that check at 3, so 3 and 4
    // keep author 9. The following checks still run, and the Cancel at register 2 spares it from
    // deletion.
    for (int i = 0; i < 3; ++i)
        add(Commune{.NO_ARCHIVES = 4, .CODE_INSEE = "63001", .NO_AUTEUR = 9});
    add(Registre{.NO_COLLECTION = 0});
    window.setChecked("ckFichier", false);
    window.setChecked("ckCorrection", true);
    user.expectQuestion("auteur n°9 inconnu.\nLa correction est effectuée automatiquement.", Answer::Yes);
    user.expectQuestion("La commune n°3", Answer::Cancel);
    user.expectQuestion("Le registre n°2", Answer::Cancel);
    window.click("bControler");

    EXPECT_EQ(user.lastQuestion.title, "Contrôle des registres");
    EXPECT_EQ(base().Table_Communes.where(column(&Commune::NO_AUTEUR) == 9).count(), 2);
    EXPECT_TRUE(base().Table_Registres.contains(2));
    EXPECT_EQ(results().filter("analyse partielle !").size(), 2);
    EXPECT_FALSE(window.isVisible("gSablier"));
    EXPECT_TRUE(user.opened.isEmpty());
}

TEST_F(CheckTest, AnErrorEndsTheRunAndKeepsWhatWasCorrectedAndReported)
{
    add(Commune{.NO_ARCHIVES = 4, .CODE_INSEE = "63001", .NO_AUTEUR = 9});
    const struct {
        const char* error;
        // Makes the check fail while reading the base. The first damage is still there in the
        // second round, which must stop before reaching it.
        std::function<void()> damage;
        // Place in results() of the check that fails; its label stays at "analyse en cours".
        int stoppedCheck;
    } cases[] = {
        // In this order, for the registers are checked before the views.
        {"NO_VUE_DEBUT",
         [&] { base().database().connection().execute("UPDATE Vues SET NO_VUE_DEBUT = 'trois' WHERE NO_VUE = 2"); }, 4},
        {"no such column: AN_FIN", [&] { base().database().dropColumn("Registres", "AN_FIN"); }, 3},
    };
    for (const auto& [error, damage, stoppedCheck] : cases) {
        SCOPED_TRACE(error);
        // The previous round has corrected this author, so it is spoilt again to give the new
        // round a correction to keep.
        base().Table_Communes.all().update({assign(&Commune::NO_AUTEUR, 9)});
        damage();
        window.setChecked("ckCorrection", true);
        user.expectFile("Création", path("rapport.txt"));
        user.expectMessage("Erreur : ");
        window.click("bControler");

        // The message and the end of the file give the error in its own words.
        const QString told = user.lastMessage.text;
        const QString saved = "\nLes corrections faites jusque-là sont enregistrées dans la base et listées dans le "
                              "fichier des erreurs.";
        ASSERT_TRUE(told.endsWith(saved)) << told.toStdString();
        // Cuts the known beginning and end off the message, which leaves the error itself to be
        // looked for in the report.
        QString cause = told.sliced(QString("Erreur : ").size()).chopped(saved.size());
        EXPECT_THAT(cause, Holds(error));
        const QStringList lines = ansi::decode(readFile(path("rapport.txt"))).split("\r\n");
        // The report must close with the last correction, a rule, the error and the empty element
        // after the final line break. The error may span several lines in the message but takes
        // one line here, hence the replacement.
        EXPECT_THAT(lines.mid(lines.size() - 4),
                    ElementsAre(Holds("automatiquement."), Rule,
                                "Contrôle interrompu par une erreur : " + cause.replace(u'\n', u' '), ""));
        EXPECT_EQ(base().Table_Communes.get(2).NO_AUTEUR, 1);
        EXPECT_EQ(results().value(stoppedCheck), "analyse en cours");
        EXPECT_TRUE(window.isEnabled("bControler"));
        EXPECT_TRUE(user.opened.isEmpty());
    }
}

TEST_F(CheckTest, ACorrectionThatTheDiscRefusesIsTheErrorShownAndLeavesNoReport)
{
    damage();
    const auto before = rowsOf(base().database());
    window.setChecked("ckCorrection", true);
    user.expectFile("Création", path("rapport.txt"));
    user.expectMessage("ne peut pas être écrit.\nAucune correction n'a été enregistrée dans la base.");
    {
        // The refusal lasts as long as this object, so base and report are examined after it has
        // ended.
        const FullDisc full;
        window.click("bControler");
    }
    EXPECT_TRUE(rowsOf(base().database()) == before);
    EXPECT_FALSE(QFileInfo::exists(path("rapport.txt")));
    EXPECT_TRUE(user.opened.isEmpty());
}

TEST_F(CheckTest, AReportThatCannotBeWrittenIsAnError)
{
    // A report already lies at the chosen path. The failed run must leave its content, so the new
    // one cannot be written straight over it.
    user.expectFile("Création", writeFile("rapport.txt", "ancien"));
    user.expectMessage("Erreur : Le disque est plein");
    {
        const FullDisc full(100);
        window.click("bControler");
    }
    EXPECT_EQ(readFile(path("rapport.txt")), "ancien");
    EXPECT_TRUE(user.opened.isEmpty());
}

/// A base with an orphan collection and an orphan register, which corrections delete, and in a folder of its own the
/// error file of an earlier check that tells of them.
class CheckElsewhere : public CheckTest {
protected:
    // The first run is made with correction unticked, so that its report tells of both orphans
    // while they stay in the base. The box is ticked afterwards for the run of the test itself.
    // The list of opened files is cleared because this run has added to it.
    CheckElsewhere()
    {
        add(Collection{.NO_COMMUNE = 77, .COTE = "Perdue"});
        add(Registre{.NO_COLLECTION = 99});
        QDir(folder()).mkdir("contrôles");
        user.expectFile("Création", report);
        window.click("bControler");
        EXPECT_TRUE(QFileInfo::exists(report));
        user.opened.clear();
        window.setChecked("ckCorrection", true);
    }

    // Just the example's own collection and register are left once both orphans are deleted.
    void expectTheCorrections() const
    {
        EXPECT_EQ(base().Table_Collections.count(), 1);
        EXPECT_EQ(base().Table_Registres.count(), 1);
    }

    const QString report = path("contrôles/Base_Erreurs.txt");
};

TEST_F(CheckElsewhere, CorrectionsWhoseReportCannotBeNamedAreToldAndNoEarlierReportRemains)
{
    user.expectFile("Création", report);
    user.expectMessage("Le contrôle est terminé et ses corrections sont enregistrées dans la base, mais son fichier "
                       "des erreurs n'a pas pu être écrit :\nLe disque est plein : le fichier "
                       + report);
    // Refuses the report its final name. The corrections are in the base by then, so the user must
    // hear that they were kept, and the earlier report must be gone, since it tells of faults that
    // no longer exist.
    fileChanges::refuseNamesIn(QFile::encodeName(report));
    window.click("bControler");
    fileChanges::refuseNamesIn({});

    expectTheCorrections();
    EXPECT_TRUE(QDir(path("contrôles")).isEmpty(QDir::Files | QDir::Hidden));
    EXPECT_TRUE(user.opened.isEmpty());
}

TEST_F(CheckElsewhere, AnEarlierReportIsGoneBeforeTheCorrectionsAreCommitted)
{
    // The run is cut off at the moment the report should take its name. The corrections are found
    // in the base and the earlier report is not in its folder, even though nothing after that
    // point was carried out.
    EXPECT_TRUE(killedAtNameIn(report, [&] {
        user.expectFile("Création", report);
        window.click("bControler");
    }));
    expectTheCorrections();
    removeStaleWorkFiles(path("contrôles"));
    EXPECT_TRUE(QDir(path("contrôles")).isEmpty(QDir::Files | QDir::Hidden));
}

TEST_F(CheckElsewhere, CorrectionsThatTheDiscRefusesKeepTheEarlierReportAndTheCountsOfTheBase)
{
    const QByteArray earlier = readFile(report);
    const auto before = rowsOf(base().database());
    user.expectFile("Création", report);
    user.expectMessage("Erreur : Le disque est plein : le fichier " + report
                       + " ne peut pas être écrit.\nAucune correction n'a été enregistrée dans la base.");
    // Here writing itself is refused in the report's folder, while the base lies outside it. The
    // corrections must still be undone, for they may not be committed without a report.
    fileChanges::refuseWritesIn(QFile::encodeName(path("contrôles")));
    window.click("bControler");
    fileChanges::refuseWritesIn({});

    EXPECT_TRUE(rowsOf(base().database()) == before);
    EXPECT_EQ(readFile(report), earlier);
    // The counts are those of the base as the rollback left it.
    EXPECT_THAT(results().mid(2, 2), ElementsAre("une erreur (2 collections) !", "une erreur (2 registres) !"));
}

/// The check with corrections of CheckElsewhere, run again and again as the disc that the base and the error file share
/// fills, in a session whose user notes every message.
class CheckOnAFullDisc : public CheckElsewhere {
protected:
    // The members below take the path of the base and the earlier report before this body runs.
    // Only then is the base released, so that the second session can open the same file.
    CheckOnAFullDisc() { session.detach(); }

    /// Runs the check with `room` bytes free on the disc, and returns what the user is told.
    QString check(qint64 room)
    {
        if (other.isOpen())
            other.detach();
        other.attach(std::make_unique<Base>(engine::Database::open(file, other.Mot_De_Passe())));
        before = rowsOf(other.base().database());
        fControle running(other, nullptr);
        const Driver driver(running);
        driver.setChecked("ckCorrection", true);
        driver.setChecked("ckAffichage", false);
        listener.heard.clear();
        listener.expectFile("Création", report);
        fileChanges::refuseWritesIn(QFile::encodeName(folder()), room);
        driver.click("bControler");
        fileChanges::refuseWritesIn({});
        listener.verify();
        return listener.heard.join('\n');
    }

    bool baseChanged() const { return rowsOf(other.base().database()) != before; }

    struct Listener : ScriptedUser {
        QStringList heard;
        // Notes the message and does not compare it with a script, because the room at which a run
        // starts to fail in another way is not known beforehand.
        void show(const Message& message) override { heard += message.text; }
    } listener;
    Session other{listener, settings};
    const QString file = base().database().path();
    const QByteArray earlier = readFile(report);
    std::map<QString, std::vector<engine::Record>> before;
};

TEST_F(CheckOnAFullDisc, CorrectionsThatItRefusesAtAnyPointKeepTheEarlierReport)
{
    int refused = 0;
    // The room grows by 2048 bytes until a run has nothing to tell, which takes the failure
    // through the successive writes. The loop has no other end, so a run that went on failing
    // would not stop it.
    for (qint64 room = 0;; room += 2048) {
        SCOPED_TRACE(room);
        const QString told = check(room);
        // Holds after failures as well as after success: one file under the report's name and no
        // work file beside it, hidden ones included.
        EXPECT_EQ(QDir(path("contrôles")).entryList(QDir::Files | QDir::Hidden), QStringList{"Base_Erreurs.txt"});
        if (told.isEmpty()) {
            EXPECT_TRUE(baseChanged());
            break;
        }
        if (told.contains("Aucune correction n'a été enregistrée dans la base.")) {
            ++refused;
            EXPECT_FALSE(baseChanged());
            EXPECT_EQ(readFile(report), earlier);
        }
    }
    // Without one refused commit the loop would have proved nothing about the earlier report.
    EXPECT_GT(refused, 0);
}

TEST_F(CheckOnAFullDisc, AStoppedCheckWhoseCommitFailsTellsWhereTheEarlierReportLies)
{
    engine::Database::open(file, other.Mot_De_Passe())->dropColumn("Registres", "AN_FIN");
    // The earlier report cannot get its name back.
    fileChanges::refuseNamesIn(QFile::encodeName(report));
    QString told;
    // Looks for a room at which the check reaches the dropped column but its corrections cannot be
    // committed. Putting the earlier report back then fails too, as its name is refused. A run
    // that does commit ends the search through the assertion.
    for (qint64 room = 0; !told.contains("reprendre son nom"); room += 2048) {
        SCOPED_TRACE(room);
        told = check(room);
        ASSERT_FALSE(told.contains("Les corrections faites jusque-là")) << "no commit failed";
    }
    fileChanges::refuseNamesIn({});
    EXPECT_FALSE(baseChanged());
    // Captures the name under which the earlier report was left. The path is escaped because it
    // contains characters, such as the dot, that have a meaning in a pattern.
    const QRegularExpressionMatch lies =
        QRegularExpression("^Erreur : Erreur du moteur de base de données : no such column: AN_FIN\n.+\nLe fichier "
                           + QRegularExpression::escape(report)
                           + " n'a pas pu reprendre son nom : il est resté sous le nom (.+)\\.\nAucune correction "
                             "n'a été enregistrée dans la base\\.$")
            .match(told);
    ASSERT_TRUE(lies.hasMatch()) << told.toStdString();
    // The name told to the user must lead to the earlier report, unchanged.
    EXPECT_EQ(readFile(lies.captured(1)), earlier);
}

TEST_F(CheckElsewhere, CorrectionsStoppedByAnErrorWhoseReportCannotBeNamedAreTold)
{
    base().database().dropColumn("Registres", "AN_FIN");
    user.expectFile("Création", report);
    // Two failures meet in one message: the dropped column stops the check, then the report cannot
    // be named. The orphan collection was deleted before the registers were reached, so the
    // message must also say that this correction is kept.
    user.expectMessage("Erreur : Erreur du moteur de base de données : no such column: AN_FIN\nLes corrections "
                       "faites jusque-là sont enregistrées dans la base, mais le fichier des erreurs n'a pas pu être "
                       "écrit :\nLe disque est plein : le fichier "
                       + report);
    fileChanges::refuseNamesIn(QFile::encodeName(report));
    window.click("bControler");
    fileChanges::refuseNamesIn({});

    EXPECT_EQ(base().Table_Collections.count(), 1);
    EXPECT_TRUE(QDir(path("contrôles")).isEmpty(QDir::Files | QDir::Hidden));
}

TEST_F(CheckElsewhere, AStoppedCheckWithoutCorrectionsWhoseReportCannotBeNamedSaysSo)
{
    base().database().dropColumn("Registres", "AN_FIN");
    window.setChecked("ckCorrection", false);
    user.expectFile("Création", report);
    // Nothing was to be corrected, so the message leaves out the sentence on corrections, and the
    // orphan collection is still there.
    user.expectMessage("Erreur : Erreur du moteur de base de données : no such column: AN_FIN\nLe fichier des erreurs "
                       "n'a pas pu être écrit :\nLe disque est plein : le fichier "
                       + report);
    fileChanges::refuseNamesIn(QFile::encodeName(report));
    window.click("bControler");
    fileChanges::refuseNamesIn({});
    EXPECT_EQ(base().Table_Collections.count(), 2);
}

TEST_F(CheckTest, TheWindowIsLockedDuringARun)
{
    // A user whose answer runs a function first, which lets the test act on the window in the
    // middle of a run.
    struct Meddler : ScriptedUser {
        std::function<void()> meddle;
        Answer ask(const Question&) override
        {
            meddle();
            return Answer::Yes;
        }
    } meddler;
    Session other(meddler, settings);
    other.attach(std::make_unique<Base>(engine::Database::open(createBase("Autre.mdb", true), other.Mot_De_Passe())));
    fControle running(other, nullptr);
    const Driver driver(running);
    int tries = 0;
    // Set after the window exists, since it uses both the window and its driver. During the
    // question the window must refuse to close and its controls must be disabled.
    meddler.meddle = [&] {
        ++tries;
        EXPECT_FALSE(running.close());
        for (const char* control : {"ckVues", "ckControleVueSimple", "ckCorrection", "bControler", "bFermer"})
            EXPECT_FALSE(driver.isEnabled(control)) << control;
    };
    driver.setChecked("ckFichier", false);
    driver.click("bControler");
    // Shows that the question was really asked; otherwise the expectations inside meddle would
    // have been skipped unnoticed. The NB_VUES set by the fixture does not reach this second base.
    EXPECT_EQ(tries, 1);
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(running.isVisible());
}

TEST(Coverage, FindsTheRunsThatNoRangeHolds)
{
    using Ranges = std::vector<tools::Plage>;
    // Each case pairs ranges with the gaps expected in 1-10. They cover ranges out of order,
    // overlapping, one inside another, reversed (8-5 holds nothing) and beyond the limits: 0-2
    // counts as 1-2 and 14-20 not at all, which leaves 3-10.
    const std::pair<Ranges, Ranges> cases[] = {
        {{{6, 8}, {1, 3}}, {{4, 5}, {9, 10}}},     {{{1, 6}, {4, 10}}, {}},
        {{{1, 9}, {2, 3}, {5, 5}}, {{10, 10}}},    {{{8, 5}}, {{1, 10}}},
        {{{-5, -2}, {0, 2}, {14, 20}}, {{3, 10}}}, {{{2, 32767}}, {{1, 1}}},
    };
    for (const auto& [ranges, gaps] : cases)
        EXPECT_EQ(tools::Vues_Non_Couvertes(ranges, 10), gaps);
}

} // namespace
