#pragma once

#include "reference/ui/EditeurListe.h"

namespace Ui {
class fTypesActes;
}

/// The act types, with their nature and their table. Only the note and the proposal of a reference type can change.
class fTypesActes : public EditeurListe {
    Q_OBJECT

public:
    explicit fTypesActes(Session& session, QWidget* parent = nullptr);
    ~fTypesActes() override;

private:
    Entries Liste_Lecture() override;
    Estampille Affichage_Ligne() override;
    Verdict Controle_Ligne() override;
    int Ecriture_Ligne() override;
    bool Suppression() override;

    /// The stored row with the fields as typed.
    TypeActe Saisie() const;
    void Natures_Remplissage();
    void Table_Liee_Affichage();

    const std::unique_ptr<Ui::fTypesActes> ui;
    QHash<int, qint64> m_citations; ///< counted once, since only a substitution can change them meanwhile
};
