#pragma once

#include "platform/ui/Window.h"

class TextField;

/// The keypad: it types digits at the end of the field last clicked with the mouse.
class Pave : public Panel {
    Q_OBJECT

public:
    Pave(User& user, QWidget* parent);

    /// Lets a click make this field the target.
    void serve(TextField* field);

    /// Its keys in the order of reading, from 7 8 9 down to 0 and the one that erases.
    QList<QWidget*> keys() const;

    /// The object name of the target; empty for none.
    QString target() const { return Pave_Champ; }
    void setTarget(const QString& name) { Pave_Champ = name; }

private:
    void press(int key);

    QString Pave_Champ;
};
