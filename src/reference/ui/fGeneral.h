#pragma once

#include "reference/ui/Editeur.h"

namespace Ui {
class fGeneral;
}

/// The one row of general information. Open it only when General_Conditions allows.
class fGeneral : public Editeur {
    Q_OBJECT

public:
    explicit fGeneral(Session& session, QWidget* parent = nullptr);
    ~fGeneral() override;

private:
    void Affichage_Champs() override;
    Verdict Controle_Saisie() override;
    void Ecriture() override;

    /// The stored row with the fields as typed.
    General Saisie() const;

    const std::unique_ptr<Ui::fGeneral> ui;
};
