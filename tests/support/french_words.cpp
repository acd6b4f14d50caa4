#include "support/french_words.h"

#include "engine/selection.h"
#include "platform/text.h"
#include "schema/session.h"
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
        const auto spelt = [&](const QString& spelling) { return m_hunspell.spell(spelling.toStdString()); };
        return spelt(word) || std::ranges::any_of(spellings(word).mid(1), spelt);
    }

private:
    Hunspell m_hunspell;
};

/// What a word unknown as a whole is made of: what follows an elided article or pronoun, or else the parts between its
/// hyphens. Nothing for a plain word.
QStringList partsOf(const QString& word)
{
    static const QRegularExpression elided("^(?:[cdjlmnst]|qu|jusqu|lorsqu|puisqu|quoiqu)'(.+)$",
                                           QRegularExpression::CaseInsensitiveOption);
    if (const auto match = elided.match(word); match.hasMatch())
        return {match.captured(1)};
    return word.contains('-') ? word.split('-') : QStringList();
}

/// Whether a word is known, or else each of its parts. A letter alone is no word.
bool known(const QString& word, const std::function<bool(const QString&)>& knows)
{
    if (word.size() < 2 || knows(word))
        return true;
    const QStringList parts = partsOf(word);
    return !parts.isEmpty() && std::ranges::all_of(parts, [&](const QString& part) { return known(part, knows); });
}

/// A word, with its apostrophes and hyphens. ’ reads '.
struct Word {
    QString letters;
    bool cut = false; ///< the text cuts it short, as it does a long value: "Chargn..."
};

QList<Word> lettersOf(const QString& text)
{
    static const QRegularExpression pattern(R"([\p{L}\p{M}]+(?:['-][\p{L}\p{M}]+)*)");
    const QString read = QString(text).replace(u'’', u'\'');
    QList<Word> words;
    for (const auto& match : pattern.globalMatch(read)) {
        const QStringView after = QStringView(read).mid(match.capturedEnd());
        words.push_back({match.captured(), after.startsWith(u"..") || after.startsWith(u'…')});
    }
    return words;
}

/// The words of a text, with the letters that Alt gives: "Refres&h" reads "Refresh".
QList<Word> wordsOf(const QString& text)
{
    static const QRegularExpression quoted("\"[^\"]*\"");
    static const QRegularExpression blanks("\\s+");
    static const QRegularExpression noWords(R"([\d/\\@_]|\.\w|\w:\w)"); // a path, an address, a file, a number, a code
    QList<Word> words;
    for (QString chunk : QString(text).remove(quoted).split(blanks, Qt::SkipEmptyParts)) {
        if (!chunk.contains(noWords))
            words += lettersOf(chunk.remove('&'));
    }
    return words;
}

/// A word as the data knows it, whatever its case and accents.
QString plain(const QString& word)
{
    QString letters = word.normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar letter) { return letter.category() == QChar::Mark_NonSpacing; });
    return letters.toLower();
}

/// The words of the data that the test at hand has shown: what it gave, and what the bases of the watched sessions held
/// when they were last read. Each is kept with its parts, plain.
class Data {
public:
    /// Forgets what an earlier test gave.
    void startTest()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        if (std::exchange(m_test, test) != test)
            m_words.clear();
    }

    void add(const QString& text)
    {
        for (const Word& word : lettersOf(text))
            addWord(word.letters);
    }

    bool knows(const QString& word) const { return m_words.contains(plain(word)); }

    bool begins(const QString& word) const
    {
        const QString start = plain(word);
        const auto next = m_words.lower_bound(start);
        return next != m_words.end() && next->startsWith(start);
    }

    /// Reads what the bases hold now.
    void readBases()
    {
        for (const Session* session : sessions) {
            if (!session->isOpen())
                continue;
            engine::Database& database = session->base().database();
            try {
                for (const QString& table : database.tableNames()) {
                    for (const engine::Record& row : engine::Selection(database, table).records()) {
                        for (const engine::Value& value : row) {
                            if (const QString* text = value.text())
                                add(*text);
                        }
                    }
                }
            } catch (const Error& error) {
                ADD_FAILURE() << "The base could not be read for the words of its rows: " << error.text();
            }
        }
    }

    std::vector<const Session*> sessions;

private:
    void addWord(const QString& word)
    {
        m_words.insert(plain(word));
        for (const QString& part : partsOf(word))
            addWord(part);
    }

    const testing::TestInfo* m_test = nullptr;
    std::set<QString> m_words; ///< in order, for the words that a cut word may begin
};

/// The dictionary, read at its first use, and the data of the test at hand.
struct Judge {
    std::optional<Dictionary> dictionary;
    Data data;
};

/// Runs `work` on the judge, which tests may reach from several threads.
void withJudge(const std::function<void(Judge&)>& work)
{
    static QMutex mutex;
    static Judge judge;
    const QMutexLocker lock(&mutex);
    judge.data.startTest();
    work(judge);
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
    QStringList letters;
    withJudge([&](Judge& judge) {
        if (!judge.dictionary)
            judge.dictionary.emplace();
        const auto foreignAmong = [&](QList<Word> words) {
            words.removeIf([&](const Word& word) {
                return known(
                           word.letters,
                           [&](const QString& part) { return judge.dictionary->knows(part) || judge.data.knows(part); })
                    || (word.cut && judge.data.begins(word.letters));
            });
            return words;
        };
        QList<Word> foreign = foreignAmong(wordsOf(text));
        if (!foreign.isEmpty()) {
            // The base is read only when a word is unknown: most texts need nothing of it.
            judge.data.readBases();
            foreign = foreignAmong(foreign);
        }
        for (const Word& word : foreign)
            letters += word.letters;
    });
    return letters;
}

void markAsData(const QString& text)
{
    withJudge([&](Judge& judge) { judge.data.add(text); });
}

DataOfSession::DataOfSession(const Session& session)
    : m_session(session)
{
    withJudge([&](Judge& judge) { judge.data.sessions.push_back(&m_session); });
}

DataOfSession::~DataOfSession()
{
    withJudge([&](Judge& judge) { std::erase(judge.data.sessions, &m_session); });
}

namespace {

void fail(const QString& text, const QStringList& foreign, const QString& where)
{
    // Of a long text, the lines that hold them.
    QStringList lines = text.split('\n');
    if (lines.size() > 1)
        lines.removeIf([&](const QString& line) { return foreignWords(line).isEmpty(); });
    ADD_FAILURE() << where << ": \"" << foreign.join("\", \"") << "\" not French, in \"" << lines.join("\n...\n")
                  << "\".\nWrite the text in French. List a word in tests/support/own_words.txt only when it is a "
                     "name that the program gives, an abbreviation, the name of a key, or a word that the program "
                     "keeps as it stands: see docs/architecture.md.";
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
