#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

/// A one-line field. Its whole text is selected on entry, by mouse too, and it never cuts what it is given.
///
/// Entering and leaving are moves of the focus within the window: a message box, a popup or a switch to another
/// window is neither.
class TextField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int digits READ digits WRITE setDigits)

public:
    explicit TextField(QWidget* parent = nullptr);

    /// Shows a value from its start. Like typing, it emits textChanged() when the text differs.
    void setText(const QString& text);

    /// Writes a value as if the user had typed it and then left the field.
    void typeAndLeave(const QString& text);

    /// Sizes the field for so many digits, instead of letting it stretch.
    void setDigits(int digits);
    int digits() const { return m_digits; }

    /// Makes this field an exception: entering it selects nothing.
    void keepUnselectedOnEntry() { m_selectsOnEntry = false; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void left();
    /// A mouse button has been pressed in the field.
    void pressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_digits = 0;
    bool m_selectsOnEntry = true;
    bool m_enteredByMouse = false;
};

/// A field of several lines, for notes and links. Tab leaves it, and its text is selected on entry by the keyboard.
class NoteField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NoteField(QWidget* parent = nullptr);

    /// The text as typed, non-breaking spaces included, with line feeds between its lines.
    QString text() const;
    /// Emits textChanged() when the text differs.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// Makes Enter act as Tab in the fields, lists of choices and boxes of a form, whenever `option` is on. The option
/// is read at each key press, and must outlive the form.
void Touche_Entree(QWidget* form, const bool& option, const QList<QWidget*>& except = {});
