#pragma once

#include "reference/ui/EditeurListe.h"

namespace Ui {
class fLogiciels;
}

/// The programs with which archive services show their registers on line.
class fLogiciels : public EditeurListe {
    Q_OBJECT

public:
    explicit fLogiciels(Session& session, QWidget* parent = nullptr);
    ~fLogiciels() override;

private:
    Entries Liste_Lecture() override;
    Estampille Affichage_Ligne() override;
    Verdict Controle_Ligne() override;
    int Ecriture_Ligne() override;
    bool Suppression() override;

    /// The stored row with the fields as typed.
    Logiciel Saisie() const;

    const std::unique_ptr<Ui::fLogiciels> ui;
};
