/*
 * Turns errno values into errors with French messages, and lets a caller go on after the one
 * failure, Error::Unsynced, that leaves the file in place.
 */
#include "platform/file_errors.h"

#include "platform/text.h"

#include <cerrno>

Error fileError(const QString& path, int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return {Error::FileNotFound, compose("Fichier ou dossier introuvable : %1", path)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {Error::DiscFull, compose("Le disque est plein : le fichier %1 ne peut pas être écrit.", path)};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENAMETOOLONG:
        return {Error::NotAccessible, compose("Le fichier %1 n'est pas accessible.", path)};
    // Also takes a code of 0, which readBlocks() passes when the opening fails without setting
    // errno.
    default:
        return {Error::InputOutput, compose("Erreur de lecture ou d'écriture du fichier %1.", path)};
    }
}

Error unsyncedError(const Error& cause)
{
    return {Error::Unsynced, cause.text()};
}

std::optional<Error> inPlaceOrThrow(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const Error& failure) {
        // Rethrown unchanged, so that the caller sees the first number and text.
        if (!inPlace(failure))
            throw;
        return failure;
    }
}

QString discWarning(const std::optional<Error>& failure)
{
    return failure
        ? "\nLe disque a signalé une erreur une fois l'enregistrement fait : vérifiez-le.\n" + failure->text()
        : QString();
}
