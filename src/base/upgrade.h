#pragma once

#include <QDate>
#include <QString>

class Base;
class User;

/// Makes sure that a base holds every table and column that its version must have, with their types, and returns the
/// version. From Version_Base on that is the whole schema; before it, what every version has had, since the upgrade
/// adds the rest. Fails with NotABase, naming `chemin`, and says when a later version lacks some of the schema: a newer
/// program wrote it. Fails with NoSuchRow when the base tells no version.
int Base_Controle_Schema(const Base& base, const QString& chemin);

/// Checks the schema, then brings a base of an older one to Version_Base and shows the user what was done. It is one
/// transaction: when it throws, the base is as it was and nothing has been shown. A base of this version or a later
/// one is left alone.
void Base_Mise_Niveau(Base& base, User& user, QDate today);
