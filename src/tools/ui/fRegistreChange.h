#pragma once

#include "tools/ui/fDeplacement.h"

/// Moves registers, with their view ranges, to another collection.
class fRegistreChange : public fDeplacement {
public:
    fRegistreChange(Session& session, QWidget* parent)
        : fDeplacement(session, tools::Deplacement_Registres(), parent)
    {
    }
};
