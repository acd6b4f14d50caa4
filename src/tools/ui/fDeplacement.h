#pragma once

#include "platform/ui/Window.h"
#include "tools/move.h"

#include <memory>

class Cascade;
class KeyedList;
class QLabel;

namespace Ui {
class fDeplacement;
}

/// The move of rows to another parent: two panels, each of which chooses a parent and lists its rows. Nothing is
/// written before Enregistrer.
class fDeplacement : public Dialog {
    Q_OBJECT

public:
    ~fDeplacement() override;

protected:
    fDeplacement(Session& session, const tools::Famille_Deplacement& famille, QWidget* parent);

private:
    struct Side {
        Cascade* selectors;
        KeyedList* list;
        QLabel* count;
    };

    void setUpSelectors(Session& session, int panel);
    void setUpList(int panel);
    void parentChosen(int panel);
    void showList(int panel);

    void Liste_Chargement(int panel, std::optional<int> parent);
    void Element_Deplacement(int panel);
    void Changement_Enregistrement();

    const tools::Famille_Deplacement& m_kind;
    tools::Deplacement m_moves;
    std::unique_ptr<Ui::fDeplacement> ui;
    std::array<Side, 2> m_panels{};
};
