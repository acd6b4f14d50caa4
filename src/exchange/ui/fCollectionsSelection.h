#pragma once

#include "exchange/selection.h"
#include "platform/ui/Window.h"

#include <memory>

class RadioGroup;

namespace Ui {
class fCollectionsSelection;
}

/// Lets the user tick the collections of the current archive service or commune that go into a file.
class fCollectionsSelection : public Dialog {
    Q_OBJECT

public:
    fCollectionsSelection(Session& session, exchange::Mode_Appel mode, QWidget* parent);
    ~fCollectionsSelection() override;

    /// In the order of the list; none unless the window was left by "Exporter".
    std::vector<int> Collections_Selectionnees() const;

private:
    void Liste_Initialisation();
    void Filtres_Initialisation();
    exchange::Filtres filtres() const;

    void Titre_Affichage();
    void Collections_Remplissage();
    void Bilan_Affichage();

    void Ligne_Cochage(int row, bool ticked);
    void Ligne_Bascule(int row);
    void Liste_Cochage(bool ticked);

    std::unique_ptr<Ui::fCollectionsSelection> ui;
    Session& m_session;
    const exchange::Mode_Appel m_mode;
    RadioGroup* obCollectionValidees = nullptr;
    RadioGroup* obCollectionExportees = nullptr;
    int Nb_Communes_Listees = 0;
};
