/*
 * Declares an Onglet that leaves its fields to one embedded form, while the overrides serve the
 * base class.
 */
#pragma once

#include "schema/ui/Onglet.h"

class FormulaireCollection;

/// The tab of the collections of the current commune.
class OngletCollections : public Onglet {
    Q_OBJECT

public:
    explicit OngletCollections(Session& session, QWidget* parent = nullptr);

    void Chargement() override;
    void Options_Application() override;

private:
    Listing listing() const override;
    Estampille Affichage_Champs(int key) override;
    bool Controle() override;
    int Ecriture() override;
    bool Suppression() override;

    QString lienArchives() const;

    // Owned by its Qt parent, the fiche() widget, hence no destructor here.
    FormulaireCollection* m_form;
};
