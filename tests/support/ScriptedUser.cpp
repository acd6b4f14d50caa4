/*
 * Plays a user from a script: the expect methods queue steps, and each prompt of the program is
 * compared with the front of the queue in next(), which hands back the answer. Two cases bypass
 * the queue: an input that matches the standing answer, and the question about replacing a file
 * just given to a save dialog. Other members record what was shown, opened or started so that
 * tests can look at it afterwards. Steps left over are reported by verify(), at the latest on
 * destruction.
 */
#include "support/ScriptedUser.h"

#include "support/french_words.h"

ScriptedUser::~ScriptedUser()
{
    verify();
}

void ScriptedUser::verify()
{
    // The script is emptied as it is read, so a later call, such as the destructor's, doesn't
    // report the same steps again.
    for (const Step& step : std::exchange(m_script, {}))
        ADD_FAILURE() << "Expected " << step.kind << " never came: " << step.text;
}

ScriptedUser::Step ScriptedUser::next(const QString& kind, const QString& text, const QString& title)
{
    // A name given to a save dialog counts for the very next prompt only.
    m_givenToSave.reset();
    if (watcher)
        watcher(text);
    expectFrench(title, "the title of the " + kind);
    expectFrench(text, kind);
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected " << kind << ": " << text;
        return {};
    }
    Step step = m_script.front();
    // The step is used up even when it doesn't match. With a message and then a question expected,
    // a question that comes too early uses up the message and fails, and the question step stays
    // in front for the next prompt. The empty step returned then acts as a cancelled dialog, or as
    // No.
    m_script.pop_front();
    if (step.kind == kind && text.contains(step.text))
        return given(step);
    ADD_FAILURE() << "Expected " << step.kind << ": " << step.text << "\nbut got " << kind << ": " << text;
    return {};
}

const ScriptedUser::Step& ScriptedUser::given(const Step& step)
{
    if (step.typed)
        markAsData(*step.typed);
    return step;
}

void ScriptedUser::expectMessage(const QString& text)
{
    m_script.push_back({"message", text});
}

void ScriptedUser::expectQuestion(const QString& text, Answer answer)
{
    // The answer travels as a number in the field that choices use too; ask() turns it back.
    m_script.push_back({.kind = "question", .text = text, .picked = int(answer)});
}

void ScriptedUser::expectInput(const QString& prompt, const std::optional<QString>& answer)
{
    m_script.push_back({"input", prompt, answer});
}

void ScriptedUser::expectChoice(const QString& prompt, std::optional<int> key)
{
    m_script.push_back({.kind = "choice", .text = prompt, .picked = key});
}

void ScriptedUser::expectFile(const QString& title, const std::optional<QString>& path)
{
    m_script.push_back({"file dialog", title, path});
}

void ScriptedUser::answerEveryInput(const QString& prompt, const QString& answer)
{
    m_standing = {"input", prompt, answer};
}

void ScriptedUser::show(const Message& message)
{
    lastMessage = message;
    next("message", message.text, message.title);
}

bool ScriptedUser::confirmsReplacing(const Question& question)
{
    // Taking the name clears it, so one save dialog confirms one question at most. A cancelled
    // dialog leaves no name and confirms nothing.
    const std::optional<QString> given = std::exchange(m_givenToSave, std::nullopt);
    // Only the front step counts: a replacement question scripted further back doesn't stop the
    // automatic Yes.
    const bool scripted =
        !m_script.empty() && m_script.front().kind == "question" && question.text.contains(m_script.front().text);
    return given && !scripted && question.text.contains(*given) && question.text.contains("existe déjà.\nVoulez-vous");
}

Answer ScriptedUser::ask(const Question& question)
{
    lastQuestion = question;
    if (confirmsReplacing(question)) {
        if (watcher)
            watcher(question.text);
        expectFrench(question.title, "the title of the question");
        expectFrench(question.text, "question");
        return Answer::Yes;
    }
    return Answer(next("question", question.text, question.title).picked.value_or(int(Answer::No)));
}

std::optional<QString> ScriptedUser::input(const QString& title, const QString& prompt, const QString& /*proposed*/)
{
    // A standing answer is not used up and leaves the script untouched, so expected steps keep
    // their turn.
    if (m_standing && prompt.contains(m_standing->text))
        return given(*m_standing).typed;
    return next("input", prompt, title).typed;
}

std::optional<int> ScriptedUser::choose(const QString& title, const QString& prompt, const Entries& entries)
{
    lastChoices = entries;
    return next("choice", prompt, title).picked;
}

std::optional<QString> ScriptedUser::chooseFolder(const QString& title, const QString& folder)
{
    // Folder requests share the path of file dialogs, so expectFile() answers them and
    // lastFileRequest records them.
    return chooseFileToOpen({.title = title, .folder = folder});
}

std::optional<QString> ScriptedUser::chooseFileToOpen(const FileRequest& request)
{
    lastFileRequest = request;
    expectFrench(request.filter, "the filter of the file dialog");
    return next("file dialog", request.title).typed;
}

std::optional<QString> ScriptedUser::promptFileToSave(const FileRequest& request)
{
    std::optional<QString> given = chooseFileToOpen(request);
    // This has to follow the prompt, because next() clears the name on its way.
    m_givenToSave = given;
    return given;
}

bool ScriptedUser::openUrl(const QUrl& url)
{
    // A local file is noted as a plain path, so it compares directly with paths that tests build.
    // It is noted even when desktopWorks makes the call fail.
    opened += url.isLocalFile() ? url.toLocalFile() : url.toString();
    return desktopWorks;
}

bool ScriptedUser::startProgram(const QString& path)
{
    opened += path;
    return desktopWorks;
}

void ScriptedUser::startProgress(const QString& title, const QString& action, qint64 /*total*/)
{
    expectFrench(title, "the title of the progress");
    expectFrench(action, "progress");
    progressActions += action;
}
