#pragma once

#include "entry/ui/DialogueCollection.h"

/// Creates the same collection for several communes of an archive service, and stays open for the next one.
class fCollectionSaisie : public DialogueCollection {
    Q_OBJECT

public:
    fCollectionSaisie(Session& session, QWidget* parent);

private:
    void Validation(const std::vector<int>& communes) override;
    void Liste();
    void Effacement();
    QString lienArchives() const;
};
