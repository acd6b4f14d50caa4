/*
 * Adds to fFusion only the form for authors, which it owns and whose class stays incomplete here.
 */
#pragma once

#include "tools/ui/fFusion.h"

#include <memory>

namespace Ui {
class fAuteurFusion;
}

/// Merges two authors into one.
class fAuteurFusion : public fFusion {
    Q_OBJECT

public:
    fAuteurFusion(Session& session, QWidget* parent);
    ~fAuteurFusion() override;

private:
    std::unique_ptr<Ui::fAuteurFusion> ui;
};
