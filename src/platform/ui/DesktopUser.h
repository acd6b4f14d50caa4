#pragma once

#include "platform/ui/fSablier.h"
#include "platform/user.h"

#include <QPointer>

/// The user, reached through Qt's message boxes and dialogs and through the desktop.
class DesktopUser : public User {
public:
    ~DesktopUser() override;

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
    void setBusy(bool busy) override;
    void startProgress(const QString& title, const QString& action, qint64 total) override;
    void setProgress(qint64 done) override;
    void endProgress() override;

private:
    QPointer<fSablier> m_progress;
};

/// Has Qt's own buttons, dialogs and numbers speak French, whatever the system's language.
void speakFrench();
