/*
 * Declares the act type form on top of fFusion, which holds the cards and does the merge.
 */
#pragma once

#include "tools/ui/fFusion.h"

#include <memory>

namespace Ui {
class fTypeActeFusion;
}

/// Merges two act types into one.
class fTypeActeFusion : public fFusion {
    Q_OBJECT

public:
    fTypeActeFusion(Session& session, QWidget* parent);
    ~fTypeActeFusion() override;

private:
    std::unique_ptr<Ui::fTypeActeFusion> ui;
};
