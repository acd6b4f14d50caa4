/*
 * Builds the main window and keeps its tabs, menus and status bar in step with the session.
 * Changes of tab and commands both pass through Onglets_Enregistrement, so pending changes are
 * settled before the window moves on. Onglet_Affiche holds the level in front, and
 * Onglet_Affichage brings the strip, the page and the menu entries into line with it.
 * Affiche_Fenetre does the same for whether a base is open, and has to run after an opening or a
 * closing.
 */
#include "shell/ui/fCorbelune.h"

#include "base/version_check.h"
#include "hierarchy/ui/OngletArchives.h"
#include "hierarchy/ui/OngletCollections.h"
#include "hierarchy/ui/OngletCommunes.h"
#include "platform/product.h"
#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "search/ui/fCalculAn.h"
#include "shell/ui/help_key.h"
#include "shell/ui/placement.h"
#include "views/ui/OngletRegistres.h"
#include "views/ui/OngletVues.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>

namespace {

// Indexed by level less 1, in the same order as m_onglets.
constexpr struct {
    const char* caption;
    const char* prompt;
} Tabs[Nb_Onglets] = {
    {"Archives", "Sélectionnez ou créez des archives"},
    {"Communes", "Sélectionnez ou créez une commune de ces archives"},
    {"Collections", "Sélectionnez ou créez une collection de cette commune"},
    {"Registres", "Sélectionnez ou créez un registre de cette collection"},
    {"Vues", "Sélectionnez ou créez un ensemble de vues de ce registre"},
};

} // namespace

fCorbelune::fCorbelune(Session& session)
    : Window(session.user, nullptr)
    , m_session(session)
    , tsOnglet(new QTabBar)
    , m_pages(new QStackedWidget)
    , lEtatAction(new QLabel)
    , lEtatBase(new ElidedLabel)
{
    setObjectName("fCorbelune");
    setWindowTitle(product::title());
    // The tabs come before the menus because Menu_Etats adds a button to the commune tab.
    Onglets_Creation();
    Menus_Creation();

    statusBar()->setObjectName("barreEtat");
    lEtatAction->setObjectName("lEtatAction");
    lEtatBase->setObjectName("lEtatBase");
    statusBar()->addPermanentWidget(lEtatAction, 1);
    statusBar()->addPermanentWidget(lEtatBase);
    statusBar()->addPermanentWidget(new QLabel("Version " + product::version()));
    prepareForm(this);

    new HelpKey(session, *this);

    Placement_Lecture(*this, session.settings);
    Affiche_Fenetre();
}

void fCorbelune::Onglets_Creation()
{
    m_ongletVues = new OngletVues(m_session);
    m_onglets = {new OngletArchives(m_session), new OngletCommunes(m_session), new OngletCollections(m_session),
                 new OngletRegistres(m_session), m_ongletVues};
    for (int index = 0; index < Nb_Onglets; ++index) {
        tsOnglet->addTab(Tabs[index].caption);
        m_pages->addWidget(m_onglets[index]);
        // Each tab is tied to the one on its right: archives lead communes, and so on down to the
        // views.
        if (index > 0)
            m_onglets[index - 1]->lead(*m_onglets[index]);
    }
    // Not a command: the range that is being typed must be neither saved nor read again.
    on(m_ongletVues, &OngletVues::anneeRepublicaineDemandee,
       [this](TextField* year) { fCalculAn::Annee_Saisie(m_session, year); });
    tsOnglet->setObjectName("tsOnglet");
    tsOnglet->setExpanding(false);
    // Connected after the tabs are added, because adding the first one already changes the current
    // index. Indexes count from 0 and levels from 1, so index 2 asks for level 3, the collections.
    on(tsOnglet, &QTabBar::currentChanged, [this](int index) { Onglet_Changement(Niveau(index + 1)); });

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tsOnglet);
    layout->addWidget(m_pages);
}

void fCorbelune::Demarrage(const QString& chemin)
{
    guarded(user(), [&] {
        if (!chemin.isEmpty() && !QFileInfo(chemin).isFile())
            user().warn(compose("La base de données \"%1\" n'existe pas.", chemin));
        else if (!chemin.isEmpty())
            Base_Ouverture(QFileInfo(chemin).absoluteFilePath());
        // Base_Ouverture hides the window after a fatal outcome, and the version check is then
        // left out. A path that names no file does not prevent it.
        if (m_session.options.Option_ControleVersion && isVisible())
            Valide_Version(m_session, false);
    });
}

void fCorbelune::closeEvent(QCloseEvent* event)
{
    // Written before the closing of the base saves the settings, so that one save takes all.
    Placement_Ecriture(*this, m_session.settings);
    m_ongletVues->Vue_Suivante_Ecriture();
    // Guarded so that a failure while closing the base does not keep the window open.
    guarded(user(), [this] { Base_Fermeture(false); });
    // Needed when no base is open, as Base_Fermeture then returns at once.
    m_session.settings.save(user());
    event->accept();
}

void fCorbelune::Affiche_Fenetre()
{
    const bool open = m_session.isOpen();
    for (QAction* entry : m_needBase)
        entry->setVisible(open);
    tsOnglet->setVisible(open);
    m_pages->setVisible(open);
    lEtatBase->setText(m_session.Nom_Base());
    // Written here just for the closed state; with a base open, Onglet_Affichage puts the prompt
    // of the tab in this label.
    if (!open)
        lEtatAction->setText("Veuiller ouvrir une base avec le menu : Fichier");
    Bases_Recentes_Affichage();
}

void fCorbelune::Onglet_Changement(Niveau niveau)
{
    // The tab with the pending changes stays in front until they are settled.
    Onglet_Affichage(Onglet_Affiche);
    // The order of the tests matters: pending changes are saved only when a base is open and the
    // tab is really another one. A refusal leaves the old tab in front, where it has just been put
    // back.
    if (!m_session.isOpen() || niveau == Onglet_Affiche || !Onglets_Enregistrement())
        return;
    onglet(niveau).Actualisation();
    Onglet_Affichage(niveau);
}

void fCorbelune::Onglet_Affichage(Niveau niveau)
{
    Onglet_Affiche = niveau;
    const int index = int(niveau) - 1;
    // Without the blocker, moving the strip from here would call Onglet_Changement again.
    const QSignalBlocker quiet(tsOnglet);
    tsOnglet->setCurrentIndex(index);
    if (m_pages->currentIndex() != index) {
        // Read before the page changes, which can itself move the focus. A user going along the
        // strip with the arrow keys keeps the focus there; otherwise it goes to the list of the
        // new page.
        const bool onTheStrip = tsOnglet->hasFocus();
        m_pages->setCurrentIndex(index);
        if (!onTheStrip)
            onglet(niveau).focusList();
    }
    for (QAction* entry : mAffichageOnglet) {
        // The entry of the tab in front is checked and disabled, so it cannot be triggered again
        // and lose its mark.
        entry->setChecked(entry == mAffichageOnglet[index]);
        entry->setEnabled(!entry->isChecked());
    }
    if (m_session.isOpen())
        lEtatAction->setText(Tabs[index].prompt);
}

bool fCorbelune::Onglets_Enregistrement()
{
    // Stops at the first refusal, so the tabs after it are not asked to save.
    return std::ranges::all_of(m_onglets, [](Onglet* tab) { return tab->Enregistrement(); });
}

void fCorbelune::Onglets_Actualisation()
{
    if (!m_session.isOpen())
        return;
    for (Onglet* tab : m_onglets)
        tab->Chargement();
    onglet(Niveau::Archives).Liste();
}

void fCorbelune::Commande(const Command& command)
{
    if (!Onglets_Enregistrement())
        return;
    // The guard lets the refresh below run even after a failure, when the command may have changed
    // part of the base.
    guarded(user(), command);
    Onglets_Actualisation();
}
