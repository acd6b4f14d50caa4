#pragma once

#include "schema/ui/Onglet.h"

namespace Ui {
class OngletCommunes;
}

/// The tab of the communes of the current archive service.
class OngletCommunes : public Onglet {
    Q_OBJECT

public:
    explicit OngletCommunes(Session& session, QWidget* parent = nullptr);
    ~OngletCommunes() override;

    void Chargement() override;
    void Options_Application() override;

private:
    Listing listing() const override;
    Estampille Affichage_Champs(int key) override;
    bool Controle() override;
    int Ecriture() override;
    bool Suppression() override;

    /// The row shown, with the values of the form.
    Commune saisie() const;

    std::unique_ptr<Ui::OngletCommunes> ui;
    RadioGroup* obCommuneAvancement = nullptr;
};
