#pragma once

#include <QColor>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class QWidget;

/// Colours the text of a label, a box, a read-only field or the title of a frame; no colour restores the usual one.
void setTextColor(QWidget* widget, std::optional<QColor> color);

/// Turns the caption of a field red when its value changes, whether the user or the code changed it.
class ChangeMarks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Watches a text field, a list of choices, a box, a RadioGroup or the ticks of a KeyedList.
    /// Without a caption, the control is its own.
    void watch(QObject* control, QWidget* caption = nullptr);

    /// Watches every control of a form that is the buddy of a label, with that label as its caption.
    void watchBuddies(QWidget* form);

    /// Marks a caption as a change of its field would.
    void mark(QWidget* caption);

    /// Gives every marked caption its usual colour again.
    void clear();

    /// Runs the code that shows a record: nothing is marked meanwhile, and no mark is left afterwards.
    void showUnmarked(const std::function<void()>& display);

signals:
    void changed();

private:
    QSet<QWidget*> m_marked;
    bool m_showing = false;
};
