#include "platform/product.h"
#include "platform/text.h"
#include "platform/ui/Application.h"
#include "platform/ui/DesktopUser.h"
#include "shell/command_line.h"
#include "shell/ui/fCorbelune.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

/// Answers a line that asks for no window: prints the help, the version or the refusal, and returns the status.
int answer(const CommandLine& line)
{
    if (line.request == CommandLine::Request::Help)
        std::fputs(qPrintable(usage()), stdout);
    else if (line.request == CommandLine::Request::Version)
        std::puts(qPrintable(product::title() + u' ' + product::version()));
    else
        std::fputs(qPrintable(compose("corbelune : %1\n\n%2", line.refusal, usage())), stderr);
    return line.request == CommandLine::Request::Refused ? Usage_Error : EXIT_SUCCESS;
}

QString instanceLockPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return joinPath(folder, "instance.lock");
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments += QString::fromLocal8Bit(argument);
    const CommandLine early = readCommandLine(arguments, QtOptions::Present);
    if (early.request == CommandLine::Request::Refused) {
        // Refused before the window system is needed, which would end the program at once on a machine without a
        // display; this application only gives the refusal its French.
        const QCoreApplication application(argc, argv);
        speakFrench();
        return answer(readCommandLine(arguments, QtOptions::Present));
    }
    if (early.request != CommandLine::Request::Open)
        return answer(early);

    const auto application = makeApplication(argc, argv);
    if (!application)
        return EXIT_FAILURE;
    QApplication::setApplicationName(product::title());
    QApplication::setDesktopFileName("corbelune");
    QApplication::setWindowIcon(QIcon(":/icons/corbelune.png"));
    speakFrench();
    // Qt has now taken its own options.
    const CommandLine line = readCommandLine(QApplication::arguments());
    if (line.request != CommandLine::Request::Open)
        return answer(line);
    DesktopUser user;

    // The lock names its process, and is void as soon as that has died.
    QLockFile instance(instanceLockPath());
    instance.setStaleLockTime(0);
    if (!instance.tryLock() && instance.error() == QLockFile::LockFailedError) {
        user.warn("L'application Corbelune est déjà en cours d'exécution sur votre poste");
        return EXIT_FAILURE;
    }

    int status = EXIT_FAILURE;
    guarded(user, [&] {
        Settings settings;
        Session session(user, settings);
        fCorbelune window(session);
        QObject::connect(&window, &fCorbelune::fatalError, [] { QApplication::exit(EXIT_FAILURE); });
        window.show();
        QTimer::singleShot(0, &window, [&] { window.Demarrage(line.base); });
        status = QApplication::exec();
    });
    return status;
}
