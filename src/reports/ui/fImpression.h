#pragma once

#include "platform/ui/Window.h"
#include "reports/printing.h"

#include <memory>

namespace Ui {
class fImpression;
}

namespace reports {

Imprimantes Imprimantes_Systeme();

} // namespace reports

/// The printing set-up: the choice of a printer, or of a PDF file. It needs no base.
class fImpression : public Dialog {
    Q_OBJECT

public:
    fImpression(Session& session, const reports::Imprimantes& imprimantes, QWidget* parent);
    ~fImpression() override;

private:
    void offer(const QString& text, const reports::Destination& destination);

    std::unique_ptr<Ui::fImpression> ui;
    std::vector<reports::Destination> m_destinations; // in the order of the list
};
