/*
 * Lets the user choose where reports are printed and stores the choice in the session's settings.
 * The constructor fills the list and m_destinations in step through offer(), so a row number of
 * the list is also an index into the vector. Cancelling leaves the settings as they were.
 */
#include "reports/ui/fImpression.h"

#include "platform/text.h"
#include "schema/session.h"
#include "ui_fImpression.h"

#include <QPrinterInfo>

using namespace reports;

Imprimantes reports::Imprimantes_Systeme()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

fImpression::fImpression(Session& session, const Imprimantes& imprimantes, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fImpression>())
{
    setUpForm(*ui);
    ui->lAucune->setVisible(imprimantes.noms.isEmpty());
    ui->bValider->setDefault(true);

    if (!imprimantes.parDefaut.isEmpty())
        offer(compose("Imprimante par défaut du système (%1)", imprimantes.parDefaut), {});
    for (const QString& name : imprimantes.noms)
        offer(name, {.imprimante = name});
    offer("Fichier PDF", {.pdf = true});

    // A stored destination that is no longer on offer falls back to row 0: the system default if
    // there is one, else the first printer, else the PDF file.
    const auto current = std::ranges::find(m_destinations, Destination::read(session.settings));
    ui->lbImprimante->setCurrentRow(current == m_destinations.end() ? 0 : int(current - m_destinations.begin()));

    onClick(ui->bValider, [this, &session] {
        m_destinations.at(ui->lbImprimante->currentRow()).write(session.settings);
        accept();
    });
    onClick(ui->bAnnuler, [this] { reject(); });
}

fImpression::~fImpression() = default;

void fImpression::offer(const QString& text, const Destination& destination)
{
    ui->lbImprimante->addItem(text);
    m_destinations.push_back(destination);
}
