#pragma once

#include <QDate>
#include <QString>

class Base;
class User;

/// Makes sure that a base holds every table and column that its version must have, with their types, and returns the
/// version. From Version_Base on that is the whole schema; before it, what every version has had, since the upgrade
/// adds the rest, and nothing that another program put there may bear the name of a table or index that the upgrade
/// creates. Fails with NotABase, naming `chemin`, also when the base tells no version or one before the first.
/// When a later version lacks some of the schema, the message says that a newer program wrote it.
int Base_Controle_Schema(const Base& base, const QString& chemin);

/// Checks the schema, then brings a base of an older one to Version_Base and shows the user what was done. It is one
/// transaction: when it throws, the base is as it was and nothing has been shown. A base of this version or a later
/// one is left alone.
void Base_Mise_Niveau(Base& base, User& user, QDate today);
