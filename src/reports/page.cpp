#include "reports/page.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace reports {
namespace {

// Texts are laid out at one large size, unhinted, and then scaled: a small font would have its advances rounded to
// the pixels of each device, and paper would not match the screen.
constexpr int LayoutPixels = 1000;

// As parts of the font size. They are fixed so that pages break at the same lines on every machine.
constexpr double LineHeight = 1.15;
constexpr double Baseline = 0.92;

constexpr double RuleWidth = 0.15;

double millimetres(int points)
{
    return points * Mm_Par_Pouce / 72;
}

QFont layoutFont(Style style)
{
    static const QString family = Edition_Police();
    QFont font(family);
    font.setPixelSize(LayoutPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setBold(style == Style::Gras);
    font.setItalic(style == Style::Italique);
    return font;
}

} // namespace

double Police::largeur(const QString& texte) const
{
    return QFontMetricsF(layoutFont(style)).horizontalAdvance(texte) * millimetres(taille) / LayoutPixels;
}

double Police::interligne() const
{
    return millimetres(taille) * LineHeight;
}

QString Edition_Police()
{
    // Liberation Sans has the metrics of Arial.
    for (const char* family : {"Arial", "Liberation Sans"}) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return "Times New Roman";
}

void Page_Dessin(QPainter& painter, const Page& page)
{
    painter.save();
    painter.scale(painter.device()->logicalDpiX() / Mm_Par_Pouce, painter.device()->logicalDpiY() / Mm_Par_Pouce);
    painter.setPen(QPen(Qt::black, RuleWidth));
    painter.drawLines(page.traits.data(), int(page.traits.size()));

    const QTransform paper = painter.transform();
    for (const auto& [x, y, text, font] : page.textes) {
        const double size = millimetres(font.taille);
        painter.setTransform(
            QTransform(paper).translate(x, y + size * Baseline).scale(size / LayoutPixels, size / LayoutPixels));
        painter.setFont(layoutFont(font.style));
        painter.setPen(font.style == Style::Rouge ? Qt::red : Qt::black);
        painter.drawText(QPointF(), text);
    }
    painter.restore();
}

} // namespace reports
