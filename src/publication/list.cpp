/*
 * Writes the heading row of a table and prepares, for each column, the opening and closing markup
 * of its data cells. That markup is built once here, and ligne() then only places the values
 * between its parts.
 */
#include "publication/list.h"

namespace mPublication {

Liste::Liste(Page& page, std::span<const Colonne> colonnes, Style_Liste style)
    : m_page(page)
    , m_style(style)
{
    page.line("                <tr>");
    for (const Colonne& colonne : colonnes) {
        page.line("                  <td {}><font {}>{}</font></td>", Html(colonne.attributs, "#808080"),
                  colonne.policeTitre, style.titresGras ? Html("<b>{}</b>", colonne.titre) : Html("{}", colonne.titre));

        Cell& cell = m_cells.emplace_back();
        // Cells stand two blanks further in than their row: 18 with the default indent of 16.
        cell.start.add("{}<td {}>", Indent{style.retrait + 2},
                       Html(colonne.attributsDonnees.value_or(colonne.attributs), "#FFFFFF"));
        // Without a font both parts stay empty, and the value is written straight into the cell.
        if (!colonne.police.text().empty()) {
            cell.fontStart.add("<font {}>", colonne.police);
            cell.fontEnd.add("</font>");
        }
    }
    page.line("                </tr>");
}

void Liste::write(const Cell& cell, const std::optional<Html>& value)
{
    if (value)
        write(cell, *value);
    else
        m_page.line("{}</td>", cell.start);
}

} // namespace mPublication
