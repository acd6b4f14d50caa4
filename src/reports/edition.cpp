/*
 * Turns the lines of a report into finished pages and hands each one to a receiver. A report calls
 * debut once, then writes on the shared surface Sortie, whose CurrentY decides when Edition_Page
 * closes a page and opens the next. The header and column titles are drawn on opening, but the
 * rules and footer only on closing, when the height of the table is known. Groupes sits on top: it
 * remembers the current group names and writes those that are due when a line starts.
 */
#include "reports/edition.h"

#include "platform/product.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace reports {
namespace {

constexpr double LeftMargin = 5;
constexpr double RightMargin = 15;
constexpr double HeaderY = 10;
// Between the title and the other texts of its lines.
constexpr double TitleClearance = 1.5;
constexpr double TableTop = 26;
constexpr double ColumnTitlesY = 27;
constexpr double ColumnTitlesBottom = 32;

// From the bottom of the paper.
constexpr double FooterHeight = 25;
// A line begun just above this limit may still take a 4 mm separation and about 4.06 mm of its own
// at 10 points (10 × 25.4 / 72 × 1.15). That fits in the 10 mm left before the footer.
constexpr double BreakHeight = 35;
constexpr double StopHeight = 50;

constexpr int PreviewPages = 50;

constexpr Police SmallFont{8};
constexpr Police TitleFont{12, Style::Gras};
constexpr Police HeadingFont{10, Style::Gras};

} // namespace

Edition::Edition(Mode mode, DateTime moment, Receveur receveur)
    : Mode_Edition(mode)
    , m_moment(moment)
    , m_receveur(std::move(receveur))
{
}

void Edition::debut(Maquette maquette)
{
    m_maquette = std::move(maquette);
    ouverture();
}

bool Edition::Edition_Page(Genre genre)
{
    if (genre == Genre::Continuer && Sortie.CurrentY < m_maquette.format.Hauteur_Page - BreakHeight)
        return false;
    // Closing leaves the footer's font on the surface, and the report expects to go on in its own.
    const Police body = Sortie.police;
    fermeture();
    Sortie.police = body;
    if (genre != Genre::Fin)
        ouverture();
    return true;
}

bool Edition::Edition_Arret_Apercu()
{
    // A report that only asks between large groups may never ask near the bottom of a page.
    const bool nearBottom = Sortie.CurrentY > m_maquette.format.Hauteur_Page - StopHeight;
    // Near the bottom of a page the preview stops from page 51 on; higher up it is let run until
    // page 52.
    if (Mode_Edition != Mode::Apercu || No_Page <= (nearBottom ? PreviewPages : PreviewPages + 1))
        return false;
    // Kept before the message is written, so that fermeture ends the table's rules above it.
    m_arret = Sortie.CurrentY;
    Sortie.finLigne();
    Sortie.ecrit(LeftMargin, "... arrêt de l'aperçu");
    return true;
}

void Edition::livraison()
{
    // The flag is cleared as the page goes out, so a second call does not deliver the moved-from
    // page again.
    if (std::exchange(m_ouverte, false))
        m_receveur(std::move(Sortie.page));
}

void Edition::cellule(int colonne, const QString& texte, Style style)
{
    const Style former = std::exchange(Sortie.police.style, style);
    // The width comes from the next position, so the last column relies on the right edge that
    // closes X_Colonnes.
    Sortie.ecrit(X(colonne), Sortie.Edition_Texte_Ajuste(texte, X(colonne + 1) - X(colonne) - 2 * Retrait_Trait));
    Sortie.police.style = former;
}

void Edition::separation()
{
    Sortie.CurrentY += 2;
    traitTableau(Sortie.CurrentY);
    Sortie.CurrentY += 2;
}

void Edition::ouverture()
{
    const Police body = Sortie.police;
    ++No_Page;
    m_ouverte = true;
    Sortie.page = {.format = m_maquette.format, .titre = m_maquette.Titre_Etat};
    Edition_Entete();

    // Set outright, so the table starts at the same height whatever the header took.
    Sortie.CurrentY = ColumnTitlesY;
    Sortie.police = HeadingFont;
    for (int column = 0; const QString& title : std::as_const(m_maquette.Titres_Colonnes))
        Sortie.ecrit(X(column++), title);
    Sortie.finLigne();
    // One 10-point line from 27 ends near 31, above the rule at 32; the second step brings the
    // first line of the report below that rule.
    Sortie.finLigne();
    Sortie.police = body;
}

void Edition::fermeture()
{
    // The bottom rule goes 1 mm below the rounded end of the lines: 100.4 gives 101. Without a
    // title the page is delivered as it stands.
    if (!m_maquette.Titre_Etat.isEmpty()) {
        if (m_maquette.Traits)
            Edition_Traits_Colonnes(std::nearbyint(m_arret.value_or(Sortie.CurrentY)) + 1);
        Sortie.police = SmallFont;
        Sortie.CurrentY = m_maquette.format.Hauteur_Page - FooterHeight;
        Sortie.ecritAuCentre(0, margeDroite(), compose("page %1", No_Page));
    }
    livraison();
}

void Edition::Edition_Entete()
{
    Sortie.CurrentY = HeaderY;
    if (!m_maquette.Titre_Etat.isEmpty()) {
        const QString program = compose("%1 - v%2", product::title(), product::version());
        const QStringList moment{french::formatDate(m_moment.date(), u"d/M/yyyy"), m_moment.time().toString("HH'h'mm")};
        const auto width = [](const QString& text) { return SmallFont.largeur(text); };
        // The title has to stay clear of the wider of the two, since date and time are stacked at
        // the right margin.
        const double widest = width(std::ranges::max(moment, {}, width));
        const double titleBottom =
            titre(LeftMargin + SmallFont.largeur(program) + TitleClearance, margeDroite() - widest - TitleClearance);

        // The title has moved CurrentY down, and the program's name and the date start beside it.
        // The subtitle then goes below whichever ends lower.
        Sortie.CurrentY = HeaderY;
        Sortie.police = SmallFont;
        Sortie.ecrit(LeftMargin, program);
        for (const QString& text : moment) {
            Sortie.ecritADroite(margeDroite(), text);
            Sortie.finLigne();
        }
        Sortie.CurrentY = std::max(Sortie.CurrentY, titleBottom);
    }
    Sortie.police = HeadingFont;
    const double width = margeDroite() - 2 * LeftMargin - Retrait_Trait;
    Sortie.ecritAuCentre(0, margeDroite(), Sortie.Edition_Texte_Ajuste(m_maquette.Sous_Titre_Etat, width));
}

/// Writes the title between the program's name and the date, centred on the paper as far as they let it, on two
/// lines only when one does not hold it. Returns where it ends.
double Edition::titre(double debut, double fin)
{
    const QString& title = m_maquette.Titre_Etat;
    qsizetype cut = title.size();
    // The cut moves back from space to space until the first part fits and the rest does not start
    // with " :". If "Nord : Liste" only had room for "Nord", the cut would fall to 0, and the
    // whole title would go on one line, shortened to fit.
    while (cut > 0 && (TitleFont.largeur(title.left(cut)) > fin - debut || title.mid(cut).startsWith(" :")))
        cut = std::max<qsizetype>(title.lastIndexOf(u' ', cut - 1), 0);

    Sortie.police = TitleFont;
    for (const QString& line : {title.left(cut), title.mid(cut).trimmed()}) {
        if (line.isEmpty())
            continue;
        const QString shown = Sortie.Edition_Texte_Ajuste(line, fin - debut);
        const double width = TitleFont.largeur(shown);
        // Between 40 and 170 with the margin at 195, a text 125 wide would be centred at 35 and is
        // moved to 40. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow.
        Sortie.ecrit(std::clamp((margeDroite() - width) / 2, debut, std::max(debut, fin - width)), shown);
        Sortie.finLigne();
    }
    return Sortie.CurrentY;
}

void Edition::Edition_Traits_Colonnes(double Y_Fin)
{
    for (const double y : {TableTop, ColumnTitlesBottom, Y_Fin})
        traitTableau(y);
    // The last position is the right edge of the table, so this loop closes the frame as well.
    for (const double x : m_maquette.X_Colonnes)
        Sortie.traitVertical(x - Retrait_Trait, TableTop, Y_Fin);
}

void Edition::traitTableau(double y)
{
    Sortie.traitHorizontal(X(0) - Retrait_Trait, m_maquette.X_Colonnes.back() - Retrait_Trait, y);
}

double Edition::margeDroite() const
{
    return m_maquette.format.Largeur_Page - RightMargin;
}

Groupes::Groupes(Edition& edition, Separation separation)
    : m_edition(edition)
    , m_separation(separation)
{
}

void Groupes::ouvre(int colonne, const std::optional<QString>& nom)
{
    // Names from this column on are dropped, and those to its left stay. With a service and a
    // commune already written, opening another commune sets m_ecrits back to 1, so the next line
    // repeats only the commune.
    m_noms.resize(colonne);
    m_noms += toText(nom);
    m_ecrits = std::min(m_ecrits, colonne);
}

void Groupes::ligne()
{
    // A new page needs all the names again, but no separation, as it starts right under the column
    // titles. Elsewhere, m_ecrits at 0 means that a group of the first column is due.
    if (m_edition.Edition_Page(Genre::Continuer))
        m_ecrits = 0;
    else if (m_separation == Avec_Trait && m_ecrits == 0 && !m_premiereLigne)
        m_edition.separation();
    m_premiereLigne = false;
    for (; m_ecrits < m_noms.size(); ++m_ecrits)
        m_edition.cellule(m_ecrits, m_noms[m_ecrits]);
}

} // namespace reports
