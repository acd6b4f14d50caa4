// Every text that the program shows is French. The windows that tests open are judged as they open (Driver), and the
// prompts as they come (ScriptedUser); the main window, its menus and the guide are judged here.

#include "support/MainWindowTest.h"
#include "support/french_words.h"

#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ForeignWords, AreToldByTheDictionary)
{
    EXPECT_THAT(foreignWords("Database statistics"), ElementsAre("Database", "statistics"));
    EXPECT_THAT(foreignWords("Refres&h"), ElementsAre("Refresh"));
    EXPECT_THAT(foreignWords("Ask before quitting"), ElementsAre("Ask", "before", "quitting"));
    // Capitals without their accents, the letter of Alt, a quoted name, a path, codes, numbers, and the program's own
    // words, misspellings too.
    for (const char* french :
         {"Ecart maximal entre les années d'une collection :", "2. DESCRIPTION DES DONNEES", "&Fichier",
          "Le dossier \"/tmp/Database files\" n'existe pas.", "Le fichier /tmp/quitting.csv ne peut pas être ouvert.",
          "la collection 3E 146-1, n°12", "Tables des BMS", "Veuiller ouvrir une base", "Corbelune (v2)"})
        EXPECT_THAT(foreignWords(french), IsEmpty()) << french;
}

TEST(ForeignWords, AreJudgedByTheirPartsWhenUnknownAsAWhole)
{
    markAsData("Égliseneuve-près-Billom");
    for (const char* french : {"jusqu'aujourd'hui", "jusqu’aujourd’hui", "Lorsqu'il l'a vu, puisqu'elle s'en va",
                               "d'Égliseneuve-près-Billom", "la Haute-Billom d’Égliseneuve", "l'exemple de Vanisse"})
        EXPECT_THAT(foreignWords(french), IsEmpty()) << french;
    // Only a French article or pronoun elides, and each part of a word must be French.
    EXPECT_THAT(foreignWords("Don't use built-in d'Égliseneuve-near-Billom"),
                ElementsAre("Don't", "built-in", "d'Égliseneuve-near-Billom"));
}

/// The captions of a window as a contributor might draw it.
struct Captions {
    QString title = "Statistiques de la base";
    QString button = "Actualis&er";
    QString toolTip = "Actualisation des chiffres jusqu'aujourd'hui, sous-totaux compris";
    QString option = "Demander avant de quitter";
    QString entry = "&Statistiques...";
};

void expectFrenchWindow(const Captions& captions)
{
    QDialog window;
    window.setObjectName("fStatistiques");
    window.setWindowTitle(captions.title);
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(captions.button);
    button->setObjectName("bActualiser");
    button->setToolTip(captions.toolTip);
    layout->addWidget(button);
    auto* box = new QCheckBox(captions.option);
    box->setObjectName("ckConfirmeArret");
    layout->addWidget(box);
    auto* menu = new QMenu(&window);
    menu->addAction(captions.entry)->setObjectName("mStatistiques");
    expectFrenchCaptions(window);
}

TEST(ForeignWords, FailNamingTheWindowTheControlAndTheWords)
{
    expectFrenchWindow({});
    struct Case {
        Captions captions;
        const char* fault;
    };
    for (const auto& [captions, fault] : {
             Case{{.title = "Database statistics"},
                  R"(fStatistiques title: "Database", "statistics" not French, in "Database statistics")"},
             Case{{.title = "Statistiqes de la base"}, R"(fStatistiques title: "Statistiqes" not French)"},
             Case{{.button = "Refres&h"}, R"(fStatistiques bActualiser caption: "Refresh" not French)"},
             Case{{.toolTip = "Refresh the list"},
                  R"(fStatistiques bActualiser tooltip: "Refresh", "the", "list" not French)"},
             Case{{.option = "Ask before quitting"},
                  R"(fStatistiques ckConfirmeArret caption: "Ask", "before", "quitting" not French)"},
             Case{{.entry = "&Statistics..."}, R"(fStatistiques mStatistiques: "Statistics" not French)"},
         }) {
        EXPECT_NONFATAL_FAILURE(expectFrenchWindow(captions), fault);
    }
}

TEST(ForeignWords, FailAPromptOfAScriptedUser)
{
    ScriptedUser user;
    user.expectMessage("quitting");
    EXPECT_NONFATAL_FAILURE(user.inform("Ask before quitting?"),
                            R"(message: "Ask", "before", "quitting" not French, in "Ask before quitting?")");
    user.expectQuestion("quitter", Answer::Yes);
    EXPECT_NONFATAL_FAILURE(user.confirm("Voulez-vous quitter ?", "Quit"),
                            R"(the title of the question: "Quit" not French)");
}

/// A branch of a test's own, whose names no dictionary holds.
class WordsOfData : public ExampleWindowTest {
protected:
    WordsOfData()
    {
        const int commune = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Trézioux-les-Vollore", .CODE_INSEE = "63437"});
        goTo(Niveau::Collection, add(Collection{.NO_COMMUNE = commune, .COTE = "4E 437"}));
    }
};

TEST_F(WordsOfData, OfTheBaseAndOfTypingAreNotJudged)
{
    // A caption that shows a commune.
    main.inDialog("mSaisieActes_0", [](Driver& entry) { EXPECT_EQ(entry.text("lCommune"), "Trézioux-les-Vollore"); });
    // The title of a file dialog that names it.
    user.expectFile("Exporter les collections pour Trézioux-les-Vollore (63437) 4E 437", std::nullopt);
    main.click("bExporter_2");
    // A question that quotes a row.
    add(Logiciel{.LOGICIEL = "Abvoxa"});
    main.inDialog("mAffichageInfo_3", [&](Driver& programs) {
        programs.choose("lbLogiciel", "Abvoxa");
        user.expectQuestion("Voulez-vous supprimer ce logiciel : Abvoxa ?", Answer::No);
        programs.click("bSupprimer");
    });
    // A message that quotes a value typed too long.
    showTab(Niveau::Commune);
    main.type("tCommuneNom", "Saint-Quirvelin-de-Trézioux-en-Combrailles");
    user.expectMessage("Le nom de cette commune est trop long :\nSaint-Quirvelin-de-Trézioux-en-Combraill...");
    main.click("bEnregistrer_1");
}

class EveryWord : public MainWindowTest {};

TEST_F(EveryWord, OfTheMainWindowItsMenusAndTheGuideIsFrench)
{
    expectFrenchCaptions(window);
    openInWindow(true);
    goTo(Niveau::Vue, 1);
    expectFrenchCaptions(window);
    main.inDialog("mAideGuide", [](const Driver& guide) { expectFrench(guide.text("tInfo"), "the guide"); });
}

} // namespace
