/*
 * Lays out ten digits and an erase key, and sends each press to a field of the same window. The
 * target is kept as an object name, set by a click in a served field and looked up again at each
 * press.
 */
#include "entry/ui/Pave.h"

#include "platform/text.h"
#include "platform/ui/Fields.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

// The number after the digits, so that one loop makes all the keys and a digit's key is its own
// value.
constexpr int Erase = 10;

} // namespace

Pave::Pave(User& user, QWidget* parent)
    : Panel(user, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(2);
    // Key 7 gives row 2 - 6 / 3 = 0 and column 6 % 3 = 0; key 5 gives row 1, column 1. Zero and
    // the erase key share row 3, the latter two columns wide.
    for (int key = 0; key <= Erase; ++key) {
        auto* button = new QToolButton(this);
        button->setObjectName(compose("bChiffre_%1", key));
        button->setText(key == Erase ? "<-- Effacer" : toText(key));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        onClick(button, [this, key] { press(key); });

        // Laid out as on a keyboard: 7 8 9 at the top.
        if (key == 0 || key == Erase)
            grid->addWidget(button, 3, key == 0 ? 0 : 1, 1, key == 0 ? 1 : 2);
        else
            grid->addWidget(button, 2 - (key - 1) / 3, (key - 1) % 3);
    }
    for (int column = 0; column < 3; ++column)
        grid->setColumnMinimumWidth(column, fontMetrics().horizontalAdvance(u'0') * 7);
}

QList<QWidget*> Pave::keys() const
{
    return readingOrder(*layout());
}

void Pave::serve(TextField* field)
{
    on(field, &TextField::pressed, [this, field] { Pave_Champ = field->objectName(); });
}

// Each key leaves the field, so pressing 1 then 2 applies first 1 and then 12. Erasing in an empty
// field does nothing at all.
void Pave::press(int key)
{
    // Nothing is typed where it could not be seen.
    auto* field = Pave_Champ.isEmpty() ? nullptr : window()->findChild<TextField*>(Pave_Champ);
    if (!field || field->isHidden())
        user().warn("Veuillez au préalable sélectionner un champ de saisie.");
    else if (key != Erase)
        field->typeAndLeave(field->text() + toText(key));
    else if (!field->text().isEmpty())
        field->typeAndLeave(field->text().chopped(1));
}
