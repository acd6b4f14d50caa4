#pragma once

#include <QString>

class Session;
class Settings;
class User;

namespace mCorbelune {

struct Chemin {
    QString dossier;
    QString fichier;
};

/// Splits a path at its last separator. The folder has no final separator, unless it is the root.
Chemin Chemin_Decoupage(const QString& chemin);

/// A folder of the settings, without its final separator; the current folder when none is stored.
QString Dossier_Lecture(const Settings& settings, const QString& section, const QString& cle);

QString Dossier_Temporaire();

/// The name of whoever runs the program; "inconnu" when the system gives none.
QString Utilisateur_Nom();

/// Has the desktop open a file with its usual program, and tells the user when that fails.
void Fichier_Ouverture(User& user, const QString& chemin);

/// Opens an address in the browser. Addresses come from other people's files: any that is not http or https is
/// refused with a message, in which `objet` says whose address it is.
void Adresse_Ouverture(User& user, const QString& adresse, const QString& objet = "de la vue");

/// Starts the desktop's calculator. When there is none it says so and sets Session::Calculatrice_Absente.
void Calculatrice_Lancement(Session& session);

} // namespace mCorbelune
