/*
 * Hands files to Nobody, then gives up the superuser's rights until the object is destroyed; the
 * order matters, since giving a file to another user takes those very rights.
 */
#include "support/ordinary_user.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

AsOrdinaryUser::AsOrdinaryUser(const QStringList& folders)
    : m_user(geteuid())
{
    if (m_user != 0)
        return;
    // Only one level is handed over: what a subfolder holds keeps its owner. For a link, lchown()
    // changes the link itself, not its target.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            EXPECT_EQ(lchown(QFile::encodeName(dir.filePath(name)), Nobody, Nobody), 0) << name.toStdString();
        }
        EXPECT_EQ(chown(QFile::encodeName(folder), Nobody, Nobody), 0) << folder.toStdString();
    }
    // The saved user stays the superuser, who takes himself back in the end.
    EXPECT_EQ(setresuid(Nobody, Nobody, 0), 0);
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (m_user == 0) {
        EXPECT_EQ(setresuid(0, 0, 0), 0);
    }
}
