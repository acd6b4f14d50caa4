#pragma once

#include <QString>

/// Starts hearing the texts that the forms give their controls as they are built: a Designer form passes each of its
/// captions through QCoreApplication::translate(), while what a window writes there later, such as a name from the
/// base, does not. To be called once the application exists, before any form is built.
void hearFormTexts();

/// Whether a form has given a control this text.
bool isFormText(const QString& text);
