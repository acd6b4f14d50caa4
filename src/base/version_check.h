#pragma once

class Session;

/// Compares the running version with the one published on the maker's site, and offers the download of a newer one.
/// An up-to-date program is reported only with `Reponse`.
void Valide_Version(Session& session, bool Reponse);
