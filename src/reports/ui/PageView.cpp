/*
 * Holds one page of a report, fixes the widget's size from the page's millimetres and the screen's
 * logical resolution, and paints the page again whenever Qt asks.
 */
#include "reports/ui/PageView.h"

#include <QPainter>

void PageView::setPage(reports::Page page)
{
    m_page = std::move(page);
    // At 96 dots per inch a width of 210 mm gives 793.7, rounded to 794 pixels.
    setFixedSize(qRound(m_page.format.Largeur_Page * logicalDpiX() / reports::Mm_Par_Pouce),
                 qRound(m_page.format.Hauteur_Page * logicalDpiY() / reports::Mm_Par_Pouce));
    update();
}

void PageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    reports::Page_Dessin(painter, m_page);
}
