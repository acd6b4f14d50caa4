#pragma once

#include "tools/ui/fDeplacement.h"

/// Moves view ranges to another register.
class fVueChange : public fDeplacement {
public:
    fVueChange(Session& session, QWidget* parent)
        : fDeplacement(session, tools::Deplacement_Vues(), parent)
    {
    }
};
