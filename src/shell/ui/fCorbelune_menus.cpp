// The part of the main window that says which entry or button runs which command.

#include "base/choosing.h"
#include "base/opening.h"
#include "base/version_check.h"
#include "exchange/import.h"
#include "exchange/ui/export_commands.h"
#include "hierarchy/branches.h"
#include "hierarchy/collections.h"
#include "platform/product.h"
#include "platform/text.h"
#include "publication/run.h"
#include "publication/ui/fPublication.h"
#include "reference/general.h"
#include "reference/ui/fAuteur.h"
#include "reference/ui/fGeneral.h"
#include "reference/ui/fLogiciels.h"
#include "reference/ui/fTypesActes.h"
#include "reference/ui/fTypesRegistre.h"
#include "reports/ui/launchers.h"
#include "schema/ui/Onglet.h"
#include "search/act_search.h"
#include "search/ui/fAide.h"
#include "search/ui/fChercher.h"
#include "shell/ui/fCorbelune.h"
#include "shell/ui/fOptions.h"
#include "tools/note_switch.h"
#include "tools/ui/fAuteurChangement.h"
#include "tools/ui/fAuteurFusion.h"
#include "tools/ui/fCollectionChange.h"
#include "tools/ui/fControle.h"
#include "tools/ui/fRegistreChange.h"
#include "tools/ui/fTypeActeFusion.h"
#include "tools/ui/fVueChange.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr int Nb_Fichiers_Recents = 3;

/// Adds a menu to the menu bar, or to another menu.
template <class Parent>
QMenu* addMenu(Parent* parent, const char* name, const char* caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

// Makes an entry that does nothing yet. Callers that use it straight, for closing the base,
// quitting and changing tab, wire it with onClick themselves, so those clicks do not pass through
// Commande.
QAction* addEntry(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    return entry;
}

} // namespace

// The click reaches the command through Commande, the path shared with the tab buttons. The entry
// is returned so that the caller can add a shortcut or put it in m_needBase.
QAction* fCorbelune::addCommand(QMenu* menu, const QString& name, const QString& caption, const Command& command)
{
    QAction* entry = addEntry(menu, name, caption);
    // The command is captured by value: callers pass temporaries, which are gone long before the
    // first click.
    onClick(entry, [this, command] { Commande(command); });
    return entry;
}

void fCorbelune::addButton(Niveau niveau, const QString& name, const QString& caption, const QString& toolTip,
                           const Command& command)
{
    onClick(onglet(niveau).addCommand(name, caption, toolTip), [this, command] { Commande(command); });
}

// The calls run in the order in which the menus stand on the bar. Fichier and the help menu are
// made without onBase, because a base can be opened, and help read, with none open; Fichier puts
// its own entries that need a base into m_needBase.
void fCorbelune::Menus_Creation()
{
    const auto onBase = [this](const char* name, const char* caption) {
        QMenu* menu = addMenu(menuBar(), name, caption);
        // The menu's own action stands for the whole menu, so one element of m_needBase covers the
        // entries added to it later.
        m_needBase += menu->menuAction();
        return menu;
    };
    Menu_Fichier(addMenu(menuBar(), "mFichier", "&Fichier"));
    Menu_Edition(onBase("mEdition", "&Edition"));
    Menu_Affichage(onBase("mAffichage", "&Affichage"));
    Menu_Saisie(onBase("mSaisie", "&Saisie"));
    Menu_Etats(onBase("mEtats", "E&tats"));
    Menu_Outils(onBase("mOutils", "&Outils"));
    Menu_Aide(addMenu(menuBar(), "mAide", "&?"));
}

void fCorbelune::Menu_Fichier(QMenu* menu)
{
    addCommand(menu, "mFichierAction_0", "&Nouveau...", [this] {
        // The open base is closed before the user is asked for the new one. If Base_Creation gives
        // nothing, the command ends there and does not open the former base again.
        Base_Fermeture(false);
        if (auto nouvelle = Base_Creation(m_session))
            Base_Ouverture(nouvelle->chemin, std::move(nouvelle->fait));
    })->setShortcut(QKeySequence::New);
    addCommand(menu, "mFichierAction_1", "&Ouvrir...", [this] {
        // Base_Changement is given a function rather than a path, so it is the one that decides
        // when the user is asked.
        Base_Changement([this] { return Base_Choix(m_session); });
    })->setShortcut(QKeySequence::Open);
    // back() is the entry just added, so the two lines must stay together: another addition
    // between them would wire the wrong entry.
    m_needBase += addEntry(menu, "mFichierAction_2", "&Fermer");
    onClick(m_needBase.back(), [this] { Base_Fermeture(false); });

    menu->addSeparator();
    Menu_Echanges(menu);

    menu->addSeparator();
    m_needBase += addCommand(menu, "mFichierTraiter_0", "&Sauvegarder...", [this] { Base_Sauvegarde(); });
    m_needBase += addCommand(menu, "mFichierTraiter_1", "&Compacter", [this] { Base_Compactage(); });

    menu->addSeparator();
    addCommand(menu, "mFichierImpression", "Configuration de l'im&pression...",
               [this] { reports::Impression_Configuration(m_session, this); });

    menu->addSeparator();
    // The entries are made once, with no caption and no path; the click reads the path from the
    // entry's data at that moment. place is captured by value, so the second entry keeps 1 after
    // the loop has gone on.
    for (int place = 0; place < Nb_Fichiers_Recents; ++place) {
        mFichierNom += addCommand(menu, compose("mFichierNom_%1", place), {}, [this, place] {
            // The path is read first: closing the open base reorders the entries.
            Base_Changement([chemin = mFichierNom[place]->data().toString()] { return chemin; });
        });
        mFichierNom.back()->setCheckable(true);
    }
    on(menu, &QMenu::aboutToShow, [this] { Bases_Recentes_Affichage(); });

    menu->addSeparator();
    QAction* quit = addEntry(menu, "mFichierQuitter", "&Quitter");
    // The keys are given outright: QKeySequence::Quit stands for no key on Windows.
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    onClick(quit, [this] { close(); });
}

// Builds the two submenus and also the matching buttons on the tabs. Menu entry and button get
// their command from the same importing and exporting functions, so a change there reaches both.
void fCorbelune::Menu_Echanges(QMenu* menu)
{
    using enum exchange::Exportation;
    const auto importing = [this] { exchange::Importation_Collection(m_session); };
    const auto exporting = [this](exchange::Exportation which) {
        // The returned command holds its own copy of which, as it runs long after this call and
        // the entries table are gone.
        return [this, which] { exchange::Exportation_Lancement(m_session, which, this); };
    };

    QMenu* imports = addMenu(menu, "mFichierImporter", "&Importer");
    addCommand(imports, "mFichierImporterActes", "Liste des &actes par collection...", importing);

    QMenu* exports = addMenu(menu, "mFichierExporter", "&Exporter");
    const std::pair<exchange::Exportation, const char*> entries[] = {
        {Registres_Departement, "Liste des &registres pour un département"},
        {Actes_Departement, "Liste des actes d'un &département"},
        {Actes_Commune, "Liste des actes d'une &commune"},
        {Actes_Collection, "Liste des actes d'une co&llection"},
        {En_Cours_Departement, "Liste des collections &en cours pour un département"},
        {En_Cours_Commune, "Liste des collections en cours pour une co&mmune"},
    };
    // The object name carries the value of the enumerator, not the row: rows can be reordered
    // without renaming entries, whereas renumbering Exportation changes the names.
    for (const auto& [which, caption] : entries)
        addCommand(exports, compose("mExporterActes_%1", int(which)), caption, exporting(which));
    m_needBase << imports->menuAction() << exports->menuAction();

    addButton(Niveau::Archives, "bExporter_0", "E&xporter", "Exportation des actes des collections de ce département",
              exporting(Actes_Departement));
    addButton(Niveau::Commune, "bExporter_1", "E&xporter", "Exportation des actes des collections de cette commune",
              exporting(Actes_Commune));
    addButton(Niveau::Collection, "bExporter_2", "E&xporter", "Exportation des actes de cette collection",
              exporting(Actes_Collection));
    addButton(Niveau::Collection, "bCollectionImporter", "Importer", "Importer une collection pour la commune courante",
              importing);
}

void fCorbelune::Menu_Edition(QMenu* menu)
{
    addCommand(menu, "mEditionRecherche", "&Recherche d'un acte...", modalIf<fChercher>(search::Recherche_Conditions));
    addCommand(menu, "mEditionCote", "Recherche d'une collection par sa &cote...", [this] {
        if (const auto collection = hierarchy::Collection_Recherche(m_session)) {
            // The position is set before the tab is shown, so that the tab opens on the collection
            // found. A search that gives nothing leaves both as they were.
            m_session.position = Position_De(m_session.base(), Niveau::Collection, *collection);
            Onglet_Affichage(Niveau::Collection);
        }
    });

    menu->addSeparator();
    // The order follows Niveau, shifted by one: index 0, the archives, calls Branche_Suppression
    // with Niveau(1), and index 2, the collection, with Niveau(3).
    const char* const deletions[] = {"Suppression complète des &archives courantes...",
                                     "Suppression complète de la co&mmune courante...",
                                     "Suppression complète de la co&llection courante..."};
    for (int index = 0; const char* caption : deletions) {
        addCommand(menu, compose("mEditionSuppression_%1", index), caption,
                   [this, index] { hierarchy::Branche_Suppression(m_session, Niveau(index + 1)); });
        ++index;
    }
}

void fCorbelune::Menu_Affichage(QMenu* menu)
{
    for (int index = 0; const char* caption : {"&Archives", "&Communes", "C&ollections", "&Registres", "&Vues"}) {
        QAction* entry = addEntry(menu, compose("mAffichageOnglet_%1", index), caption);
        // Qt flips the mark of a checkable entry on a click, even when its tab is already shown,
        // so the mark alone does not prove which tab is open.
        entry->setCheckable(true);
        onClick(entry, [this, index] { Onglet_Changement(Niveau(index + 1)); });
        mAffichageOnglet += entry;
        ++index;
    }

    menu->addSeparator();
    addCommand(menu, "mAffichageInfo_0", "&Informations générales...",
               modalIf<fGeneral>(reference::General_Conditions));
    addCommand(menu, "mAffichageInfo_1", "Types de re&gistres...", modal<fTypesRegistre>());
    addCommand(menu, "mAffichageInfo_2", "&Types des actes...", modal<fTypesActes>());
    addCommand(menu, "mAffichageInfo_3", "&Logiciels de publication...", modal<fLogiciels>());
    addCommand(menu, "mAffichageInfo_4", "A&uteurs...", modal<fAuteur>());
}

void fCorbelune::Menu_Outils_Base(QMenu* menu)
{
    addCommand(menu, "mOutilsControle", "&Contrôle de la base...", modal<fControle>());

    menu->addSeparator();
    // Wraps a dialog in the conditions of its kind of move, which are tested at the click, against
    // the position of that moment; a refusal keeps the dialog closed. kind is held by reference,
    // so the object passed must last as long as the menu entry.
    const auto move = [this](const tools::Famille_Deplacement& kind, const Command& open) -> Command {
        return [this, &kind, open] {
            if (!refused(kind.conditions(m_session.base(), m_session.position)))
                open();
        };
    };
    addCommand(menu, "mOutilsChangement_0", "Changement de &registre...",
               move(tools::Deplacement_Vues(), modal<fVueChange>()));
    addCommand(menu, "mOutilsChangement_1", "Changement de co&llection...",
               move(tools::Deplacement_Registres(), modal<fRegistreChange>()));
    addCommand(menu, "mOutilsChangement_2", "Changement de commun&e...",
               move(tools::Deplacement_Collections(), modal<fCollectionChange>()));

    menu->addSeparator();
    addCommand(menu, "mOutilsFusion_0", "&Fusion des auteurs...",
               modalIf<fAuteurFusion>(tools::Fusion_Auteurs_Conditions));
    addCommand(menu, "mOutilsFusion_1", "Fusion des &types d'actes...", modal<fTypeActeFusion>());
    addCommand(menu, "mOutilsAuteur", "Changement d'&auteur d'une collection...", modal<fAuteurChangement>());

    QMenu* notes = addMenu(menu, "mOutilsDesactivation", "Activation ou non des &notes pour la publication");
    for (int index = 0; const char* caption : {"des &communes", "des co&llections", "des &vues"}) {
        addCommand(notes, compose("mOutilsDesactivationDetail_%1", index), caption, [this, index] {
            // No result means nothing to show. Otherwise the tabs are refreshed first, so that
            // they are up to date behind the message.
            if (const auto result = tools::Notes_Publication(m_session, tools::Notes(index))) {
                Onglets_Actualisation();
                user().show(*result);
            }
        });
        ++index;
    }
}

void fCorbelune::Menu_Outils(QMenu* menu)
{
    addCommand(menu, "mOutilsPublication", "&Publication", [this] { mPublication::Publication_Creation(m_session); });
    addCommand(menu, "mOutilsPublicationMaj", "&Mise à jour des publications...", modal<fPublication>());

    menu->addSeparator();
    Menu_Outils_Base(menu);

    menu->addSeparator();
    addCommand(menu, "mOutilsOptions", "&Options...", [this] {
        // An accepted dialog has already stored the options and put them into m_session, so what
        // follows can read them there. A cancelled one leaves the tabs and the recent list alone.
        if (fOptions(m_session, this).exec() != QDialog::Accepted)
            return;
        for (Onglet* tab : m_onglets)
            tab->Options_Application();
        Bases_Recentes_Ecriture(m_session, Bases_Recentes(m_session));
        Bases_Recentes_Affichage();
    });
}

void fCorbelune::Menu_Aide(QMenu* menu)
{
    // This F1 serves the main window; HelpKey leaves it the key there and handles the other
    // windows.
    addCommand(menu, "mAideGuide", "&Aide...", modal<fAide>())->setShortcut(Qt::Key_F1);
    addCommand(menu, "mAideAction_0", "&Vérification de la version...", [this] { Valide_Version(m_session, true); });
    addCommand(menu, "mAideAPropos", "A &propos...", [this] {
        user().inform(
            compose("%1 version %2\nIndexation des vues des registres numérisés par les archives départementales.",
                    product::title(), product::version()),
            "A propos de " + product::title());
    });
}
