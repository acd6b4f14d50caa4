#pragma once

#include "platform/ui/Window.h"

#include <memory>

class Session;

namespace Ui {
class fPublication;
}

/// Switches the detailed-publication and validation flags of a commune's collections. Each switch is stored at once.
class fPublication : public Dialog {
    Q_OBJECT

public:
    fPublication(Session& session, QWidget* parent);
    ~fPublication() override;

private:
    void Initialisation_Grille();
    void Remplissage_Archives();
    void Remplissage_Communes();
    void Remplissage_Grille();
    void Inversion(int row, int column);

    std::unique_ptr<Ui::fPublication> ui;
    Session& m_session;
};
