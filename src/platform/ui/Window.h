#pragma once

#include "platform/guard.h"
#include "platform/user.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>

/// Gives a freshly built form the habits of all our windows: its labels show plain text, and no button answers to
/// Enter unless it has the focus.
void prepareForm(QWidget* form);

/// A text shown as it stands in a caption that marks a letter with "&": that of a button, a box, a group, a tab, a
/// menu entry or a label with a buddy. For a name from the base or a path, whose "&" is only text.
QString literalCaption(QString text);

/// Sets the order of the Tab key: each control follows the one before it.
void chainTabOrder(const QList<QWidget*>& order);

/// The controls of a layout in the order of reading, those of the layouts within it in their place: a grid row by row
/// from the top, each row from the left, a row or a column in its order. Only those of `kind`, when it is given.
QList<QWidget*> readingOrder(const QLayout& layout, const QMetaObject& kind = QWidget::staticMetaObject);

/// Keeps the rest of a form still while these controls come and go.
void keepPlaceWhenHidden(const QList<QWidget*>& controls);

/// Shows a refusal and gives the focus to its field, which is looked for in `form`.
void showRefusal(User& user, QWidget* form, const Refusal& refusal);

/// Presses the push button that has the focus when the key is Enter. Returns whether it did.
bool pressFocusedButton(QWidget* form, const QKeyEvent* event);

/// The base of every window and tab. Its handlers are connected through on() and onClick(), which run them under
/// the guard, so that a failure is reported and never crosses the event loop.
template <class Widget>
class Window : public Widget {
protected:
    Window(User& user, QWidget* parent)
        : Widget(parent)
        , m_user(user)
    {
    }

    User& user() const { return m_user; }

    /// Builds a Designer form in this window.
    template <class Form>
    void setUpForm(Form& form)
    {
        form.setupUi(this);
        prepareForm(this);
    }

    /// The handler takes all the arguments of the signal, or none.
    template <class Sender, class Signal, class Handler>
    void on(const Sender* sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, this, guardedSlot(signal, std::move(handler)));
    }

    void onClick(const QAbstractButton* button, std::function<void()> handler)
    {
        on(button, &QAbstractButton::clicked, std::move(handler));
    }

    void onClick(const QAction* action, std::function<void()> handler)
    {
        on(action, &QAction::triggered, std::move(handler));
    }

    /// Shows the refusal of a check, if there is one. Returns whether there was.
    bool refused(const Verdict& verdict)
    {
        if (verdict)
            showRefusal(m_user, this, *verdict);
        return verdict.has_value();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!pressFocusedButton(this, event))
            Widget::keyPressEvent(event);
    }

private:
    template <class Owner, class... Arguments, class Handler>
    auto guardedSlot(void (Owner::*)(Arguments...), Handler handler)
    {
        if constexpr (std::invocable<Handler>)
            return [this, handler] { guarded(m_user, handler); };
        else
            return [this, handler](Arguments... arguments) { guarded(m_user, [&] { handler(arguments...); }); };
    }

    User& m_user;
};

using Panel = Window<QWidget>;
using Dialog = Window<QDialog>;
