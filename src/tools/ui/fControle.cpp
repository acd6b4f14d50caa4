/*
 * Runs the checks of the base on the window's own thread and shows their progress and results. The
 * window passes itself to tools::Controles, which reports back through Sablier and
 * Bilan_Affichage. To keep the display alive, events are processed in the middle of a run, so the
 * user can still act on the window. That is why the buttons are disabled and closing is refused
 * until the run ends.
 */
#include "tools/ui/fControle.h"

#include "platform/ui/ChangeMarks.h"
#include "schema/session.h"
#include "ui_fControle.h"

#include <QScopeGuard>

namespace {

// Limits the display to about 12 updates a second, since each one also processes events.
constexpr int RepaintMilliseconds = 80;
/// Reading the clock takes longer than examining a row.
constexpr int RowsBetweenClockReadings = 256;

} // namespace

fControle::fControle(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , ui(std::make_unique<Ui::fControle>())
{
    setUpForm(*ui);
    // The order matters: Bilan_Affichage indexes this array with the checked table, and request()
    // copies the boxes to the demand in the same order.
    m_tables = {{{ui->ckTypesActes, ui->lTypesActesBilan},
                 {ui->ckCommunes, ui->lCommunesBilan},
                 {ui->ckCollection, ui->lCollectionsBilan},
                 {ui->ckRegistres, ui->lRegistresBilan},
                 {ui->ckVues, ui->lVueBilan},
                 {ui->ckAuteurs, ui->lAuteursBilan}}};
    onClick(ui->bControler, [this] { Controles(); });
    onClick(ui->bFermer, [this] { reject(); });
    Initialisations();
}

fControle::~fControle() = default;

void fControle::reject()
{
    // Escape and the window's close button also lead here, not just bFermer. Closing during a run
    // would take the window away while the checks still report to it.
    if (!m_running)
        Dialog::reject();
}

void fControle::Initialisations()
{
    for (const TableLine& line : m_tables)
        line.result->clear();
    ui->gSablier->hide();
}

void fControle::Controles()
{
    Initialisations();
    setRunning(true);
    // A guard and not a plain call, so that the controls come back even when a check throws.
    const QScopeGuard stopRunning([this] { setRunning(false); });
    // Started before the checks, because repaintIfDue measures from here for its first repaint.
    m_sinceRepaint.start();
    tools::Controles(m_session, request(), *this);
}

tools::Demande_Controle fControle::request() const
{
    tools::Demande_Controle asked{.ignorerVuesUniques = ui->ckControleVueSimple->isChecked(),
                                  .ignorerCollectionsIncompletes = ui->ckCollectionsIncompletes->isChecked(),
                                  .fichier = ui->ckFichier->isChecked(),
                                  .correction = ui->ckCorrection->isChecked(),
                                  .affichage = ui->ckAffichage->isChecked()};
    // The projection takes the box of each line and isChecked reads it, so the demand needs a slot
    // for each line of m_tables.
    std::ranges::transform(m_tables, asked.tables.begin(), &QCheckBox::isChecked, &TableLine::box);
    return asked;
}

void fControle::setRunning(bool running)
{
    m_running = running;
    // The buttons and boxes, not their frames: the results must keep their colours.
    for (QAbstractButton* control : findChildren<QAbstractButton*>())
        control->setEnabled(!running);
    if (!running)
        ui->bControler->setFocus();
}

void fControle::repaintIfDue()
{
    if (!m_sinceRepaint.hasExpired(RepaintMilliseconds))
        return;
    ui->gSablier->setValue(m_done);
    QCoreApplication::processEvents();
    // Restarted after the events, so that a slow repaint does not make the next one due at once.
    m_sinceRepaint.start();
}

void fControle::Sablier(Etape etape, qint64 nombre)
{
    switch (etape) {
    case Debut:
        m_done = 0;
        // Progress counts rows, so the range is the number announced for this stage.
        ui->gSablier->setRange(0, int(nombre));
        ui->gSablier->setValue(0);
        ui->gSablier->show();
        break;
    case Pas:
        // With 1000 rows the clock is read at 256, 512 and 768. The bar may stop short of its end,
        // as Fin simply hides it.
        if (++m_done % RowsBetweenClockReadings == 0)
            repaintIfDue();
        break;
    case Fin:
        ui->gSablier->hide();
        break;
    }
}

void fControle::Bilan_Affichage(tools::Table_Controlee table, const tools::Bilan& bilan)
{
    // Indexed by the state of the result, which must be 0, 1 or 2: no colour of its own, blue or
    // red.
    const std::optional<QColor> colours[] = {std::nullopt, Qt::blue, Qt::red};
    m_tables[table].result->setText(bilan.texte);
    setTextColor(m_tables[table].result, colours[bilan.etat]);
}
