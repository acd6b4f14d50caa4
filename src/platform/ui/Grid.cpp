#include "platform/ui/Grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <set>

namespace {

/// Painted by hand, since most styles ignore the colours of a header.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setStretchLastSection(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& area, int section) const override
    {
        constexpr int Margin = 4;
        painter->fillRect(area, QColor(0, 255, 255));
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(area.topRight(), area.bottomRight());
        painter->drawLine(area.bottomLeft(), area.bottomRight());
        painter->setPen(QColor(0, 0, 255));
        painter->drawText(area.adjusted(Margin, 0, -Margin, 0),
                          model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                          model()->headerData(section, Qt::Horizontal).toString());
    }
};

/// Keeps the colours of a marked cell, which the selection would cover.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(option, cell);
        if (option->backgroundBrush.style() != Qt::NoBrush) {
            option->state &= ~QStyle::State_Selected;
            option->palette.setColor(QPalette::Text, Qt::white);
        }
    }
};

} // namespace

class Grid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(columns.size()); }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role == Qt::DisplayRole)
            return rows[cell.row()].cells.value(cell.column());
        if (role == Qt::BackgroundRole && marked.contains({cell.row(), cell.column()}))
            return QColor(Qt::red);
        return role == Qt::TextAlignmentRole ? headerData(cell.column(), Qt::Horizontal, role) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section >= int(columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return columns[section].title;
        return role == Qt::TextAlignmentRole ? QVariant(int(columns[section].alignment | Qt::AlignVCenter))
                                             : QVariant();
    }

    template <class Content>
    void replace(Content& held, Content content)
    {
        beginResetModel();
        held = std::move(content);
        marked.clear();
        endResetModel();
    }

    std::vector<GridColumn> columns;
    GridRows rows;
    std::set<std::pair<int, int>> marked; // row and column
};

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , m_model(new Model(this))
{
    setHorizontalHeader(new GridHeader(this));
    setItemDelegate(new GridDelegate(this));
    QTableView::setModel(m_model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    setHighlight(QColor(255, 255, 204));
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, QColor(255, 0, 0));
    setPalette(colours);
}

void Grid::setHighlight(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, color);
    setPalette(colours);
}

void Grid::setColumns(std::vector<GridColumn> columns)
{
    if (columns == m_model->columns)
        return;
    m_model->replace(m_model->columns, std::move(columns));
    m_announcedPlace.reset();
    for (int place = 0; const GridColumn& column : m_model->columns) {
        const int wanted = fontMetrics().horizontalAdvance(u'0') * column.width;
        setColumnWidth(place++, std::max(wanted, fontMetrics().horizontalAdvance(column.title)) + 12);
    }
}

void Grid::setRows(GridRows rows)
{
    m_model->replace(m_model->rows, std::move(rows));
    m_announcedPlace.reset();
}

const GridRows& Grid::rows() const
{
    return m_model->rows;
}

void Grid::setCell(int row, int column, const QString& text)
{
    m_model->rows.at(row).cells[column] = text;
    const QModelIndex cell = m_model->index(row, column);
    emit m_model->dataChanged(cell, cell);
}

void Grid::markCell(int row, int column)
{
    m_model->marked.insert({row, column});
    update(m_model->index(row, column));
}

std::optional<int> Grid::selectedPlace() const
{
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? std::nullopt : std::optional(selection.front().top());
}

std::optional<int> Grid::key() const
{
    const auto place = selectedPlace();
    return place ? std::optional(rows()[*place].key) : std::nullopt;
}

void Grid::selectPlace(std::optional<int> place)
{
    const QModelIndex cell = place ? m_model->index(*place, std::max(currentIndex().column(), 0)) : QModelIndex();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (cell.isValid())
        scrollTo(cell);
    m_announcedPlace = selectedPlace();
}

bool Grid::selectKey(std::optional<int> key)
{
    const auto found = std::ranges::find_if(rows(), [&](const GridRow& row) { return row.key == key; });
    selectPlace(found == rows().end() ? std::nullopt : std::optional(int(found - rows().begin())));
    return found != rows().end();
}

void Grid::announceSelection()
{
    const auto place = selectedPlace();
    if (place && place != std::exchange(m_announcedPlace, place))
        emit keyChosen(rows()[*place].key);
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    announceSelection();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (const QModelIndex cell = indexAt(event->pos()); cell.isValid() && event->button() == Qt::LeftButton)
        emit cellActivated(cell.row(), cell.column());
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const bool activates =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (activates && selectedPlace()) {
        emit cellActivated(currentIndex().row(), currentIndex().column());
        return;
    }
    // With nothing selected, an arrow takes the row of the cursor: Qt would skip it, or do nothing when it is alone.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && !selectedPlace() && !rows().empty())
        selectRow(std::max(currentIndex().row(), 0));
    else
        QTableView::keyPressEvent(event);
    announceSelection();
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent* /*event*/) const
{
    // Neither Ctrl nor a click below the last row leaves the grid without its selected row.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}
