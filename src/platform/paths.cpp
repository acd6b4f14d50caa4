/*
 * Joins a folder and a name; an absolute name replaces the folder.
 */
#include "platform/paths.h"

#include <QDir>

QString joinPath(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}
