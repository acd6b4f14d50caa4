/*
 * A dialog that ties a choice of collection to a list of authors; what it displays comes from the
 * base through the session, which must outlive it.
 */
#pragma once

#include "platform/ui/Window.h"

#include <memory>

class Session;

namespace Ui {
class fAuteurChangement;
}

/// Gives collections another author, one at a time.
class fAuteurChangement : public Dialog {
    Q_OBJECT

public:
    fAuteurChangement(Session& session, QWidget* parent);
    // Defined in the source file, where the form class is complete, as the unique_ptr needs to
    // delete it.
    ~fAuteurChangement() override;

private:
    void Auteurs_Liste_Chargement();
    void Collection_Auteur_Affichage();
    void Collection_Auteur_Enregistrement();
    void authorSelected();
    void showWholeList(bool whole);
    void setChanged(bool changed);

    Session& m_session;
    std::unique_ptr<Ui::fAuteurChangement> ui;
};
