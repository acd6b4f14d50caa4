#pragma once

#include "publication/page.h"

#include <span>
#include <vector>

namespace mPublication {

// The attributes of the font in a cell.
inline constexpr Literal Police_Titre = R"(size="3" face="Calibri" color="#FFFFFF")";
inline constexpr Literal Police_Titre_Inverse = R"(color="#FFFFFF" size="3" face="Calibri")";
inline constexpr Literal Police_Grise = R"(size="3" face="Calibri" color="#808080")";
inline constexpr Literal Police_Noire = R"(size="3" face="Calibri")";
inline constexpr Literal Sans_Police; ///< the content brings its own

struct Colonne {
    Literal titre;
    Pattern<1> attributs; ///< of its cells; the slot is the background colour
    Literal police = Police_Grise;
    Literal policeTitre = Police_Titre;
    std::optional<Pattern<1>> attributsDonnees; ///< where the data cells differ from the heading cell
};

struct Style_Liste {
    bool titresGras = false;
    int retrait = 16; ///< of the data rows
    bool lignesFermees = true;
};

/// Writes the rows of a table into a page: the heading row at once, then one row of values at a time, which the page
/// sends on its way as they come.
class Liste {
public:
    Liste(Page& page, std::span<const Colonne> colonnes, Style_Liste style = {});

    /// One value for each column. An optional Html that holds nothing gives a bare cell, without even a font.
    template <class... Values>
    void ligne(const Values&... values)
    {
        m_page.line("{}<tr>", Indent{m_style.retrait});
        std::size_t place = 0;
        (write(m_cells.at(place++), values), ...);
        if (m_style.lignesFermees)
            m_page.line("{}</tr>", Indent{m_style.retrait});
        m_page.Envoi();
    }

private:
    struct Cell {
        Html start;
        Html fontStart;
        Html fontEnd;
    };

    template <class Value>
    void write(const Cell& cell, const Value& value)
    {
        m_page.line("{}{}{}{}</td>", cell.start, cell.fontStart, value, cell.fontEnd);
    }

    void write(const Cell& cell, const std::optional<Html>& value);

    Page& m_page;
    Style_Liste m_style;
    std::vector<Cell> m_cells;
};

} // namespace mPublication
