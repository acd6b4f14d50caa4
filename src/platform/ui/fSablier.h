#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

/// The progress window of a long run. The run keeps the thread, so the window takes no input and repaints itself
/// a few times a second.
class fSablier : public QDialog {
    Q_OBJECT

public:
    explicit fSablier(QWidget* parent);

    void start(const QString& title, const QString& action, qint64 total);
    void setDone(qint64 done);
    /// The bar is hidden while the run waits for the user.
    void setPaused(bool paused);
    void reject() override {}

private:
    void repaintNow();

    QLabel* lAction;
    QProgressBar* pbSablier;
    qint64 m_total = 0;
    QElapsedTimer m_sinceRepaint;
};
