#pragma once

#include "platform/entries.h"

#include <QString>

#include <optional>

class QUrl;

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Yes, No, Cancel };

/// In messages and questions an empty title stands for the program's.
struct Message {
    QString text;
    QString title;
    Icon icon = Icon::Information;
};

struct Question {
    QString text;
    QString title;
    Icon icon = Icon::Question;
    Answer byDefault = Answer::Yes;
    bool cancellable = false; ///< a third button, Annuler
    bool okOrCancel = false; ///< the buttons are OK, which answers Yes, and Annuler
};

struct FileRequest {
    QString title;
    QString filter; ///< "Texte (*.csv)"
    QString folder;
    QString name; ///< proposed name
    QString extension; ///< ".csv": appended to a name to save that does not end with it
    bool confirmOverwrite = true;
};

/// Why a check refuses what was typed. A refusal without a text only moves the focus: the user has been told.
struct Refusal {
    QString text;
    QString field; ///< object name of the control that takes the focus; empty leaves the focus where it is
    QString title;
};

/// What a check returns: nothing when all is well.
using Verdict = std::optional<Refusal>;

/// Makes the refusals of one field under one title:
/// `refusalsOn("tVueAnFin", title)("L'année finale est incorrecte.")`.
inline auto refusalsOn(const QString& field, const QString& title)
{
    return [field, title](const QString& text = {}) { return Refusal{text, field, title}; };
}

/// The person in front of the program, and their desktop. Every prompt goes through here, so that rules run with no
/// window and tests can answer from a script. Texts are always shown as plain text.
class User {
public:
    virtual ~User() = default;

    virtual void show(const Message& message) = 0;
    virtual Answer ask(const Question& question) = 0;

    // These give nothing when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& proposed) = 0;
    virtual std::optional<int> choose(const QString& title, const QString& prompt, const Entries& entries) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
    virtual std::optional<QString> chooseFileToOpen(const FileRequest& request) = 0;
    /// Asks before an existing file is replaced, unless the request says not to, naming the file that a link leads to;
    /// throws, as the writers would, on a link that they would not follow.
    std::optional<QString> chooseFileToSave(const FileRequest& request);

    // These tell whether the desktop could do it. Rules go through Fichier_Ouverture and Adresse_Ouverture.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool startProgram(const QString& path) = 0;

    void inform(const QString& text, const QString& title = {}) { show({text, title, Icon::Information}); }
    void warn(const QString& text, const QString& title = {}) { show({text, title, Icon::Exclamation}); }
    void fail(const QString& text, const QString& title = {}) { show({text, title, Icon::Critical}); }
    bool confirm(const QString& text, const QString& title = {}) { return ask({text, title}) == Answer::Yes; }

protected:
    friend class Busy;
    friend class Progress;

    /// The save dialog itself: the path as the user typed it.
    virtual std::optional<QString> promptFileToSave(const FileRequest& request) = 0;

    virtual void setBusy(bool /*busy*/) {}
    virtual void startProgress(const QString& /*title*/, const QString& /*action*/, qint64 /*total*/) {}
    virtual void setProgress(qint64 /*done*/) {}
    virtual void endProgress() {}
};

/// Shows the hourglass for as long as it lives.
class Busy {
public:
    explicit Busy(User& user)
        : m_user(user)
    {
        m_user.setBusy(true);
    }
    ~Busy() { m_user.setBusy(false); }
    Q_DISABLE_COPY_MOVE(Busy)

private:
    User& m_user;
};

/// Shows the progress window for as long as it lives. Advancing is cheap: the window repaints by elapsed time.
class Progress {
public:
    Progress(User& user, const QString& title, const QString& action, qint64 total)
        : m_user(user)
    {
        m_user.startProgress(title, action, total);
    }
    ~Progress() { m_user.endProgress(); }
    Q_DISABLE_COPY_MOVE(Progress)

    void advance() { m_user.setProgress(++m_done); }

private:
    User& m_user;
    qint64 m_done = 0;
};
