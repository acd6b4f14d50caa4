#include "platform/ui/Application.h"

#include <cstdio>
#include <cstdlib>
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

// A message handler is a bare function: what it keeps can only live here, and only while the application is made.
std::vector<Message> held;

void holdOrStop(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The one fatal error that making the application can meet is a window system that cannot start, whichever
    // platform Qt was asked for: Qt would abort after this call.
    if (type == QtFatalMsg) {
        std::fputs("corbelune : aucun écran n'a été trouvé : la fenêtre ne peut pas s'ouvrir.\n", stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdOrStop);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const Message& message : std::exchange(held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}
