#pragma once

#include "platform/user.h"

class Session;

namespace tools {

/// The tables whose rows say whether their note is published.
enum class Notes { Communes, Collections, Vues };

/// Asks whether to publish all the notes of a table or none, and does it. Returns the message that tells what
/// changed, to be shown once the display has caught up; nothing when the user gives up.
std::optional<Message> Notes_Publication(Session& session, Notes notes);

} // namespace tools
