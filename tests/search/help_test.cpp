#include "platform/product.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

class HelpTest : public MainWindowTest {
protected:
    QString guide()
    {
        QString text;
        main.inDialog("mAideGuide", [&](const Driver& dialog) {
            EXPECT_TRUE(dialog.window().isMaximized());
            text = dialog.text("tInfo");
            dialog.picture("fAide");
            dialog.typeKeys("griffonnage");
        });
        return text;
    }
};

/// Whether these captions, one inside the other, lead to an entry.
bool leadsSomewhere(const QWidget* menu, const QStringList& captions)
{
    if (captions.isEmpty())
        return true;
    return menu && std::ranges::any_of(menu->actions(), [&](const QAction* entry) {
               return entry->text().remove('&') == captions.front() && leadsSomewhere(entry->menu(), captions.mid(1));
           });
}

TEST_F(HelpTest, OpensWithNoBaseAndKeepsNothingThatIsTyped)
{
    const QString text = guide();
    EXPECT_TRUE(text.startsWith("Corbelune - version : " + product::version() + "\n---"));
    EXPECT_TRUE(text.endsWith("sauvegardez régulièrement vos bases."));
    EXPECT_FALSE(text.contains('%'));
    EXPECT_EQ(guide(), text);
}

TEST_F(HelpTest, NamesOnlyMenuEntriesThatExist)
{
    int cited = 0;
    for (const auto& match : QRegularExpression("menu \"([^\"]+)\"").globalMatch(guide())) {
        EXPECT_TRUE(leadsSomewhere(window.menuBar(), match.captured(1).split(" - "))) << match.captured(1);
        ++cited;
    }
    EXPECT_GT(cited, 0);
}

TEST_F(HelpTest, F1OpensItFromTheMainWindowAndFromEveryDialogOverIt)
{
    openInWindow(true);
    const auto f1OpensTheGuide = [](const Driver& over) {
        Driver::inDialog([&] { over.press(Qt::Key_F1); },
                         [&](const Driver& help) {
                             EXPECT_EQ(help.window().windowTitle(), "Aide Corbelune");
                             EXPECT_EQ(help.window().parentWidget(), &over.window());
                             // Within the guide, F1 opens no second one.
                             help.press(Qt::Key_F1);
                             EXPECT_EQ(QApplication::activeModalWidget(), &help.window());
                         });
    };
    f1OpensTheGuide(main);
    for (const char* entry : {"mOutilsOptions", "mAffichageInfo_4", "mEditionRecherche", "mOutilsControle"}) {
        main.inDialog(entry, [&](const Driver& dialog) {
            f1OpensTheGuide(dialog);
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog.window()) << entry;
        });
    }
}

} // namespace
