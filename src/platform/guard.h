#pragma once

#include "platform/error.h"

#include <functional>
#include <optional>

class User;

/// The general error report.
void Erreur_Traitement(User& user, const Error& error);

/// Runs a command and gives the error that stopped it, if any. No exception gets past.
std::optional<Error> attempt(const std::function<void()>& command);

/// Runs a command and sends its failure to the general error report. Returns whether it ran to its end.
bool guarded(User& user, const std::function<void()>& command);
