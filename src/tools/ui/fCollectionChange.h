#pragma once

#include "tools/ui/fDeplacement.h"

/// Moves collections, with all that they hold, to another commune.
class fCollectionChange : public fDeplacement {
public:
    fCollectionChange(Session& session, QWidget* parent)
        : fDeplacement(session, tools::Deplacement_Collections(), parent)
    {
    }
};
