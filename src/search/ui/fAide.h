#pragma once

#include "platform/ui/Window.h"

#include <memory>

class Session;

namespace Ui {
class fAide;
}

/// The user's guide. Its text is the resource aide.txt, in which %1 stands for the program's name and %2 for its
/// version. It needs no open base.
class fAide : public Dialog {
    Q_OBJECT

public:
    fAide(Session& session, QWidget* parent);
    ~fAide() override;

private:
    void Aide_Affichage();

    std::unique_ptr<Ui::fAide> ui;
};
