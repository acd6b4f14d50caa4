#pragma once

#include <QLabel>

/// A label of one line for a text of any length, such as a name or an address, in a place that does not grow with
/// it. A text too long for its place ends with "…" and is shown whole in the tooltip, instead of being cut through a
/// letter; when the text fits, the label's own tooltip, if any, is shown. The label may shrink to a few letters, so
/// that a long text never widens its window.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    /// Whether the text is too long for the label's place.
    bool isCut() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where the text is drawn, as QLabel draws it.
    QRect textArea() const;
};
