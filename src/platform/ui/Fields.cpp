/*
 * Gives text fields and notes a common behaviour on entry and exit: the content is selected on
 * entry, and left() is emitted when the focus moves elsewhere in the window. Both rely on
 * movesWithinWindow() to ignore focus changes caused by menus, popups or a switch of window.
 * Touche_Entree() adds an event filter that makes Enter act as Tab on the input controls of a
 * form.
 */
#include "platform/ui/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

// Going to another program and back gives false both ways, so the selection is kept and left() is
// not emitted; a Tab or a click on another field gives true.
bool movesWithinWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::MenuBarFocusReason;
}

template <class Field>
void Texte_Selection(Field* field)
{
    if (!field->isReadOnly())
        field->selectAll();
}

class EnterAsTab : public QObject {
public:
    // The option is kept by reference and read at each key press, so a change applies at once, and
    // the variable must outlive the form.
    EnterAsTab(QWidget* form, const bool& option)
        : QObject(form)
        , m_option(option)
    {
    }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_option)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The Tab passes through this same filter, which lets it by. Returning true then swallows
        // the Enter, which would otherwise reach the dialog's default button.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &tab);
        return true;
    }

private:
    const bool& m_option;
};

} // namespace

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit would otherwise cut a text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextField::setText(const QString& text)
{
    QLineEdit::setText(text);
    // Shows the start of a text too long for the field. This also drops the selection, hence the
    // new one below.
    setCursorPosition(0);
    if (hasFocus() && m_selectsOnEntry)
        Texte_Selection(this);
}

void TextField::typeAndLeave(const QString& text)
{
    setText(text);
    emit left();
}

void TextField::setDigits(int digits)
{
    m_digits = digits;
    setSizePolicy(digits > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateGeometry();
}

QSize TextField::sizeHint() const
{
    const QSize usual = QLineEdit::sizeHint();
    // Two digits of room are added for the frame: 5 digits of 8 pixels give 7 * 8 = 56.
    return m_digits > 0 ? QSize(fontMetrics().horizontalAdvance(u'0') * (m_digits + 2), usual.height()) : usual;
}

QSize TextField::minimumSizeHint() const
{
    return m_digits > 0 ? sizeHint() : QLineEdit::minimumSizeHint();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!movesWithinWindow(event))
        return;
    // QLineEdit selects everything by itself on a Tab, so a field that does not want this has to
    // deselect.
    if (m_selectsOnEntry)
        Texte_Selection(this);
    else
        deselect();
    // The press that gave the focus arrives after this event and would undo the selection;
    // mousePressEvent() then selects again, for that first press only.
    m_enteredByMouse = m_selectsOnEntry && event->reason() == Qt::MouseFocusReason;
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_enteredByMouse = false;
    if (movesWithinWindow(event))
        emit left();
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (std::exchange(m_enteredByMouse, false))
        Texte_Selection(this);
    emit pressed();
}

NoteField::NoteField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Tab has to leave the note instead of being typed into it, also when it comes from
    // EnterAsTab.
    setTabChangesFocus(true);
}

QString NoteField::text() const
{
    // Unlike toPlainText(), the raw text keeps non-breaking spaces, but its line ends are Unicode
    // separators.
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void NoteField::setText(const QString& text)
{
    // Setting the same text again would lose the cursor and the undo history, and signal a change.
    if (text != this->text())
        setPlainText(text);
}

QSize NoteField::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().lineSpacing() * 3 + 12};
}

QSize NoteField::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 12, fontMetrics().lineSpacing() * 2 + 12};
}

void NoteField::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // A click keeps the cursor where it was placed in the note.
    if (movesWithinWindow(event) && event->reason() != Qt::MouseFocusReason)
        Texte_Selection(this);
}

void NoteField::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (movesWithinWindow(event))
        emit left();
}

void Touche_Entree(QWidget* form, const bool& option, const QList<QWidget*>& except)
{
    auto* filter = new EnterAsTab(form, option);
    // Only controls that exist at this moment are covered, at any depth; buttons outside these
    // types keep their own Enter.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const bool takesInput = qobject_cast<TextField*>(control) || qobject_cast<NoteField*>(control)
            || qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)
            || qobject_cast<QRadioButton*>(control);
        if (takesInput && !except.contains(control))
            control->installEventFilter(filter);
    }
}
