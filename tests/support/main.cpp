#include "platform/ui/DesktopUser.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
        ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    // No display, and nothing of the user's is read or written.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    for (const char* variable : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("USER", "Odile");

    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    speakFrench();
    // Fontconfig writes the cache of the fonts that it finds none for as a process first asks for fonts: so it does
    // here, before any test counts the changes that a command makes to files.
    (void)QFontDatabase::families();
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
