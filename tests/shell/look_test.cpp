#include "support/MainWindowTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace {

class Look : public ExampleWindowTest {
protected:
    /// Turns on every aid of the Vues tab, and shows its options for the next range.
    void showEveryAid()
    {
        main.inDialog("mOutilsOptions", [](Driver& options) {
            for (int page = 0; page < 3; ++page) {
                options.get<QTabWidget>("tsOptions").setCurrentIndex(page);
                options.picture(compose("fOptions_%1", page));
            }
            for (const char* box : {"ckCalendrier", "ckBoutonAn", "ckBoutonVue", "ckBoutonCopieVue", "ckCalculette"})
                options.click(box);
            options.click("bOk");
        });
        showTab(Niveau::Vue);
        main.click("ckVueMemoriseAnnee");
        main.click("ckVueEnchaineVue");
    }
};

TEST_F(Look, EveryTabFitsASmallScreenWithAllItsButtons)
{
    window.resize(1180, 690);
    showEveryAid();
    for (int tab = 1; tab <= Nb_Onglets; ++tab) {
        showTab(Niveau(tab));
        main.picture(compose("fCorbelune_%1", tab));
    }
    EXPECT_LE(window.minimumSizeHint().width(), 1366);
    EXPECT_LE(window.minimumSizeHint().height(), 700);
}

/// How a control is known in a failure.
QString nameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
}

/// Whether the control is a part of another, such as the field of a drop-down list, which Tab reaches as a whole.
bool isPart(const QWidget* control, const QWidget* window)
{
    for (const QWidget* above = control->parentWidget(); above && above != window; above = above->parentWidget()) {
        if (qobject_cast<const QComboBox*>(above) || qobject_cast<const QAbstractSpinBox*>(above))
            return true;
    }
    return false;
}

/// The controls of the window that the keyboard can reach.
QList<QWidget*> focusable(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window && control->isVisible() && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && !isPart(control, &window))
            controls += control;
    }
    return controls;
}

/// Of option buttons that exclude each other, Tab stops on one only: the others are reached by the arrow keys.
bool sharesAStop(const QWidget* control, const QList<QWidget*>& reached)
{
    const auto* option = qobject_cast<const QRadioButton*>(control);
    return option && option->autoExclusive() && std::ranges::any_of(reached, [&](const QWidget* other) {
               return qobject_cast<const QRadioButton*>(other) && other->parentWidget() == option->parentWidget();
           });
}

/// Whether `next` may follow `control` when the window is read top to bottom, left to right: below it, or on its
/// right, or at the top of a column further right.
bool readsAfter(const QRect& control, const QRect& next)
{
    constexpr int Slack = 3;
    if (next.top() >= control.bottom() - Slack)
        return true;
    return next.left() >= control.right() - Slack;
}

/// Walks the window with Tab from the control that has the focus, all the way round, and checks that the walk meets
/// every control that takes the focus, in the order of reading. Where Enter moves as Tab does, the fields lead to the
/// button that saves them, and the aids that typing skips follow, from one of `aids`, in a second reading.
void expectTabOrder(const Driver& driver, const QString& which, const QStringList& aids = {})
{
    SCOPED_TRACE(which.toStdString());
    QWidget& window = driver.window();
    if (!window.focusWidget())
        driver.press(Qt::Key_Tab);
    QList<QWidget*> reached;
    for (QWidget* control = window.focusWidget(); control && !reached.contains(control);
         control = window.focusWidget()) {
        reached += control;
        driver.press(Qt::Key_Tab);
    }
    ASSERT_FALSE(reached.isEmpty()) << "nothing takes the focus";
    EXPECT_EQ(window.focusWidget(), reached.front()) << "Tab is caught after " << nameOf(reached.back());

    QStringList missed;
    for (const QWidget* control : focusable(window)) {
        if (!reached.contains(control) && !sharesAStop(control, reached))
            missed += nameOf(control);
    }
    EXPECT_TRUE(missed.isEmpty()) << "Tab never reaches " << missed.join(", ");

    // The walk is a ring: it is read from the control nearest the top left corner.
    const auto place = [&](const QWidget* control) {
        return QRect(control->mapTo(&window, QPoint()), control->size());
    };
    const auto first = std::ranges::min_element(reached, {}, [&](const QWidget* control) {
        const QRect rect = place(control);
        return std::pair(rect.top(), rect.left());
    });
    std::ranges::rotate(reached, first);
    for (qsizetype index = 1; index < reached.size(); ++index) {
        if (aids.contains(reached[index]->objectName()))
            continue;
        EXPECT_TRUE(readsAfter(place(reached[index - 1]), place(reached[index])))
            << nameOf(reached[index]) << " comes after " << nameOf(reached[index - 1]);
    }
}

using Captions = std::vector<std::pair<QString, QString>>; ///< the name of a control or an entry, and its caption

/// The captions that give a key with Alt in the window as it stands: those of its buttons, of the labels of its
/// fields, of its tabs and of its menus.
Captions captionsOf(const QWidget& window)
{
    Captions captions;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            captions.emplace_back(nameOf(button), button->text());
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            captions.emplace_back(nameOf(label), label->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(control); box && box->isCheckable())
            captions.emplace_back(nameOf(box), box->title());
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions.emplace_back(compose("%1 %2", nameOf(tabs), tab), tabs->tabText(tab));
        }
        if (qobject_cast<const QMenuBar*>(control)) {
            for (const QAction* entry : control->actions())
                captions.emplace_back(entry->menu()->objectName(), entry->text());
        }
    }
    return captions;
}

/// Fails for each letter that two of the captions mark with "&": Alt and that letter would only move between them.
void expectOwnLetters(const Captions& captions, const QString& where)
{
    std::map<QString, QStringList> owners;
    for (const auto& [name, caption] : captions) {
        if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
            owners[key.toString()] += name;
    }
    for (const auto& [key, names] : owners) {
        if (names.size() > 1)
            ADD_FAILURE() << where << ": " << key << " marks " << names.join(", ");
    }
}

/// The names of a family of controls, from 0 to `last`.
QStringList family(const QString& name, int last)
{
    QStringList names;
    for (int index = 0; index <= last; ++index)
        names += compose("%1_%2", name, index);
    return names;
}

/// The name of the family of a control: its own name without the index of its member.
QString familyOf(const QString& name)
{
    static const QRegularExpression index("_\\d+$");
    return QString(name).remove(index);
}

TEST_F(Look, TabWalksEveryWindowInTheOrderOfReading)
{
    // Enough for every move and export, and every aid of the Vues tab.
    add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 4, .AN_DEBUT = 1690, .AN_FIN = 1690, .NO_AUTEUR = 2});
    add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom", .CODE_INSEE = "63040"});
    add(Collection{.NO_COMMUNE = 2, .COTE = "B", .VALIDATION = true, .NO_AUTEUR = 2, .NO_ADMIN = 0});
    goTo(Niveau::Vue, 1);
    showEveryAid();
    // After a tab's own buttons come the commands that the main window adds, then the aids.
    const QStringList aids[] = {
        {"bExporter_0", "bArchiveSite"}, {"bExporter_1"}, {"bExporter_2"}, {}, family("obNatureVue", 6)};
    for (int tab = 1; tab <= Nb_Onglets; ++tab) {
        showTab(Niveau(tab));
        main.get<QWidget>("tsOnglet").setFocus();
        expectTabOrder(main, compose("fCorbelune_%1", tab), aids[tab - 1]);
        expectOwnLetters(captionsOf(window), compose("fCorbelune_%1", tab));
    }

    const auto walk = [&](const QString& control) {
        SCOPED_TRACE(control.toStdString());
        main.inDialog(control, [&](Driver& dialog) {
            // Within a screen of 1366 x 768, below the title bar. A window that may be maximised takes the room of
            // the screen it has: only its least size must fit.
            const QWidget& shown = dialog.window();
            const auto fits = [](QSize size) { return size.boundedTo({1366, 728}) == size; };
            const bool takesItsScreen =
                shown.isMaximized() || shown.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(fits(shown.minimumSizeHint()) && (takesItsScreen || fits(shown.size())))
                << control << " does not fit a small screen";
            auto* pages = dialog.window().findChild<QTabWidget*>();
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                if (pages)
                    pages->setCurrentIndex(page);
                // The options of the register dialogs come after their buttons.
                expectTabOrder(dialog, compose("%1 %2", control, page), {"ckVueUnique", "ckCollection_Validee"});
                expectOwnLetters(captionsOf(dialog.window()), compose("%1 %2", control, page));
            }
            if (control == "mEditionRecherche") {
                dialog.choose("cbTypeActe", "Mariages");
                dialog.type("tAnChercher", "1680");
                dialog.click("bChercher");
                dialog.get<QWidget>("cbArchives").setFocus();
                expectTabOrder(dialog, "fChercher with results");
            }
            if (control == "mEtatCommuneActesDetail_1") {
                dialog.choose("lbTypeActe", "Mariages");
                dialog.inDialog("bImprimer", [](Driver& preview) { expectTabOrder(preview, "fEdition"); });
            }
        });
    };
    // Every entry of the menus and the popup menus, save those that open no window of their own; then the calendar,
    // whose closing empties its year.
    const std::map<QString, const char*> noWindow{
        {"mFichierAction", "Nouveau and Ouvrir ask for a file, Fermer closes the base"},
        {"mFichierImporterActes", "asks for a file, then imports it"},
        {"mFichierTraiter", "Sauvegarder asks for a file, Compacter closes the base and opens it again"},
        {"mFichierNom", "opens a base again"},
        {"mFichierQuitter", "closes the main window"},
        {"mExporterActes_0", "asks for the file of the registers straight away"},
        {"mExporterActes_3", "asks for the file of the collection straight away"},
        {"mEditionCote", "asks for a shelf-mark, then shows its collection"},
        {"mEditionSuppression", "asks, then deletes"},
        {"mAffichageOnglet", "shows a tab"},
        {"mOutilsPublication", "asks, then writes the site"},
        {"mOutilsDesactivationDetail", "asks, then switches the notes"},
        {"mAideAction", "checks the version on line"},
        {"mAideAPropos", "tells the version in a message"},
    };
    QList<QAction*> entries = commandsOf(*window.menuBar());
    for (const QMenu* popup : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        entries += commandsOf(*popup);
    QStringList controls;
    for (const QAction* entry : entries) {
        if (!noWindow.contains(entry->objectName()) && !noWindow.contains(familyOf(entry->objectName())))
            controls += entry->objectName();
    }
    controls += "bVueAnRevolution_0";
    user.answerEveryInput("Pour quel département", "01");
    showTab(Niveau::Vue);
    for (const QString& control : controls)
        walk(control);
}

TEST_F(Look, EachEntryOfAMenuHasALetterOfItsOwn)
{
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        Captions captions;
        for (const QAction* entry : menu->actions())
            captions.emplace_back(entry->menu() ? entry->menu()->objectName() : entry->objectName(), entry->text());
        expectOwnLetters(captions, menu->objectName());
    }
}

} // namespace
