#pragma once

#include "reference/ui/EditeurListe.h"

namespace Ui {
class fTypesRegistre;
}

/// The register types. The name of a reference type is locked.
class fTypesRegistre : public EditeurListe {
    Q_OBJECT

public:
    explicit fTypesRegistre(Session& session, QWidget* parent = nullptr);
    ~fTypesRegistre() override;

private:
    Entries Liste_Lecture() override;
    Estampille Affichage_Ligne() override;
    Verdict Controle_Ligne() override;
    int Ecriture_Ligne() override;
    bool Suppression() override;

    /// The stored row with the fields as typed.
    TypeRegistre Saisie() const;

    const std::unique_ptr<Ui::fTypesRegistre> ui;
};
