#pragma once

#include "reports/request.h"

class QWidget;
class Session;

// The ways into the reports. Each makes its checks, asks what it must, and returns once the preview is closed.
namespace reports {

/// A report that needs nothing but the current position or a département.
void Etat_Lancement(Session& session, QWidget* parent, const QString& code);

// With `Avec_Choix`, the user first picks the type to list.
void Etat_Commune_Actes_Lancement(Session& session, QWidget* parent, Origine origine, bool Avec_Choix);
void Etat_Commune_Registres_Lancement(Session& session, QWidget* parent, bool Avec_Choix);

// The tally sheets, for the Bordereau buttons of the entry dialogs.
void Bordereau_Registre_Lancement(Session& session, QWidget* parent, const Bordereau_Registre& bordereau);
void Bordereau_Collection_Lancement(Session& session, QWidget* parent, const Bordereau_Collection& bordereau);

/// The printing set-up. It needs no base.
void Impression_Configuration(Session& session, QWidget* parent);

} // namespace reports
