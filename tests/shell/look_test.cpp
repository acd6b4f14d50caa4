#include "support/MainWindowTest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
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

/// The names of a family of controls, from 0 to `last`.
QStringList family(const QString& name, int last)
{
    QStringList names;
    for (int index = 0; index <= last; ++index)
        names += compose("%1_%2", name, index);
    return names;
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
    }

    const auto walk = [&](const QString& control) {
        main.inDialog(control, [&](Driver& dialog) {
            // Within a screen of 1366 x 768, below the title bar; a maximised window takes the screen it has.
            const QWidget& shown = dialog.window();
            const auto fits = [](QSize size) { return size.boundedTo({1366, 728}) == size; };
            EXPECT_TRUE(shown.isMaximized() || (fits(shown.size()) && fits(shown.minimumSizeHint())))
                << control << " does not fit a small screen";
            auto* pages = dialog.window().findChild<QTabWidget*>();
            for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                if (pages)
                    pages->setCurrentIndex(page);
                // The options of the register dialogs come after their buttons.
                expectTabOrder(dialog, compose("%1 %2", control, page), {"ckVueUnique", "ckCollection_Validee"});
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
    // What the menus and the buttons of the tabs open; the calendar last, since closing it empties its year.
    const char* const controls[] = {
        "mEditionRecherche",   "mAffichageInfo_0",
        "mAffichageInfo_1",    "mAffichageInfo_2",
        "mAffichageInfo_3",    "mAffichageInfo_4",
        "mFichierImpression",  "mOutilsPublicationMaj",
        "mOutilsControle",     "mOutilsFusion_0",
        "mOutilsFusion_1",     "mOutilsAuteur",
        "mOutilsOptions",      "mAideGuide",
        "mSaisieActes_0",      "mSaisieActes_1",
        "mSaisieActes_2",      "mSaisieActes_3",
        "mOutilsChangement_0", "mOutilsChangement_1",
        "mOutilsChangement_2", "mEtatCommuneActesDetail_1",
        "mExporterActes_1",    "bVueAnRevolution_0",
    };
    showTab(Niveau::Vue);
    for (const char* control : controls)
        walk(control);
}

} // namespace
