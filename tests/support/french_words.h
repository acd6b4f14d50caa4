#pragma once

#include <QStringList>

class QWidget;
class Session;

/// The words of a text that are neither French, by the dictionary of hunspell-fr, nor the program's own, which
/// support/own_words.txt lists, nor data. A capital may lack its accent, as in "Ecart". A word unknown as a whole is
/// judged by its parts: what follows an elided article or pronoun, as in "jusqu'aujourd'hui", and each part of a
/// hyphenated word, as in "d'Égliseneuve-près-Billom". Left out are the texts in double quotes, which are names, values
/// or captions given as they stand, and paths, addresses, file names, numbers and codes.
QStringList foreignWords(const QString& text);

/// Fails the test when the text holds a word that is not French, naming `where` and the words.
void expectFrench(const QString& text, const QString& where);

/// The same for every text that the window gives to read as its own: its title, and of each of its controls and
/// entries, shown or not, the caption, the title, the names of tabs, the titles of columns, the placeholder and the
/// tooltip. What fields and lists hold, which comes from the base or from the user, is left out.
void expectFrenchCaptions(const QWidget& window);

/// What a test types or gives to a prompt is data, not the program's work: its words are never judged, wherever they
/// show, until the test ends. Driver, ScriptedUser and the report tests tell of what they give.
void markAsData(const QString& text);

/// While it lives, what the base that the session has open holds is data too, whatever put it there.
class DataOfSession {
public:
    explicit DataOfSession(const Session& session);
    ~DataOfSession();
    DataOfSession(const DataOfSession&) = delete;
    DataOfSession& operator=(const DataOfSession&) = delete;

private:
    const Session& m_session;
};
