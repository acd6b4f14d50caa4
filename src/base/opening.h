#pragma once

#include "schema/session.h"

inline constexpr char Extension_Base[] = ".mdb";

enum class Ouverture {
    Reussie,
    Abandonnee, ///< no base is open
    Fatale, ///< no base is open, and the program must end
};

/// Opens a base, converted and upgraded if it is an old one, and makes it the session's. It tells the user of any
/// failure itself.
Ouverture Base_Ouverture(Session& session, const QString& chemin);

/// Moves to the place remembered at the last close, or to the reference archives and commune of the options.
/// Returns the tab on which to open.
Niveau Position_Restauration(Session& session);

/// Closes the open base, remembering the place reached on the tab shown and putting the base first among the recent
/// ones. Unless `Sans_Sauvegarde`, a backup is then offered when the options ask for it.
void Base_Fermeture(Session& session, Niveau Onglet_Affiche, bool Sans_Sauvegarde);

/// The paths of the bases closed last that still exist, the latest first, as many as the options allow.
QStringList Bases_Recentes(const Session& session);
/// Keeps them as the options allow, and saves the settings: a failure is told, and the file keeps the earlier list.
void Bases_Recentes_Ecriture(Session& session, const QStringList& chemins);
