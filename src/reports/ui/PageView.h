#pragma once

#include "reports/page.h"

#include <QWidget>

/// A page of a report at its true size. It is painted from its drawing operations, so it is sharp on any screen.
class PageView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setPage(reports::Page page);
    const reports::Page& page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    reports::Page m_page;
};
