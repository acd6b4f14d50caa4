/*
 * Declares a dialog that is also the tools::Suivi_Controle of a check: Sablier and Bilan_Affichage
 * override that interface's callbacks, and the private inheritance keeps outside code from using
 * the dialog as one.
 */
#pragma once

#include "platform/ui/Window.h"
#include "tools/check.h"

#include <QElapsedTimer>

#include <memory>

class QCheckBox;
class QLabel;

namespace Ui {
class fControle;
}

/// The consistency check of the base. While it runs the window repaints, but takes no input and stays open.
class fControle : public Dialog, private tools::Suivi_Controle {
    Q_OBJECT

public:
    fControle(Session& session, QWidget* parent);
    // Defined where Ui::fControle is complete, since the unique_ptr member cannot delete a type
    // that is only declared here.
    ~fControle() override;

    void reject() override;

private:
    struct TableLine {
        QCheckBox* box;
        QLabel* result;
    };

    void Initialisations();
    void Controles();
    tools::Demande_Controle request() const;
    void setRunning(bool running);
    void repaintIfDue();

    void Sablier(Etape etape, qint64 nombre) override;
    void Bilan_Affichage(tools::Table_Controlee table, const tools::Bilan& bilan) override;

    Session& m_session;
    std::unique_ptr<Ui::fControle> ui;
    std::array<TableLine, tools::Nb_Controles> m_tables;
    bool m_running = false;
    int m_done = 0;
    QElapsedTimer m_sinceRepaint;
};
