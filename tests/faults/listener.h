#pragma once

#include "support/ScriptedUser.h"
#include "support/french_words.h"

/// A user who hears every text, holding it against the dictionary, answers yes only to the questions that hold
/// `yesTo`, and to that of replacing the file that the test names, which it opens or saves: for a command run many
/// times, whose prompts vary with where the disc fails.
class Listener : public ScriptedUser {
public:
    QStringList heard;
    QString chosen;
    QString yesTo = "créer les pages HTML";

    void show(const Message& message) override
    {
        expectFrench(message.text, "message");
        heard += message.text;
    }
    Answer ask(const Question& question) override
    {
        expectFrench(question.text, "question");
        heard += question.text;
        const bool replacing = question.text.contains(chosen) && question.text.contains("existe déjà.\nVoulez-vous");
        return question.text.contains(yesTo) || replacing ? Answer::Yes : Answer::No;
    }
    std::optional<QString> chooseFileToOpen(const FileRequest& /*request*/) override { return chosen; }

protected:
    std::optional<QString> promptFileToSave(const FileRequest& /*request*/) override { return chosen; }
};
