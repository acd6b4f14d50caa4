#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// The program started on `arguments` with `variables` set, and the others that choose a window system unset.
struct Start {
    int status;
    QStringList lines;
};

Start start(const std::map<QString, QString>& variables, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(variable);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    // A platform that starts without a screen, such as linuxfb, leaves its input handlers to the end of the process,
    // which the leak check of a sanitized build would take for the program's.
    environment.insert("LSAN_OPTIONS", "detect_leaks=0");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CORBELUNE_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(30'000));
    const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -program.exitCode();
    return {status, QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

TEST(Start, AWindowThatCannotOpenIsToldInFrenchWithQtsReason)
{
    const QString noDisplay = "corbelune : la fenêtre ne peut pas s'ouvrir, car aucun écran n'est indiqué.";
    const QString noAnswer = "corbelune : la fenêtre ne peut pas s'ouvrir, car l'écran « :93 » ne répond pas.";
    const QString noPlatform =
        "corbelune : la fenêtre ne peut pas s'ouvrir, car la plateforme graphique « nothere » n'est pas installée.";
    const QString noScreen = "corbelune : la fenêtre ne peut pas s'ouvrir, car aucun écran n'a été trouvé.";
    const QString noName =
        "corbelune : la fenêtre ne peut pas s'ouvrir, car aucune plateforme graphique n'est indiquée.";
    const auto notStarted = [](const QString& platform) {
        return "corbelune : la fenêtre ne peut pas s'ouvrir, car la plateforme graphique « " + platform
            + " » n'a pas pu démarrer.";
    };
    // eglfs on a display device that is not there, so that it starts on no machine
    const QTemporaryDir folder;
    const QString devices = folder.filePath("kms.json");
    QFile config(devices);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write(R"({"device": "/nonexistent/card0"})") > 0);
    config.close();
    const struct {
        std::map<QString, QString> variables;
        QStringList arguments;
        QString first; ///< the French line
        QString reason; ///< among Qt's lines under it
    } cases[]{
        {{}, {}, noDisplay, "could not connect to display"},
        {{{"DISPLAY", ":93"}}, {}, noAnswer, "could not connect to display :93"},
        {{}, {"-display", ":93"}, noAnswer, "could not connect to display :93"},
        // Qt reads no display from an option without a value
        {{}, {"-display"}, noDisplay, "could not connect to display"},
        {{{"DISPLAY", ":93"}, {"QT_QPA_PLATFORM", "nothere"}},
         {},
         noPlatform,
         "Could not find the Qt platform plugin \"nothere\""},
        // Qt tries the platforms in turn: the first tells the cause
        {{{"QT_QPA_PLATFORM", "nothere;xcb"}}, {}, noPlatform, "could not connect to display"},
        {{{"QT_QPA_PLATFORM", "xcb;nothere"}}, {}, noDisplay, "Could not find the Qt platform plugin \"nothere\""},
        // A platform that needs a display, with none named
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, noDisplay, "could not connect to display"},
        // A platform that starts without a screen
        {{{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/null"}}, {}, noScreen, "linuxfb: Failed to initialize screen"},
        // A platform that tells why it gives up in Qt's lines alone, once started or before
        {{{"QT_QPA_PLATFORM", "eglfs"},
          {"QT_QPA_EGLFS_INTEGRATION", "eglfs_kms"},
          {"QT_QPA_EGLFS_KMS_CONFIG", devices}},
         {},
         notStarted("eglfs"),
         "Could not open DRM device"},
        {{{"QT_QPA_PLATFORM", "minimalegl"}}, {}, notStarted("minimalegl"), "Could not initialize egl display"},
        // A list that names no platform
        {{}, {"-platform", ""}, noName, "Available platform plugins are:"},
        {{{"QT_QPA_PLATFORM", ";"}}, {}, noName, "Available platform plugins are:"},
        // Qt would abort on the first warning, which it is told as the start's own
        {{{"QT_FATAL_WARNINGS", "1"}}, {}, noDisplay, "could not connect to display"},
        {{{"QT_FATAL_WARNINGS", "1"}, {"DISPLAY", ":93"}}, {}, noAnswer, "could not connect to display :93"},
        {{{"QT_FATAL_WARNINGS", "1"}, {"QT_QPA_PLATFORM", "nothere"}},
         {},
         noPlatform,
         "Could not find the Qt platform plugin \"nothere\""},
    };
    for (const auto& [variables, arguments, first, reason] : cases) {
        const Start started = start(variables, arguments);
        const QString told = started.lines.join('\n');
        EXPECT_EQ(started.status, EXIT_FAILURE) << told.toStdString();
        if (started.lines.empty()) {
            ADD_FAILURE() << "nothing told, status " << started.status;
            continue;
        }
        EXPECT_EQ(started.lines.front(), first);
        EXPECT_TRUE(told.contains("\n  " + reason)) << told.toStdString();
        EXPECT_FALSE(told.contains("Reinstalling")) << told.toStdString(); // no advice that a display does not need
        for (const QString& line : started.lines.mid(1)) // Qt's own, under the French line
            EXPECT_TRUE(line.startsWith("  ")) << line.toStdString();
    }
}

} // namespace
