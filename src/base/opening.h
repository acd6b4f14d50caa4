#pragma once

#include "schema/session.h"

inline constexpr char Extension_Base[] = ".mdb";

/// What a command did to the files of a base that it then opens: what it made, and where it keeps the earlier file. It
/// is told once the base is open again, or before the error that the opening meets: the work is done either way.
struct Traitement_Fait {
    QString texte;
    std::optional<Error> disque; ///< the disc's error that came once the files were in place
    bool discret = false; ///< told only beside an error
};

/// Tells what was done, with the disc's error, if any.
void Traitement_Annonce(User& user, const Traitement_Fait& fait);

enum class Ouverture {
    Reussie,
    Abandonnee, ///< no base is open
    Fatale, ///< no base is open, and the program must end
};

/// Opens a base, converted and upgraded if it is an old one, and makes it the session's. It tells the user of any
/// failure itself, after what `fait` says was done to the file, if anything, which a conversion does too.
Ouverture Base_Ouverture(Session& session, const QString& chemin, std::optional<Traitement_Fait> fait = std::nullopt);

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
