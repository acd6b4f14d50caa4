#pragma once

#include "entry/ui/DialogueRegistre.h"

/// Enters the registers of the current collection, one after the other.
class fVueSaisie : public DialogueRegistre {
    Q_OBJECT

public:
    fVueSaisie(Session& session, QWidget* parent);

private:
    std::optional<int> collectionVisee() const override { return m_collection.NO_COLLECTION; }
    int decalage() const override;
    void Bordereau();
};
