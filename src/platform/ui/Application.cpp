#include "platform/ui/Application.h"

#include "platform/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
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
    std::optional<QString> platform; ///< the first window system asked for: empty when the list names none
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

/// The value of the last `option` of Qt's among the arguments, as Qt reads it; nothing where none has a value.
std::optional<QString> lastOption(std::span<char*> arguments, const char* option)
{
    std::optional<QString> value;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (std::strcmp(arguments[i], option) == 0)
            value = QString::fromLocal8Bit(arguments[++i]);
    return value;
}

/// The first window system asked for, read as Qt reads the list: from the last -platform, or else from
/// QT_QPA_PLATFORM, without its options ("linuxfb" for "linuxfb:fb=/dev/fb1;xcb"). Nothing where neither asks and Qt
/// tries its own.
std::optional<QString> firstPlatform(std::span<char*> arguments)
{
    std::optional<QString> list = lastOption(arguments, "-platform");
    if (!list && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        list = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!list)
        return std::nullopt;
    return list->split(u';', Qt::SkipEmptyParts).value(0).section(u':', 0, 0);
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

/// That a window system could not start, when Qt's lines alone tell why.
QString notStarted(QStringView platform)
{
    return compose("la plateforme graphique « %1 » n'a pas pu démarrer", platform);
}

QString startCause(QStringView platform)
{
    const QString cause = displayCause(platform);
    return cause.isEmpty() ? notStarted(platform) : cause;
}

/// Why no window system could start, from what Qt said while it tried. Qt tries the platforms asked for in turn
/// and tells of each that it leaves under its plugin's category: the first tells the cause, Qt's lines tell of the
/// others. A platform that gives up with a fatal message of its own tells only in Qt's lines: it is the one that had
/// started, or else the first asked for. Empty where Qt's messages do not show the cause.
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
                return startCause(platform);
            continue;
        }
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) { // from the platform that is starting
            const QString cause = displayCause(QString::fromLatin1(category.sliced(std::strlen("qt.qpa."))));
            if (!cause.isEmpty())
                return cause;
        }
    }
    if (messages.empty() || messages.back().type != QtFatalMsg) // a warning made fatal tells its own cause
        return {};
    if (const QString started = QGuiApplication::platformName(); !started.isEmpty())
        return notStarted(started);
    if (!held.platform)
        return {};
    return held.platform->isEmpty() ? "aucune plateforme graphique n'est indiquée" : startCause(*held.platform);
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
        held.xDisplay = lastOption(std::span(argv, argc), "-display").value_or(qEnvironmentVariable("DISPLAY"));
        held.platform = firstPlatform(std::span(argv, argc));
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
