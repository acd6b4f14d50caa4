/*
 * Connects the change signals of form controls to mark(), which reddens the caption, remembers it
 * in a set and emits changed(). clear() empties that set and restores the colours. Code that loads
 * values into the controls has to go through showUnmarked(), or the loading itself would count as
 * a change.
 */
#include "platform/ui/ChangeMarks.h"

#include "platform/ui/Lists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

void setTextColor(QWidget* widget, std::optional<QColor> color)
{
    // The disabled colours are left alone, so a disabled label stays grey even when marked.
    // Without a colour, the application's palette gives the usual one.
    const auto paint = [](QWidget* target, std::optional<QColor> wanted) {
        QPalette colours = target->palette();
        for (const auto role : {QPalette::WindowText, QPalette::Text}) {
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                colours.setColor(group, role, wanted.value_or(QApplication::palette().color(group, role)));
        }
        target->setPalette(colours);
    };
    // The controls inside a frame would inherit its colour.
    if (widget->inherits("QGroupBox")) {
        // They get the usual colour as their own before the frame is painted. A child that already
        // has its own palette is skipped, so a label marked red inside the frame stays red.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_SetPalette))
                paint(child, std::nullopt);
        }
    }
    paint(widget, color);
}

void ChangeMarks::watch(QObject* control, QWidget* caption)
{
    // A control that is no widget and comes without a caption gives null here: mark() then only
    // emits changed().
    const auto onChange = [this, marked = caption ? caption : qobject_cast<QWidget*>(control)] { mark(marked); };
    if (auto* line = qobject_cast<QLineEdit*>(control))
        connect(line, &QLineEdit::textChanged, this, onChange);
    else if (auto* note = qobject_cast<QPlainTextEdit*>(control))
        connect(note, &QPlainTextEdit::textChanged, this, onChange);
    else if (auto* choices = qobject_cast<QComboBox*>(control))
        connect(choices, &QComboBox::currentIndexChanged, this, onChange);
    else if (auto* box = qobject_cast<QAbstractButton*>(control))
        connect(box, &QAbstractButton::toggled, this, onChange);
    else if (auto* group = qobject_cast<RadioGroup*>(control))
        connect(group, &RadioGroup::chosen, this, onChange);
    else if (auto* list = qobject_cast<KeyedList*>(control))
        connect(list, &KeyedList::ticksChanged, this, onChange);
}

void ChangeMarks::watchBuddies(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy())
            watch(label->buddy(), label);
    }
}

void ChangeMarks::mark(QWidget* caption)
{
    if (m_showing)
        return;
    if (caption && !m_marked.contains(caption)) {
        m_marked.insert(caption);
        setTextColor(caption, Qt::red);
    }
    emit changed();
}

void ChangeMarks::showUnmarked(const std::function<void()>& display)
{
    // The flag is still up while clear() runs, and its previous value comes back even if display()
    // throws.
    const QScopedValueRollback showing(m_showing, true);
    display();
    clear();
}

void ChangeMarks::clear()
{
    for (QWidget* caption : std::exchange(m_marked, {}))
        setTextColor(caption, std::nullopt);
}
