#pragma once

#include "support/printers.h"

#include <QWidget>

#include <functional>

/// Works a window as a user does, through key and mouse events, finding its controls by object name.
/// Acting on a control that is hidden or disabled fails the test. What it types and chooses is data, whose words are
/// never judged.
class Driver {
public:
    /// Shows the window and gives it the keyboard.
    explicit Driver(QWidget& window);

    template <class Control = QWidget>
    Control& get(const QString& name) const
    {
        auto* control = m_window.findChild<Control*>(name);
        if (!control)
            throw std::logic_error("No such control: " + name.toStdString());
        return *control;
    }

    QWidget& window() const { return m_window; }

    /// Presses a button or a box, or triggers a menu entry.
    void click(const QString& name) const;
    void setChecked(const QString& name, bool checked) const;
    /// Enters a field and types over its text.
    void type(const QString& name, const QString& text) const;
    /// Types into whatever has the focus; a line feed is the Enter key and a tab the Tab key.
    void typeKeys(const QString& keys) const;
    void press(Qt::Key key) const;
    /// Picks the first entry that reads `text` in a drop-down list, or clicks it in a list.
    void choose(const QString& name, const QString& text) const;
    /// Ticks or unticks the first entry of a list that begins with `text`.
    void toggle(const QString& name, const QString& text) const;
    void clickCell(const QString& grid, int row, int column = 0) const;
    void doubleClickCell(const QString& grid, int row, int column = 0) const;

    /// What a label, field, button, frame or drop-down list reads.
    QString text(const QString& name) const;
    /// The entries of a list or drop-down list; the rows of a grid, with "|" between cells.
    QStringList entries(const QString& name) const;
    bool isChecked(const QString& name) const;
    bool isEnabled(const QString& name) const;
    bool isVisible(const QString& name) const;
    bool isRed(const QString& name) const;
    /// The name of the control that has the focus.
    QString focus() const;

    /// Runs `open`, which must show a modal window, and works that window with `work`. It is closed if still open.
    /// The words of the window must be French.
    static void inDialog(const std::function<void()>& open, const std::function<void(Driver&)>& work);
    /// The same for the window that a button or menu entry opens.
    void inDialog(const QString& name, const std::function<void(Driver&)>& work) const;

    /// Saves a picture of the window as `name`.png in the folder that CORBELUNE_PICTURES names, when it is set.
    void picture(const QString& name) const;

private:
    void activate() const;
    QWidget& usable(const QString& name) const;

    QWidget& m_window;
};
