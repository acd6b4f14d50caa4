/*
 * Shows a report page by page and prints it from there. The constructor draws the whole report
 * into m_pages, and the page list picks the one that PageView shows. Printing does not reuse those
 * pages: it runs the report again from the same request, to a printer or a PDF file, then closes
 * the window. Meanwhile m_printing turns closing into a question, whose answer reaches the drawing
 * through Abandon_Impression, read by announcePage at each page.
 */
#include "reports/ui/fEdition.h"

#include "platform/product.h"
#include "platform/text.h"
#include "reports/catalogue.h"
#include "reports/ui/PageView.h"
#include "reports/ui/fImpression.h"
#include "schema/session.h"
#include "ui_fEdition.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>

using namespace reports;

fEdition::fEdition(Session& session, Demande demande, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fEdition>())
    , m_session(session)
    , m_demande(std::move(demande))
    , pCadre(new PageView(this))
{
    setUpForm(*ui);
    setWindowTitle(product::title() + " (Aperçu)");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    pCadre->setObjectName("pCadre");
    ui->zonePage->setWidget(pCadre);
    ui->zonePage->setBackgroundRole(QPalette::Dark);
    ui->zonePage->verticalScrollBar()->setObjectName("vbarre");
    ui->zonePage->horizontalScrollBar()->setObjectName("Hbarre");
    ui->cbPage->setMinimumContentsLength(3);
    ui->brEtat->installEventFilter(this);

    // Connected before drawPreview, because selecting page 1 there is what puts the first page on
    // show.
    on(ui->cbPage, &QComboBox::currentIndexChanged, [this] { Apercu_Place_Page(); });
    onClick(ui->bPrecedent, [this] { turnPage(-1); });
    onClick(ui->bSuivant, [this] { turnPage(1); });
    onClick(ui->bImprimer, [this] { print(); });
    onClick(ui->bFermer, [this] { reject(); });

    drawPreview();
    // Needs the size that the page view took in drawPreview.
    fitToPage();
    ui->zonePage->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::fEdition to delete it.
fEdition::~fEdition() = default;

void fEdition::reject()
{
    // During printing, print() is still running further down the stack, so the window must stay
    // until it has finished.
    if (m_printing)
        guarded(user(), [this] { askToAbandon(); });
    else
        Dialog::reject();
}

bool fEdition::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->brEtat || event->type() != QEvent::MouseButtonPress)
        return Dialog::eventFilter(watched, event);
    guarded(user(), [this] { askToAbandon(); });
    return true;
}

/// A report that fails says why, and keeps what it had drawn.
void fEdition::run(const std::function<void()>& drawing)
{
    // Busy ends with the inner function, before any message is shown.
    const auto error = attempt([&] {
        const Busy busy(user());
        drawing();
    });
    if (error)
        user().warn(error->text());
}

void fEdition::drawPreview()
{
    run([this] {
        Edition_Lancement(m_session, m_demande, Mode::Apercu,
                          [this](Page page) { m_pages.push_back(std::move(page)); });
    });
    // A report that fails before its first page, or has none, still gets a blank one: the page
    // list, Apercu_Place_Page and the uses of front() all need at least one.
    if (m_pages.empty())
        m_pages.emplace_back();

    const int Nb_Pages = int(m_pages.size());
    Entries numbers;
    for (int page = 1; page <= Nb_Pages; ++page)
        numbers.push_back({page, toText(page)});
    ui->cbPage->setEntries(numbers);
    ui->cbPage->selectKey(1);
    ui->pbSupport->setVisible(Nb_Pages > 1);
    ui->nbPages->setText(compose("sur %1", Nb_Pages));
}

/// As much of the page as the screen can show.
void fEdition::fitToPage()
{
    const int frame = 2 * ui->zonePage->frameWidth();
    const int bars = ui->bMenu->sizeHint().height() + ui->brEtat->sizeHint().height();
    const QSize around(frame + ui->zonePage->verticalScrollBar()->sizeHint().width(), frame + bars);
    resize((pCadre->size() + around).boundedTo(screen()->availableSize() * 0.92));
}

void fEdition::Apercu_Place_Page()
{
    // Keys count from 1 and m_pages from 0. Without a selection the first page is shown.
    const int No_Page = ui->cbPage->key().value_or(1);
    const QString caption = compose("Page %1", No_Page);
    pCadre->setPage(m_pages.at(No_Page - 1));
    pCadre->setToolTip(caption);
    ui->noPage->setText(caption);
    ui->zonePage->horizontalScrollBar()->setValue(0);
    ui->zonePage->verticalScrollBar()->setValue(0);
}

void fEdition::turnPage(int step)
{
    // On the first page a step back gives -1, held at 0. The bounds are valid because drawPreview
    // puts at least one page in the list.
    ui->cbPage->setCurrentIndex(std::clamp(ui->cbPage->currentIndex() + step, 0, ui->cbPage->count() - 1));
}

/// With nowhere to print, the set-up opens. Nothing when the user leaves it without a choice.
std::optional<Destination> fEdition::destination()
{
    const Imprimantes printers = Imprimantes_Systeme();
    // A function and not a value: the settings are read again after the set-up has closed, against
    // the same list of printers.
    const auto chosen = [&] { return printers.resolution(Destination::read(m_session.settings)); };
    if (!chosen())
        fImpression(m_session, printers, this).exec();
    return chosen();
}

void fEdition::print()
{
    // The destination and the file are asked for before printing mode starts, so giving up here
    // leaves the preview open as it was.
    const std::optional<Destination> target = destination();
    if (!target)
        return;
    std::optional<QString> path;
    if (target->pdf) {
        path = user().chooseFileToSave({.title = "Impression dans un fichier PDF",
                                        .filter = "Document PDF (*.pdf)",
                                        .folder = m_session.Dossier_Base,
                                        .name = Nom_Fichier_Pdf(m_pages.front().titre),
                                        .extension = ".pdf"});
        if (!path)
            return;
    }

    showPrinting(true);
    run([&] {
        if (!path) {
            printOn(target->imprimante);
        } else if (const auto disc =
                       Impression_Pdf(m_session, m_demande, *path, [this](int page) { return announcePage(page); })) {
            // This error came once the file was in place, so the message says that it is written.
            // An error that prevents the file is reported by run instead.
            user().warn(compose("Le fichier %1 est écrit.", *path) + discWarning(disc));
        }
    });
    // run reports errors without passing them on, so this is reached after a failure or an
    // abandonment too, and the window closes in each case.
    showPrinting(false);
    accept();
}

void fEdition::printOn(const QString& printerName)
{
    QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    // The name is compared so that the report cannot go to another printer that Qt opened in place
    // of the one chosen.
    if (!printer.isValid() || printer.printerName() != printerName)
        throw Error(Error::NotAccessible, compose("L'imprimante %1 n'est pas accessible.", printerName));
    // Puts the origin at the corner of the paper, as Impression requires, and not at the margins.
    printer.setFullPage(true);
    printer.setDocName(compose("%1 - %2", product::title(), m_pages.front().titre));
    Impression(m_session, m_demande, printer, printerName, [&](int page) {
        if (announcePage(page))
            return true;
        // Impression ends the document even when abandoned, which would print the pages already
        // drawn, so the run is aborted first.
        printer.abort();
        return false;
    });
}

void fEdition::showPrinting(bool printing)
{
    m_printing = printing;
    // Cleared at the start, so that an earlier answer cannot stop this printing.
    Abandon_Impression = false;
    ui->bMenu->setEnabled(!printing);
    ui->ImpAnnuler->setText(printing ? "IMP" : "");
    ui->noPageImp->clear();
}

/// Printing has no limit, so the window listens between pages: with the commands off, all it can hear is a wish to
/// stop.
bool fEdition::announcePage(int page)
{
    ui->noPageImp->setText(compose("Page %1", page));
    // A request to stop is handled inside this call, and the question holds up the printing until
    // it is answered. The flag is therefore read only afterwards.
    QCoreApplication::processEvents();
    return !Abandon_Impression;
}

void fEdition::askToAbandon()
{
    // A refusal changes nothing, so it cannot undo an earlier agreement to stop.
    if (user().confirm("Voulez-vous abandonner l'impression en cours"))
        Abandon_Impression = true;
}
