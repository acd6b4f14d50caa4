#pragma once

#include "platform/ui/Window.h"
#include "reports/page.h"
#include "reports/printing.h"

#include <memory>

class PageView;

namespace Ui {
class fEdition;
}

/// The preview of a report, one page at a time. Imprimer draws the report again, in full, and closes the window.
class fEdition : public Dialog {
    Q_OBJECT

public:
    fEdition(Session& session, reports::Demande demande, QWidget* parent);
    ~fEdition() override;

    /// The report shown.
    const reports::Demande& demande() const { return m_demande; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& drawing);
    void drawPreview();
    void fitToPage();
    void Apercu_Place_Page();
    void turnPage(int step);

    std::optional<reports::Destination> destination();
    void print();
    void printOn(const QString& printerName);
    void showPrinting(bool printing);
    bool announcePage(int page);
    void askToAbandon();

    std::unique_ptr<Ui::fEdition> ui;
    Session& m_session;
    const reports::Demande m_demande;
    PageView* pCadre;
    std::vector<reports::Page> m_pages;
    bool m_printing = false;
    bool Abandon_Impression = false;
};
