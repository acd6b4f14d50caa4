#pragma once

#include "platform/ui/Window.h"

#include <memory>

class Session;

namespace Ui {
class fChercher;
}

/// Tells in which registers of a commune, and around which view, an act should be, and opens that view.
class fChercher : public Dialog {
    Q_OBJECT

public:
    fChercher(Session& session, QWidget* parent);
    ~fChercher() override;

private:
    void Remplissage_Types_Actes();
    void Remplissage_Archives();
    void Remplissage_Communes();
    void Remplissage_Mois();
    void Initialisation_Grille();
    void Recherche_Acte();
    void Visualisation_Ligne();

    Session& m_session;
    std::unique_ptr<Ui::fChercher> ui;
    QString m_communeSearched; ///< that of the rows shown: the list may have moved on since
};
