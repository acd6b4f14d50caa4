#include "platform/ui/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace {

/// How many letters a label may shrink to.
constexpr int Least_Letters = 10;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect ElidedLabel::textArea() const
{
    // Where QLabel draws its text: within its contents less its margin, and further in by its indent on each side that
    // the text is aligned on. A label with a frame and no indent of its own is indented by half an "x", less the
    // margin.
    QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const int indent =
        this->indent() < 0 && frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 - margin() : this->indent();
    if (indent > 0) {
        const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment());
        area.adjust(side & Qt::AlignLeft ? indent : 0, side & Qt::AlignTop ? indent : 0,
                    side & Qt::AlignRight ? -indent : 0, side & Qt::AlignBottom ? -indent : 0);
    }
    return area;
}

bool ElidedLabel::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    // What the frame, the margins and the indent take of the width does not change with it.
    const int least = fontMetrics().averageCharWidth() * Least_Letters + width() - textArea().width();
    return {std::min(whole.width(), least), whole.height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // Asked for when the mouse rests on the label, so that it always speaks of the text and the place of the moment.
    // The text may come from another person's file: what the tooltip would read as HTML is turned into HTML that
    // shows it as it stands.
    if (event->type() == QEvent::ToolTip && isCut()) {
        const QString tip = Qt::mightBeRichText(text()) ? Qt::convertFromPlainText(text()) : text();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    style()->drawItemText(&painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()),
                          foregroundRole());
}
