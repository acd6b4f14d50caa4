#include "platform/ui/fSablier.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

fSablier::fSablier(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , lAction(new QLabel(this))
    , pbSablier(new QProgressBar(this))
{
    setObjectName("fSablier");
    // Modal, so that the main window cannot be closed under the run.
    setModal(true);
    lAction->setObjectName("lAction");
    lAction->setTextFormat(Qt::PlainText);
    pbSablier->setObjectName("pbSablier");
    pbSablier->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lAction);
    layout->addWidget(pbSablier);
}

void fSablier::start(const QString& title, const QString& action, qint64 total)
{
    setWindowTitle(title);
    lAction->setText(action);
    pbSablier->setValue(0);
    m_total = std::max<qint64>(total, 1);
    show();
    repaintNow();
}

void fSablier::setDone(qint64 done)
{
    constexpr int RepaintMs = 100;
    if (!m_sinceRepaint.hasExpired(RepaintMs))
        return;
    pbSablier->setValue(int(std::min(done, m_total) * pbSablier->maximum() / m_total));
    repaintNow();
}

void fSablier::setPaused(bool paused)
{
    pbSablier->setVisible(!paused);
    if (isVisible())
        repaintNow();
}

void fSablier::repaintNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.start();
}
