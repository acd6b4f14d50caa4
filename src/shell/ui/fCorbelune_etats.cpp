// The part of the main window that leads to the reports: the Etats menu and the Imprimer buttons.

#include "platform/text.h"
#include "reports/ui/launchers.h"
#include "schema/ui/Onglet.h"
#include "shell/ui/fCorbelune.h"

#include <QMenu>
#include <QPushButton>

// Builds the menu from small factories: report, acts and registers each return a command, and fill
// turns a list of captions and commands into a submenu. The commands run long after this method
// has returned, so they hold copies of their arguments and no references to its local variables.
void fCorbelune::Menu_Etats(QMenu* menu)
{
    using reports::Origine;
    using Choices = std::vector<std::pair<const char*, Command>>;

    // The copy is that of the pointer, so the code must be a string that outlives the menu, such
    // as the literals used below.
    const auto report = [this](const char* code) -> Command {
        return [=, this] { reports::Etat_Lancement(m_session, this, code); };
    };
    // The origin tells whether the acts are those of a commune or of a collection; `choosing` is
    // true for the entries that ask for one type of act.
    const auto acts = [this](Origine origin, bool choosing) -> Command {
        return [=, this] { reports::Etat_Commune_Actes_Lancement(m_session, this, origin, choosing); };
    };
    const auto registers = [this](bool choosing) -> Command {
        return [=, this] { reports::Etat_Commune_Registres_Lancement(m_session, this, choosing); };
    };
    // Names each entry after its place in the list: with "mEtatLiensStatut", the first is
    // "mEtatLiensStatut_0" and the second "mEtatLiensStatut_1". Inserting or moving a choice
    // therefore renames those after it.
    const auto fill = [this](QMenu* list, const char* name, const char* entryName, const Choices& choices) {
        list->setObjectName(name);
        for (int index = 0; const auto& [caption, command] : choices)
            addCommand(list, compose("%1_%2", entryName, index++), caption, command);
    };

    // The number in an entry's name is its place and not that of the report: entry 0 runs
    // "Avancement2" and entry 2 runs "Avancement0".
    fill(menu->addMenu("Liste des co&mmunes"), "mEtatCommune", "mEtatCommuneAvancement",
         {{"&terminées...", report("Avancement2")},
          {"en &cours de saisie...", report("Avancement1")},
          {"en &attente...", report("Avancement0")},
          {"&non publiées...", report("CommunesNonPubliees")}});

    menu->addSeparator();
    addCommand(menu, "mEtatCollectionsCommune", "Liste des collections &pour une commune",
               report("CommuneCollections"));
    fill(menu->addMenu("Liste des &collections"), "mEtatCollections", "mEtatCollectionsValidees",
         {{"&validées...", report("CollectionsValidees")},
          {"&non validées...", report("CollectionsNonValidees")},
          {"&exportées...", report("CollectionsExportees")},
          {"non e&xportées...", report("CollectionsNonExportees")}});

    menu->addSeparator();
    fill(menu->addMenu("Liste des &registres pour une commune"), "mEtatCommuneRegistres",
         "mEtatCommuneRegistresActeDetail",
         {{"pour &tous les registres...", registers(false)}, {"pour &un type de registre....", registers(true)}});
    addCommand(menu, "mEtatTypesRegistres", "Liste des &types de registres...", report("TypesRegistres"));

    menu->addSeparator();
    fill(menu->addMenu("Liste des &actes pour une commune"), "mEtatCommuneActes", "mEtatCommuneActesDetail",
         {{"pour &tous les actes...", acts(Origine::Commune, false)},
          {"pour &un type d'acte....", acts(Origine::Commune, true)},
          {"pour les &BMS ou NMD...", report("CommuneCollectionFiche")}});
    // Same choices as for a commune but with the other origin, and without the report on BMS or
    // NMD.
    fill(menu->addMenu("Liste des actes pour une c&ollection"), "mEtatCollectionActes", "mEtatCollectionActesDetail",
         {{"pour &tous les actes...", acts(Origine::Collection, false)},
          {"pour &un type d'acte....", acts(Origine::Collection, true)}});
    addCommand(menu, "mEtatTypesActes", "Liste des t&ypes d'actes...", report("TypesActes"));

    menu->addSeparator();
    fill(menu->addMenu("Liste des &liens"), "mEtatLiens", "mEtatLiensStatut",
         {{"&connus...", report("LiensListeConnus")}, {"&non connus", report("LiensListeNonConnus")}});

    menu->addSeparator();
    addCommand(menu, "mEtatAuteursListe", "Liste des a&uteurs...", report("AuteursListe"));
    addCommand(menu, "mEtatAuteursRegistres", "Liste des re&gistres par auteur...", report("AuteursRegistres"));

    // Belongs to the window and to no menu of the bar; the button of the commune tab opens it.
    auto* popup = new QMenu("Etats pour les communes", this);
    // These entries run the same commands as those of the menu but have names of their own, so
    // that the two sets can be told apart.
    fill(popup, "mpEtatsCommune", "mpEtatsCommuneListe",
         {{"Liste des &registres pour cette commune...", registers(false)},
          {"Liste des &actes pour cette commune...", acts(Origine::Commune, false)}});
    // Given an empty command because the button opens a menu; the click is connected separately
    // below.
    const QPushButton* button = onglet(Niveau::Commune).addCommand("bImprimer_1", "I&mprimer", {});
    onClick(button, [=] {
        // A click of the mouse opens the menu at the pointer. When the button is pressed from the
        // keyboard the pointer may be anywhere, so the menu opens under the button's lower left
        // corner.
        popup->popup(button->underMouse() ? QCursor::pos() : button->mapToGlobal(button->rect().bottomLeft()));
    });
    // With a single report to offer, this button runs it directly, without a menu in between.
    addButton(Niveau::Collection, "bImprimer_2", "I&mprimer",
              "Impression de la liste complète des vues de cette collection", report("CollectionVues"));
}
