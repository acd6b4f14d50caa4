#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

/// The program started with `variables` set, and the others that choose a window system unset.
struct Start {
    int status;
    QStringList lines;
};

Start start(const std::map<QString, QString>& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CORBELUNE_PROGRAM, QStringList());
    EXPECT_TRUE(program.waitForFinished(30'000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

TEST(Start, AWindowThatCannotOpenIsToldInFrenchWithQtsReason)
{
    const QString noDisplay = "corbelune : aucun écran n'a été trouvé : la fenêtre ne peut pas s'ouvrir.";
    const QString noWindow = "corbelune : la fenêtre ne peut pas s'ouvrir.";
    const struct {
        std::map<QString, QString> variables;
        QString first; ///< the French line
        QString reason; ///< among Qt's lines under it
    } cases[]{
        {{}, noDisplay, "could not connect to display"},
        {{{"DISPLAY", ":93"}}, noWindow, "could not connect to display :93"},
        {{{"DISPLAY", ":93"}, {"QT_QPA_PLATFORM", "nothere"}},
         noWindow,
         "Could not find the Qt platform plugin \"nothere\""},
        // A platform that needs a display, with none named
        {{{"QT_QPA_PLATFORM", "xcb"}}, noDisplay, "could not connect to display"},
    };
    for (const auto& [variables, first, reason] : cases) {
        const Start started = start(variables);
        const QString told = started.lines.join('\n');
        EXPECT_EQ(started.status, EXIT_FAILURE) << told.toStdString();
        ASSERT_FALSE(started.lines.empty());
        EXPECT_EQ(started.lines.front(), first);
        EXPECT_TRUE(told.contains("\n  " + reason)) << told.toStdString();
        for (const QString& line : started.lines.mid(1)) // Qt's own, under the French line
            EXPECT_TRUE(line.startsWith("  ")) << line.toStdString();
    }
}

} // namespace
