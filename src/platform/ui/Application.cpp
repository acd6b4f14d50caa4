#include "platform/ui/Application.h"

#include "platform/text.h"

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
    bool started; ///< whether a window system had started when Qt said it
};

/// What Qt says while the application is being made. A message handler is a bare function, so this can only live
/// here; Qt may call it from any thread.
struct Held {
    std::mutex mutex;
    bool holding = false;
    std::vector<Message> messages;
    QtMessageHandler previous = nullptr;
    QString xDisplay; ///< the X display that Qt is asked for, empty for none
    int warningsToFatal = 0, criticalsToFatal = 0; ///< Qt's own counts, followed
};
Held held;

/// Qt's count down to the warning, or the critical message, after which it aborts, read as Qt reads
/// QT_FATAL_WARNINGS or QT_FATAL_CRITICALS: the message that finds the count at 1 is fatal, and a value that is no
/// number counts as 1. Qt counts from the program's start, and nothing warns before the application is made.
int countToFatal(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    bool number = false;
    const int count = value.toInt(&number, 0);
    return value.isEmpty() ? 0 : number ? count : 1;
}

/// Whether Qt aborts after this message, counted down as Qt counts it.
bool fatal(QtMsgType type)
{
    if (type == QtFatalMsg)
        return true;
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    int& count = type == QtWarningMsg ? held.warningsToFatal : held.criticalsToFatal;
    return count != 0 && count-- == 1;
}

/// The X display named for the program, read as Qt's X platform reads it: the value of its last -display, or else
/// DISPLAY's.
QString xDisplay(std::span<char*> arguments)
{
    QString display = qEnvironmentVariable("DISPLAY");
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (std::strcmp(arguments[i], "-display") == 0)
            display = QString::fromLocal8Bit(arguments[++i]);
    return display;
}

/// Why a window system that was found could not start: the display it needs does not answer, or none is named.
/// Empty for a window system that needs no display.
QString displayCause(QStringView platform)
{
    QString display;
    if (platform == u"xcb")
        display = held.xDisplay;
    else if (platform.startsWith(u"wayland"))
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    else
        return {};
    return display.isEmpty() ? "aucun écran n'est indiqué" : compose("l'écran « %1 » ne répond pas", display);
}

/// Why no window system could start, from what Qt said while it tried. Qt tries the platforms asked for in turn
/// and tells of each under its plugin's category: the first tells the cause, Qt's lines tell of the others. Empty
/// where Qt's messages do not show it.
QString cause(const std::vector<Message>& messages)
{
    for (const Message& message : messages) {
        const QByteArrayView category(message.category);
        if (message.started || !category.startsWith("qt.qpa."))
            continue;
        if (category == "qt.qpa.plugin") { // "Could not find (or load) the Qt platform plugin "name" in ..."
            const QString platform = message.text.section(u'"', 1, 1);
            if (message.type == QtWarningMsg)
                return compose("la plateforme graphique « %1 » n'est pas installée", platform);
            if (message.type == QtInfoMsg)
                return displayCause(platform);
            continue;
        }
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) // from the platform that is starting
            return displayCause(QString::fromLatin1(category.sliced(std::strlen("qt.qpa."))));
    }
    return {};
}

/// How Qt ends a start in which no platform could start: with the advice to reinstall the program, wrong for a
/// missing display. The French line tells the cause in its place.
constexpr QLatin1StringView
    Advice("This application failed to start because no Qt platform plugin could be initialized.");

/// Qt's words, one line each, under the French.
void printReason(const QString& text)
{
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(Advice))
            std::fprintf(stderr, "  %s\n", qUtf8Printable(line.trimmed()));
}

/// Tells that the window cannot open and `why`, with what Qt said under it.
void tellFailure(const QString& why, const std::vector<Message>& messages)
{
    std::fprintf(stderr, "corbelune : la fenêtre ne peut pas s'ouvrir%s.\n",
                 qUtf8Printable(why.isEmpty() ? why : ", car " + why));
    for (const Message& message : messages)
        printReason(message.text);
    std::fflush(stderr);
}

void holdOrStop(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(held.mutex);
    if (!held.holding) { // a call that began as the holding ended: Qt calls the previous handler from now on
        held.previous(type, context, text);
        return;
    }
    held.messages.push_back({type, context.file, context.function, context.category, context.line, text,
                             !QGuiApplication::platformName().isEmpty()});
    // Qt would abort after this call: on a window system that cannot start, whichever platform it was asked for, or
    // on the warning that QT_FATAL_WARNINGS makes fatal.
    if (fatal(type)) {
        tellFailure(cause(held.messages), held.messages);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    {
        const std::lock_guard lock(held.mutex);
        held.xDisplay = xDisplay(std::span(argv, argc));
        held.warningsToFatal = countToFatal("QT_FATAL_WARNINGS");
        held.criticalsToFatal = countToFatal("QT_FATAL_CRITICALS");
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
    // A platform that starts without a screen (a frame buffer that cannot be read) has nowhere to show a window.
    if (QGuiApplication::screens().isEmpty()) {
        tellFailure("aucun écran n'a été trouvé", messages);
        return nullptr;
    }
    // Straight to the handler: Qt has already counted each message towards a fatal one.
    for (const Message& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        held.previous(message.type, context, message.text);
    }
    return application;
}
