#pragma once

#include "reference/ui/EditeurListe.h"

namespace Ui {
class fAuteur;
}

/// The authors: the people who index.
class fAuteur : public EditeurListe {
    Q_OBJECT

public:
    explicit fAuteur(Session& session, QWidget* parent = nullptr);
    ~fAuteur() override;

private:
    Entries Liste_Lecture() override;
    Estampille Affichage_Ligne() override;
    Verdict Controle_Ligne() override;
    int Ecriture_Ligne() override;
    bool Suppression() override;

    /// The stored row with the fields as typed.
    Auteur Saisie() const;

    const std::unique_ptr<Ui::fAuteur> ui;
};
