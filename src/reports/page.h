#pragma once

#include <QLineF>
#include <QPageSize>
#include <QString>

#include <vector>

class QPainter;

/// Printed reports. Every position and length is in millimetres, from the top left corner of the paper.
namespace reports {

struct Format {
    const char* nom;
    double Largeur_Page;
    double Hauteur_Page;
    QPageSize::PageSizeId papier;
};

inline constexpr Format A4V{"A4V", 210, 297, QPageSize::A4};
inline constexpr Format A4H{"A4H", 297, 210, QPageSize::A4};
inline constexpr Format A5V{"A5V", 149, 210, QPageSize::A5};
inline constexpr Format A5H{"A5H", 210, 149, QPageSize::A5};
inline constexpr Format A3V{"A3V", 297, 420, QPageSize::A3};

inline constexpr double Mm_Par_Pouce = 25.4;

enum class Style { Normal, Gras, Italique, Rouge };

/// A size and style of the reports' font. Its measures depend on no screen and no printer.
struct Police {
    int taille = 10; ///< in points
    Style style = Style::Normal;

    double largeur(const QString& texte) const;
    double interligne() const;
};

/// A text on one line; `y` is the top of that line.
struct Texte {
    double x = 0;
    double y = 0;
    QString texte;
    Police police;
};

/// A page as what is drawn on it. The preview and the printer both paint it with Page_Dessin.
struct Page {
    Format format = A4V;
    std::vector<Texte> textes;
    std::vector<QLineF> traits;
    QString titre; ///< the title of its report, whole, however it is drawn
};

/// The family in which reports are set.
QString Edition_Police();

/// Paints a page at its true size, with the corner of the paper at the painter's origin.
void Page_Dessin(QPainter& painter, const Page& page);

} // namespace reports
