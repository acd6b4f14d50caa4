#pragma once

#include "schema/ui/Onglet.h"

namespace Ui {
class OngletArchives;
}

/// The tab of the archive services.
class OngletArchives : public Onglet {
    Q_OBJECT

public:
    explicit OngletArchives(Session& session, QWidget* parent = nullptr);
    ~OngletArchives() override;

    void Chargement() override;
    void Options_Application() override;

private:
    Listing listing() const override;
    Estampille Affichage_Champs(int key) override;
    bool Controle() override;
    int Ecriture() override;
    bool Suppression() override;

    /// The row shown, with the values of the form.
    Archives saisie() const;

    std::unique_ptr<Ui::OngletArchives> ui;
};
