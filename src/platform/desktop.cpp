/*
 * Looks up the user's name and an installed calculator on the system, and recognises web addresses
 * by their prefix.
 */
#include "platform/desktop.h"

#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

QString desktop::userName()
{
    // The environment comes first; the account database is asked only when neither variable is
    // set.
    for (const char* variable : {"USER", "LOGNAME"}) {
        if (qEnvironmentVariableIsSet(variable))
            return qEnvironmentVariable(variable);
    }
    const passwd* account = ::getpwuid(::getuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString desktop::findCalculator()
{
    for (const char* name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        // The first name found wins, so the list is in order of preference.
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    }
    return {};
}

bool desktop::isWebAddress(QStringView address)
{
    return address.startsWith(u"http://", Qt::CaseInsensitive) || address.startsWith(u"https://", Qt::CaseInsensitive);
}
