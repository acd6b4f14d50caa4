/*
 * Declares the registers tab, which overrides the loading, display, locking, checking, writing and
 * deletion steps of Onglet for this level.
 */
#pragma once

#include "schema/ui/Onglet.h"
#include "views/registers.h"

namespace Ui {
// Only named here, so files that include this header do not need the generated form.
class OngletRegistres;
}

/// The tab of the registers of the current collection.
class OngletRegistres : public Onglet {
    Q_OBJECT

public:
    explicit OngletRegistres(Session& session, QWidget* parent = nullptr);
    ~OngletRegistres() override;

    void Chargement() override;
    void Options_Application() override;

private:
    Listing listing() const override;
    Estampille Affichage_Champs(int key) override;
    bool Verrouillage() override;
    bool Controle() override;
    int Ecriture() override;
    bool Suppression() override;

    views::SaisieRegistre saisie() const;

    std::unique_ptr<Ui::OngletRegistres> ui;
};
