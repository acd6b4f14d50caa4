#pragma once

class QWidget;
class Session;

namespace exchange {

/// The six exports, in the order of their menu.
enum class Exportation {
    Registres_Departement,
    Actes_Departement,
    Actes_Commune,
    Actes_Collection,
    En_Cours_Departement,
    En_Cours_Commune,
};

/// Checks that the row to export from is current, has the user choose the collections where there is a choice, and
/// runs the export.
void Exportation_Lancement(Session& session, Exportation exportation, QWidget* parent);

} // namespace exchange
