/*
 * Adds texts to the page at the current height and shortens those too wide for their place. The
 * aligned forms work out a left edge from the width in the current font, then go through ecrit,
 * which stores the text with its position and font. Nothing is painted here, so the font must be
 * set before a text is measured or written.
 */
#include "reports/surface.h"

#include <cmath>

namespace reports {
namespace {

constexpr qsizetype MeasuredLength = 256;
// Comes to 2.6, so shortened text stops short of the rule of the next column.
constexpr double Overhang = Retrait_Trait - 0.4;

QString onOneLine(QString text)
{
    // Replaced first, so that this pair becomes one blank and not two.
    text.replace("\r\n", " ");
    for (const char16_t character : {u'\r', u'\n', u'\t', u'\u2028', u'\u2029'})
        text.replace(character, u' ');
    return text;
}

} // namespace

void Surface::ecrit(double x, const QString& texte)
{
    if (!texte.isEmpty())
        page.textes.push_back({x, CurrentY, onOneLine(texte), police});
}

void Surface::ecritADroite(double fin, const QString& texte)
{
    ecrit(fin - police.largeur(texte), texte);
}

void Surface::ecritAuCentre(double debut, double fin, const QString& texte)
{
    ecrit((debut + fin - police.largeur(texte)) / 2, texte);
}

QString Surface::Edition_Texte_Ajuste(const QString& Texte, double Largeur) const
{
    const QString measured = onOneLine(Texte.left(MeasuredLength));
    const double width = police.largeur(measured);
    if (width <= Largeur)
        return Texte.size() > MeasuredLength ? measured + ".." : measured;

    // The proportion keeps too much of a text whose widest letters come first.
    auto kept = qsizetype(std::nearbyint(Largeur * double(measured.size()) / width));
    // Steps back from the estimate until the text fits with its dots, and never cuts between the
    // two halves of a surrogate pair. At zero only the dots remain.
    while (kept > 0
           && (measured[kept - 1].isHighSurrogate() || police.largeur(measured.left(kept) + "..") > Largeur + Overhang))
        --kept;
    return measured.left(kept) + "..";
}

} // namespace reports
