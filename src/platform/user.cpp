#include "platform/user.h"

#include "platform/text.h"

#include <QFileInfo>

std::optional<QString> User::chooseFileToSave(const FileRequest& request)
{
    std::optional<QString> path = promptFileToSave(request);
    if (!path || path->endsWith(request.extension, Qt::CaseInsensitive))
        return path;

    // The dialog could only ask about the name as typed.
    *path += request.extension;
    const bool declined = request.confirmOverwrite && QFileInfo::exists(*path)
        && ask({.text = compose("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?", *path),
                .title = request.title,
                .byDefault = Answer::No})
            != Answer::Yes;
    return declined ? std::nullopt : path;
}
