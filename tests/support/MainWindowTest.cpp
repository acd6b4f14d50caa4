/*
 * Gives the tests of the main window the menu commands to walk through, the names of the option
 * controls, and ways to bring a row or a tab into view. goTo() sets the session's position, has
 * the tabs reload and then selects the tab through showTab().
 */
#include "support/MainWindowTest.h"

#include "schema/options.h"
#include "schema/ui/Onglet.h"
#include "shell/ui/fOptions.h"

#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>

// Submenus are walked in place, so the order is that of the menus read top to bottom. The entry
// that opens a submenu is not listed itself.
QList<QAction*> commandsOf(const QWidget& menu)
{
    QList<QAction*> commands;
    for (QAction* entry : menu.actions()) {
        if (entry->menu())
            commands += commandsOf(*entry->menu());
        else if (!entry->isSeparator())
            commands += entry;
    }
    return commands;
}

bool opensNoWindow(const QAction& entry)
{
    // By the name of the entry, or of its family: the name without the index of its member.
    static const std::map<QString, const char*> noWindow{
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
    static const QRegularExpression index("_\\d+$");
    // The full name is tried first, then the name without its index: mFichierAction_2 is found as
    // mFichierAction. mExporterActes_1 is not found, since only members 0 and 3 of that family are
    // listed.
    return noWindow.contains(entry.objectName()) || noWindow.contains(QString(entry.objectName()).remove(index));
}

QStringList optionControls()
{
    // The prefix follows the kind of option: "t" for folders and numbers, "ck" for functions.
    QStringList controls;
    for (const auto& option : Options_Dossiers())
        controls += fOptions::controlName("t", option.key);
    for (const auto& option : Options_Nombres())
        controls += fOptions::controlName("t", option.key);
    for (const auto& option : Options_Fonctions())
        controls += fOptions::controlName("ck", option.key);
    return controls + QStringList{"tArchives", "tCommune"};
}

void MainWindowTest::goTo(Niveau niveau, int key)
{
    // The position must be in place before the tabs load, and they are reloaded even if it is
    // unchanged, so that rows added meanwhile show up.
    session.position = Position_De(base(), niveau, key);
    for (Onglet* tab : window.findChildren<Onglet*>())
        tab->Chargement();
    main.get<Onglet>("frOnglet_0").Liste();
    showTab(niveau);
}

void MainWindowTest::showTab(Niveau niveau)
{
    // Levels count from 1 and tabs from 0, so level 1 is on tab 0.
    main.get<QTabBar>("tsOnglet").setCurrentIndex(int(niveau) - 1);
}
