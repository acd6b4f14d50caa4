#pragma once

#include "entry/ui/DialogueCollection.h"

/// Copies chosen fields of the current collection, changed or not, to the collections of its archive service that
/// share its shelf-mark. There must be a current collection.
class fCollectionMaj : public DialogueCollection {
    Q_OBJECT

public:
    fCollectionMaj(Session& session, QWidget* parent);

private:
    void Validation(const std::vector<int>& collections) override;
    void Saisie_Affichage_Collection();

    const Collection m_collection;
    std::optional<QString> m_lienArchives; ///< nothing when its archive service is missing
};
