#pragma once

#include <QStringList>

class QWidget;

/// The words of a text that are neither French, by the dictionary of hunspell-fr, nor the program's own, which
/// support/own_words.txt lists. A capital may lack its accent, as in "Ecart". Left out are the texts in double quotes,
/// which are names, values or captions given as they stand, and paths, addresses, file names, numbers and codes.
QStringList foreignWords(const QString& text);

/// Fails the test when the text holds a word that is not French, naming `where` and the words.
void expectFrench(const QString& text, const QString& where);

/// The same for every text that the window gives to read as its own: its title, and of each of its controls and
/// entries, shown or not, the caption, the title, the names of tabs, the titles of columns, the placeholder and the
/// tooltip. What fields and lists hold, which comes from the base or from the user, is left out.
void expectFrenchCaptions(const QWidget& window);
