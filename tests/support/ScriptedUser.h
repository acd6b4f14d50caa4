#pragma once

#include "platform/user.h"
#include "support/printers.h"

#include <QUrl>

#include <deque>
#include <functional>

/// A user who expects certain prompts, in order, and answers them. Any other prompt fails the test, and so does an
/// expected one that never comes, or one whose words are not French. An expected text need only be part of the
/// prompt's text. What it answers is data, whose words are never judged.
class ScriptedUser : public User {
public:
    ~ScriptedUser() override;

    void expectMessage(const QString& text);
    void expectQuestion(const QString& text, Answer answer);
    // No answer stands for a cancelled dialog. File and folder dialogs are known by their title.
    void expectInput(const QString& prompt, const std::optional<QString>& answer);
    void expectChoice(const QString& prompt, std::optional<int> key);
    /// The name of an existing file given to a save dialog stands for a user who confirms its replacement too, as one
    /// does in the dialog: the question that follows, which names the file, is answered Yes unless the next step of
    /// the script is that question.
    void expectFile(const QString& title, const std::optional<QString>& path);
    /// Answers every input whose prompt holds `prompt`, however often it comes, if it comes at all: for a walk over
    /// many commands, some of which ask.
    void answerEveryInput(const QString& prompt, const QString& answer);

    /// Fails the test unless every expected prompt has come.
    void verify();

    // What has been seen, for a closer look.
    Message lastMessage;
    Question lastQuestion;
    FileRequest lastFileRequest;
    Entries lastChoices;
    QStringList opened; ///< addresses, paths of files and of programs
    QStringList progressActions;
    bool desktopWorks = true;
    int busySpells = 0; ///< how often the busy cursor was shown
    /// Hears the text of every prompt as it comes.
    std::function<void(const QString&)> watcher;

    void show(const Message& message) override;
    Answer ask(const Question& question) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& proposed) override;
    std::optional<int> choose(const QString& title, const QString& prompt, const Entries& entries) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;
    std::optional<QString> chooseFileToOpen(const FileRequest& request) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& path) override;

protected:
    std::optional<QString> promptFileToSave(const FileRequest& request) override;
    void startProgress(const QString& title, const QString& action, qint64 total) override;
    void setBusy(bool busy) override { busySpells += busy ? 1 : 0; }

private:
    struct Step {
        QString kind;
        QString text;
        std::optional<QString> typed;
        std::optional<int> picked;
    };

    /// The step that answers a prompt, whose words must be French.
    Step next(const QString& kind, const QString& text, const QString& title = {});
    /// What the user types or picks is data, whose words are not judged.
    static const Step& given(const Step& step);

    /// Whether the question asks to replace the file just given to a save dialog, and the script leaves it to the user.
    bool confirmsReplacing(const Question& question);

    std::deque<Step> m_script;
    std::optional<QString> m_givenToSave; ///< the name given to the last prompt, if it was a save dialog
    std::optional<Step> m_standing;
};
