#include "platform/user.h"

#include "platform/file_calls.h"
#include "platform/text.h"

#include <QFileInfo>

std::optional<QString> User::chooseFileToSave(const FileRequest& request)
{
    std::optional<QString> path = promptFileToSave(request);
    if (!path)
        return path;
    if (!path->endsWith(request.extension, Qt::CaseInsensitive))
        *path += request.extension;
    if (!request.confirmOverwrite)
        return path;

    // Asked here rather than by the dialog, which asks about the name as typed: the question names the file that
    // would be replaced, what a link leads to. A link that no writer follows is refused now.
    QString replaced = *path;
    if (!resolveTarget(replaced))
        return path;
    const bool linked = QFileInfo(*path).isSymLink();
    const QString text = linked
        ? compose("Le lien %1 mène au fichier %2, qui existe déjà.\nVoulez-vous remplacer ce fichier ?", *path,
                  replaced)
        : compose("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?", *path);
    return ask({.text = text, .title = request.title, .byDefault = Answer::No}) == Answer::Yes ? path : std::nullopt;
}
