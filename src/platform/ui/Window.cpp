#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

void prepareForm(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    for (QPushButton* button : form->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QString literalCaption(QString text)
{
    return text.replace("&", "&&");
}

void chainTabOrder(const QList<QWidget*>& order)
{
    for (qsizetype place = 1; place < order.size(); ++place)
        QWidget::setTabOrder(order[place - 1], order[place]);
}

QList<QWidget*> readingOrder(const QLayout& layout, const QMetaObject& kind)
{
    QList<QLayoutItem*> items;
    if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                QLayoutItem* item = grid->itemAtPosition(row, column);
                if (item && !items.contains(item))
                    items += item; // once, however many cells it spans
            }
        }
    } else {
        for (int index = 0; index < layout.count(); ++index)
            items += layout.itemAt(index);
    }
    QList<QWidget*> controls;
    for (QLayoutItem* item : items) {
        if (const QLayout* inner = item->layout())
            controls += readingOrder(*inner, kind);
        else if (QWidget* control = item->widget(); control && kind.cast(control))
            controls += control;
    }
    return controls;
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
