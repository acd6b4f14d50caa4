#include "platform/product.h"
#include "platform/ui/DesktopUser.h"
#include "shell/ui/fCorbelune.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

constexpr char Usage[] = "Utilisation : corbelune [base.mdb]\n"
                         "Indexation des vues des registres numérisés par les archives départementales.\n"
                         "\n"
                         "  base.mdb       la base à ouvrir\n"
                         "  -h, --help     affiche cette aide\n"
                         "  -v, --version  affiche la version\n";

/// Answers the options that need no display. Returns whether there was one.
bool answerOptions(std::span<char*> arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h")
            std::fputs(Usage, stdout);
        else if (argument == "--version" || argument == "-v")
            std::puts(qPrintable(product::title() + u' ' + product::version()));
        else
            continue;
        return true;
    }
    return false;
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
    if (answerOptions(std::span(argv, argc)))
        return EXIT_SUCCESS;

    const QApplication application(argc, argv);
    QApplication::setApplicationName(product::title());
    QApplication::setDesktopFileName("corbelune");
    QApplication::setWindowIcon(QIcon(":/icons/corbelune.png"));
    speakFrench();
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
        QTimer::singleShot(0, &window, [&] { window.Demarrage(QApplication::arguments().value(1)); });
        status = QApplication::exec();
    });
    return status;
}
