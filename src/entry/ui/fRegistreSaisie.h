#pragma once

#include "entry/ui/DialogueRegistre.h"

/// Enters a register commune after commune, into the collections that share the shelf-mark of the current one.
/// A commune leaves the list once its register is saved.
class fRegistreSaisie : public DialogueRegistre {
    Q_OBJECT

public:
    fRegistreSaisie(Session& session, QWidget* parent);

private:
    std::optional<int> collectionVisee() const override;
    void Communes_Affichage();
    void Saisie_Commune_Suivante();
    void Commune_Terminee();
    void Bordereau();
};
