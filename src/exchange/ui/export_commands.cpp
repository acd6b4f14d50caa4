/*
 * Runs the export picked in the menu once its starting row is known to be current. The switch
 * pairs each export with a level, a command and, for four of the six, a window mode. One of two
 * local helpers then checks the level and calls the command, the second after the user has ticked
 * the collections.
 */
#include "exchange/ui/export_commands.h"

#include "exchange/export.h"
#include "exchange/lists.h"
#include "exchange/ui/fCollectionsSelection.h"
#include "schema/session.h"

namespace exchange {
namespace {

/// Whether a row of this level is current; the user is told when none is.
bool Position_Requise(Session& session, Niveau niveau)
{
    // Key 0 stands for no current row at that level.
    if (session.position[niveau] != 0)
        return true;
    if (niveau == Niveau::Archives)
        session.user.warn("Veuillez au préalable sélectionner un département.");
    else if (niveau == Niveau::Commune)
        session.user.warn("Veuillez au préalable sélectionner une commune.");
    else
        session.user.warn("Veuillez au préalable sélectionner une collection de registres.");
    return false;
}

} // namespace

void Exportation_Lancement(Session& session, Exportation exportation, QWidget* parent)
{
    const auto whole = [&](Niveau niveau, auto command) {
        if (Position_Requise(session, niveau))
            command(session);
    };
    const auto chosen = [&](Niveau niveau, Mode_Appel mode, auto command) {
        if (!Position_Requise(session, niveau))
            return;
        // The window is a local that outlives exec(), so its ticks can still be read afterwards.
        fCollectionsSelection window(session, mode, parent);
        window.exec();
        // Cancelling and ticking nothing both give an empty vector, so the result of exec() need
        // not be looked at and no command receives an empty choice.
        if (const std::vector<int> collections = window.Collections_Selectionnees(); !collections.empty())
            command(session, collections);
    };

    // There is no default case: an enumerator added without its own case would reach the end and
    // export nothing.
    switch (exportation) {
    case Exportation::Registres_Departement:
        return whole(Niveau::Archives, Exportation_Registres_Departement);
    case Exportation::Actes_Departement:
        return chosen(Niveau::Archives, Mode_Appel::Archive_Exporter, Exportation_Collections_Departement);
    case Exportation::Actes_Commune:
        return chosen(Niveau::Commune, Mode_Appel::Commune_Exporter, Exportation_Collections_Commune);
    case Exportation::Actes_Collection:
        return whole(Niveau::Collection, Exportation_Collection);
    case Exportation::En_Cours_Departement:
        return chosen(Niveau::Archives, Mode_Appel::Archive_En_Cours, Exportation_En_Cours_Departement);
    case Exportation::En_Cours_Commune:
        return chosen(Niveau::Commune, Mode_Appel::Commune_En_Cours, Exportation_En_Cours_Commune);
    }
}

} // namespace exchange
