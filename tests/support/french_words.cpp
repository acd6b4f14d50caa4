#include "support/french_words.h"

#include "platform/text.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <hunspell.hxx>

namespace {

/// The word, then the same with accents on its capitals, which French may leave out: "Ecart", "ETATS".
QStringList spellings(const QString& word)
{
    static const std::map<char16_t, QStringView> accented{{u'A', u"ÀÂ"}, {u'C', u"Ç"}, {u'E', u"ÉÈÊË"},
                                                          {u'I', u"ÎÏ"}, {u'O', u"Ô"}, {u'U', u"ÙÛÜ"}};
    constexpr qsizetype Most = 4096;
    QStringList spellings{word};
    for (qsizetype at = 0; at < word.size() && spellings.size() < Most; ++at) {
        const auto letters = accented.find(word[at].unicode());
        if (letters == accented.end())
            continue;
        const qsizetype plain = spellings.size();
        for (qsizetype index = 0; index < plain; ++index) {
            for (const QChar letter : letters->second) {
                QString other = spellings[index];
                other[at] = letter;
                spellings += other;
            }
        }
    }
    return spellings;
}

/// The French dictionary, to which the program's own words are added. Their list is built into the test program, which
/// reads it wherever it runs and whatever rights a test takes from it.
class Dictionary {
public:
    Dictionary()
        : m_hunspell(CORBELUNE_FRENCH_DICTIONARY ".aff", CORBELUNE_FRENCH_DICTIONARY ".dic")
    {
        QFile list(":/own_words.txt");
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::logic_error("The list of the program's own words is not built into the tests");
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            if (!line.startsWith('#')) {
                for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
                    m_hunspell.add(word.toStdString());
            }
        }
    }

    bool knows(const QString& word)
    {
        const QMutexLocker lock(&m_mutex);
        const auto spelt = [&](const QString& spelling) { return m_hunspell.spell(spelling.toStdString()); };
        return spelt(word) || std::ranges::any_of(spellings(word).mid(1), spelt);
    }

private:
    QMutex m_mutex;
    Hunspell m_hunspell;
};

/// The words of a text, with the letters that Alt gives: "Refres&h" reads "Refresh".
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression quoted("\"[^\"]*\"");
    static const QRegularExpression blanks("\\s+");
    static const QRegularExpression noWords(R"([\d/\\@_]|\.\w|\w:\w)"); // a path, an address, a file, a number, a code
    static const QRegularExpression word(R"([\p{L}\p{M}]+(?:['’-][\p{L}\p{M}]+)*)");
    QStringList words;
    for (QString chunk : QString(text).remove(quoted).split(blanks, Qt::SkipEmptyParts)) {
        if (chunk.contains(noWords))
            continue;
        for (const auto& match : word.globalMatch(chunk.remove('&'))) {
            if (match.capturedLength() > 1)
                words += match.captured();
        }
    }
    return words;
}

/// How a control is known in a failure.
QString nameOf(const QObject& control)
{
    return control.objectName().isEmpty() ? control.metaObject()->className() : control.objectName();
}

/// The texts that a control gives to read as its own, each with what it is.
std::vector<std::pair<QString, QString>> captionsOf(const QWidget& control)
{
    std::vector<std::pair<QString, QString>> captions{
        {"tooltip", control.toolTip()}, {"status tip", control.statusTip()}, {"what's this", control.whatsThis()}};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        captions.emplace_back("caption", button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        captions.emplace_back("caption",
                              rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        captions.emplace_back("title", box->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        captions.emplace_back("placeholder", field->placeholderText());
    if (const auto* field = qobject_cast<const QPlainTextEdit*>(&control))
        captions.emplace_back("placeholder", field->placeholderText());
    if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            captions.emplace_back(compose("tab %1", tab), tabs->tabText(tab));
            captions.emplace_back(compose("tooltip of tab %1", tab), tabs->tabToolTip(tab));
        }
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control); view && view->model()) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            captions.emplace_back(compose("title of column %1", column),
                                  view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    return captions;
}

} // namespace

QStringList foreignWords(const QString& text)
{
    static Dictionary dictionary;
    QStringList foreign;
    for (const QString& word : wordsOf(text)) {
        if (!dictionary.knows(word))
            foreign += word;
    }
    return foreign;
}

namespace {

void fail(const QString& text, const QStringList& foreign, const QString& where)
{
    // Of a long text, the lines that hold them.
    QStringList lines = text.split('\n');
    if (lines.size() > 1)
        lines.removeIf([&](const QString& line) { return foreignWords(line).isEmpty(); });
    ADD_FAILURE()
        << where << ": \"" << foreign.join("\", \"") << "\" not French, in \"" << lines.join("\n...\n")
        << "\".\nA word of the program's own, a name or an abbreviation goes into tests/support/own_words.txt.";
}

} // namespace

void expectFrench(const QString& text, const QString& where)
{
    if (const QStringList foreign = foreignWords(text); !foreign.isEmpty())
        fail(text, foreign, where);
}

void expectFrenchCaptions(const QWidget& window)
{
    const QString name = nameOf(window);
    const auto expectAll = [&](const QObject& control, const std::vector<std::pair<QString, QString>>& captions) {
        const QString where = &control == &window ? name : compose("%1 %2", name, nameOf(control));
        QSet<QStringList> told; // once for each control, though its tooltip may repeat its caption
        for (const auto& [what, caption] : captions) {
            const QStringList foreign = foreignWords(caption);
            if (!foreign.isEmpty() && !told.contains(foreign))
                fail(caption, foreign, compose("%1 %2", where, what).trimmed());
            told += foreign;
        }
    };
    expectAll(window, {{"title", window.windowTitle()}});
    QList<const QWidget*> controls{&window};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window)
            controls += control;
    }
    for (const QWidget* control : controls)
        expectAll(*control, captionsOf(*control));
    // The entries of its menus and the titles of their submenus, but not the title of a menu that a button pops up,
    // which is never shown.
    QSet<const QAction*> entries;
    for (const QWidget* holder : window.findChildren<QWidget*>()) {
        if (!qobject_cast<const QMenu*>(holder) && !qobject_cast<const QMenuBar*>(holder))
            continue;
        for (const QAction* entry : holder->actions()) {
            if (!entries.contains(entry))
                expectAll(*entry,
                          {{"", entry->text()}, {"tooltip", entry->toolTip()}, {"status tip", entry->statusTip()}});
            entries += entry;
        }
    }
}
