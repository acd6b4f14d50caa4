#pragma once

#include "reports/page.h"

namespace reports {

/// How far left of a column's text its rule runs.
inline constexpr double Retrait_Trait = 3;

/// The page being drawn, with the line reached on it and the current font. Writing never ends the line, and the line
/// breaks of a text are written as blanks.
class Surface {
public:
    Page page;
    double CurrentY = 0;
    Police police;

    void ecrit(double x, const QString& texte);
    /// Writes a text so that it ends at `fin`.
    void ecritADroite(double fin, const QString& texte);
    void ecritAuCentre(double debut, double fin, const QString& texte);
    void finLigne() { CurrentY += police.interligne(); }

    void traitHorizontal(double debut, double fin, double y) { page.traits.emplace_back(debut, y, fin, y); }
    void traitVertical(double x, double haut, double bas) { page.traits.emplace_back(x, haut, x, bas); }

    /// The text, or its beginning and ".." when it is wider than `Largeur` in the current font. The dots may pass
    /// that width, but never by as much as Retrait_Trait.
    QString Edition_Texte_Ajuste(const QString& Texte, double Largeur) const;
};

} // namespace reports
