#include "platform/ui/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace {

/// A message of Qt's, kept whole while the application is being made.
struct Message {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

/// What Qt says while the application is being made. A message handler is a bare function, so this can only live
/// here; Qt may call it from any thread.
struct Held {
    std::mutex mutex;
    bool holding = false;
    std::vector<Message> messages;
    QtMessageHandler previous = nullptr;
    bool displayNamed = false; ///< so that a display is said to be missing only when none was named
};
Held held;

/// Whether the user named a display for the program, whichever platform Qt was asked for.
bool displayNamed(std::span<char*> arguments)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return std::ranges::any_of(arguments, [](const char* argument) { return std::strcmp(argument, "-display") == 0; });
}

/// Qt's words, one line each, under the French.
void printReason(const QString& text)
{
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        std::fprintf(stderr, "  %s\n", qPrintable(line.trimmed()));
}

void holdOrStop(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(held.mutex);
    if (!held.holding) { // a call that began as the holding ended: Qt now calls the previous handler
        qt_message_output(type, context, text);
        return;
    }
    // The one fatal error that making the application can meet is a window system that cannot start, whichever
    // platform Qt was asked for: Qt would abort after this call.
    if (type == QtFatalMsg) {
        std::fputs(held.displayNamed ? "corbelune : la fenêtre ne peut pas s'ouvrir.\n"
                                     : "corbelune : aucun écran n'a été trouvé : la fenêtre ne peut pas s'ouvrir.\n",
                   stderr);
        for (const Message& message : held.messages)
            printReason(message.text);
        printReason(text);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.messages.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    {
        const std::lock_guard lock(held.mutex);
        held.displayNamed = displayNamed(std::span(argv, argc));
        held.previous = qInstallMessageHandler(holdOrStop);
        held.holding = true;
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    std::vector<Message> messages;
    {
        const std::lock_guard lock(held.mutex);
        qInstallMessageHandler(held.previous);
        held.holding = false;
        messages = std::exchange(held.messages, {});
    }
    for (const Message& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}
