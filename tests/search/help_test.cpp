#include "platform/product.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>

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

/// A caption as the guide quotes it: without the letter that Alt gives, nor the dots that promise a window.
QString plain(QString caption)
{
    caption.remove('&');
    while (caption.endsWith('.'))
        caption.chop(1);
    return caption.trimmed();
}

/// Each entry of the menu that runs a command, with the captions of the menus above it and its own.
void listEntries(const QWidget& menu, const QStringList& above,
                 std::vector<std::pair<const QAction*, QStringList>>& entries)
{
    for (const QAction* entry : menu.actions()) {
        const QStringList path = above + QStringList(plain(entry->text()));
        if (entry->menu())
            listEntries(*entry->menu(), path, entries);
        else if (!entry->isSeparator())
            entries.emplace_back(entry, path);
    }
}

TEST_F(HelpTest, NamesEveryEntryThatOpensAWindowOrAReport)
{
    // Beside those that open no window of their own, the entries that need no words.
    const std::map<QString, const char*> needNoWords{{"mAideGuide", "opens the guide itself"}};

    // The guide quotes the caption of an entry, or of a submenu above it, alone or after the menus above it:
    // "Liste des auteurs...", menu "Outils - Options...". A menu of the menu bar alone names nothing.
    std::vector<QStringList> quoted;
    for (const auto& match : QRegularExpression("\"([^\"\n]+)\"").globalMatch(guide())) {
        QStringList captions = match.captured(1).split(" - ");
        for (QString& caption : captions)
            caption = plain(caption);
        quoted.push_back(captions);
    }
    // The popup menu of the Imprimer button only repeats lists of the Etats menu.
    std::vector<std::pair<const QAction*, QStringList>> entries;
    listEntries(*window.menuBar(), {}, entries);
    QStringList unnamed;
    for (const auto& [entry, path] : entries) {
        if (opensNoWindow(*entry) || needNoWords.contains(entry->objectName()))
            continue;
        const bool named = std::ranges::any_of(quoted, [&](const QStringList& captions) {
            for (qsizetype start = 0; start + captions.size() <= path.size(); ++start) {
                if (start + captions.size() > 1 && path.mid(start, captions.size()) == captions)
                    return true;
            }
            return false;
        });
        if (!named)
            unnamed += compose("%1 (%2)", entry->objectName(), path.join(" - "));
    }
    EXPECT_THAT(unnamed, testing::IsEmpty())
        << "The guide, search/ui/aide.txt, quotes the caption of neither these entries nor a submenu above them";
}

/// The lines of the chapter "11. OPTIONS" that describe options, by the name of the page of the dialog whose list they
/// are in.
std::map<QString, QStringList> optionLines(const QString& guide)
{
    static const QRegularExpression page(R"re(^   - "([^"]+)")re");
    std::map<QString, QStringList> lines;
    QString current;
    for (const QString& line : guide.section("\n11. OPTIONS\n", 1).section("\n12. ", 0, 0).split('\n')) {
        if (const auto match = page.match(line); match.hasMatch())
            current = match.captured(1);
        else if (line.startsWith(QString(11, ' ') + '.'))
            lines[current] += line.trimmed();
    }
    return lines;
}

/// The caption of the control of an option: that of its box, or that of the label of its field.
QString captionOf(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return box->text();
    for (const QLabel* label : control.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &control)
            return label->text();
    }
    return {};
}

/// A caption as a line of the guide holds it: without the letter of Alt or the colon of a label, and whatever the
/// case or the accents of its letters.
QString folded(const QString& text)
{
    return withoutAccents(plain(text).remove(QRegularExpression("\\s*:$"))).toLower();
}

TEST_F(HelpTest, DescribesEachOptionInTheListOfItsPage)
{
    std::map<QString, QStringList> unused = optionLines(guide());
    QStringList undescribed;
    main.inDialog("mOutilsOptions", [&](const Driver& dialog) {
        const auto& pages = dialog.get<QTabWidget>("tsOptions");
        for (const QString& name : optionControls()) {
            // One that the form lacks fails OpenBase.EachOptionIsSetByItsOwnControl.
            const auto* control = dialog.window().findChild<const QWidget*>(name);
            if (!control)
                continue;
            QString page;
            for (int index = 0; index < pages.count(); ++index) {
                if (pages.widget(index)->isAncestorOf(control))
                    page = plain(pages.tabText(index));
            }
            const QString caption = captionOf(*control);
            QStringList& lines = unused[page];
            if (caption.isEmpty()
                || lines.removeIf([&](const QString& line) { return folded(line).contains(folded(caption)); }) == 0)
                undescribed += compose("%1 (\"%2\") on the page \"%3\"", control->objectName(), caption, page);
        }
    });
    EXPECT_THAT(undescribed, testing::IsEmpty())
        << "The chapter \"11. OPTIONS\" of the guide, search/ui/aide.txt, has no line in the list of their page that "
           "holds the caption of these options";
    QStringList stale;
    for (const auto& [page, lines] : unused) {
        for (const QString& line : lines)
            stale += compose("%1 (the page \"%2\")", line, page);
    }
    EXPECT_THAT(stale, testing::IsEmpty())
        << "These lines of the chapter \"11. OPTIONS\" of the guide hold the caption of no option of their page (a "
           "control that sets none fails OpenBase.EachControlOfTheOptionsSetsAnOptionOfTheLists)";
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
