#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>

void prepareForm(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    for (QPushButton* button : form->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

void keepPlaceWhenHidden(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
}

void showRefusal(User& user, QWidget* form, const Refusal& refusal)
{
    if (!refusal.text.isEmpty())
        user.warn(refusal.text, refusal.title);
    if (QWidget* field = refusal.field.isEmpty() ? nullptr : form->findChild<QWidget*>(refusal.field))
        field->setFocus(Qt::OtherFocusReason);
}

bool pressFocusedButton(QWidget* form, const QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(form->focusWidget());
    if (!button || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    if (!event->isAutoRepeat())
        button->click();
    return true;
}
