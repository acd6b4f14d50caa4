#pragma once

#include "platform/entries.h"

#include <QTableView>

#include <optional>

struct GridColumn {
    QString title;
    int width = 12; ///< in characters; the last column takes what is left
    Qt::Alignment alignment = Qt::AlignLeft;

    friend bool operator==(const GridColumn&, const GridColumn&) = default;
};

/// A read-only table of rows, known by their keys, of which at most one is selected.
///
/// Its signals come once the click or key press is over, so that a handler may ask questions and refill the grid.
/// Changes made by code emit nothing.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

    /// The same columns again keep the widths that the user has given them.
    void setColumns(std::vector<GridColumn> columns);

    /// Replaces the rows; none is selected.
    void setRows(GridRows rows);
    const GridRows& rows() const;
    void setCell(int row, int column, const QString& text);
    /// Shows a cell as changed, on red, until the rows are replaced.
    void markCell(int row, int column);
    /// The background of the selected row, pale yellow by default.
    void setHighlight(const QColor& color);

    /// The selected row: its place, and its key.
    std::optional<int> selectedPlace() const;
    std::optional<int> key() const;

    /// Selects a row, or none, and brings it into view.
    void selectPlace(std::optional<int> place);
    /// The same for the first row with this key. Returns whether there is one.
    bool selectKey(std::optional<int> key);

signals:
    /// The user has moved the selection to another row.
    void keyChosen(int key);
    /// A double click on a cell, or Enter or Space on the current one.
    void cellActivated(int row, int column);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    class Model;

    void announceSelection();

    Model* m_model;
    std::optional<int> m_announcedPlace;
};
