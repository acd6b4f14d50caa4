/*
 * Turns exceptions into Error values at the edge of a command, so that guarded() can report them
 * to the user and FileQueue can carry them out of its thread.
 */
#include "platform/guard.h"

#include "platform/text.h"
#include "platform/user.h"

void Erreur_Traitement(User& user, const Error& error)
{
    user.fail(compose("< Erreur n°%1>\n<%2>\nAttention, ce traitement va être abandonné !", int(error.number()),
                      error.text()));
}

std::optional<Error> attempt(const std::function<void()>& command)
{
    // std::bad_alloc derives from std::exception, so its handler must stay before the general one.
    try {
        command();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(Error::OutOfMemory, "La mémoire est insuffisante.");
    } catch (const std::exception& other) {
        return Error(Error::Internal, compose("Erreur interne : %1", other.what()));
    }
}

bool guarded(User& user, const std::function<void()>& command)
{
    const auto error = attempt(command);
    if (error)
        Erreur_Traitement(user, *error);
    return !error;
}
