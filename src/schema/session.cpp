/*
 * Owns the open base and keeps the state that depends on it in step as bases are attached and
 * detached. The options are read once at construction and give the starting folder; the pointer to
 * the base is null while none is open.
 */
#include "schema/session.h"

#include <QDir>
#include <QFileInfo>

// The folder is taken from options, which must therefore stay declared before Dossier_Base.
Session::Session(User& user, Settings& settings)
    : user(user)
    , settings(settings)
    , options(Options::read(settings))
    , Dossier_Base(options.Dossier_Bases)
{
}

Base& Session::base() const
{
    if (!Base_Donnees)
        throw Error(Error::NoSuchItem, "Aucune base n'est ouverte.");
    return *Base_Donnees;
}

QString Session::Chemin_Base() const
{
    return Base_Donnees ? QDir::toNativeSeparators(Base_Donnees->database().path()) : QString();
}

QString Session::Nom_Base() const
{
    return QFileInfo(Chemin_Base()).fileName();
}

void Session::hearDiscFailures(Base& base)
{
    base.database().setDiscHearer([this](const Error& failure) {
        user.warn("Les modifications sont enregistrées dans la base." + discWarning(failure));
    });
}

QString Session::Mot_De_Passe() const
{
    return settings.text("Fonctions", "MotDePasse", "corbel");
}

void Session::attach(std::unique_ptr<Base> base)
{
    // Checked before any member changes, so a base without authors is refused and the session
    // stays as it was.
    const auto author = base->Table_Auteurs.all().first();
    if (!author)
        throw Error(Error::NoSuchRow, "La base ne contient aucun auteur.");

    hearDiscFailures(*base);
    Base_Donnees = std::move(base);
    // Chemin_Base reads Base_Donnees, so this must follow the move.
    Dossier_Base = QDir::toNativeSeparators(QFileInfo(Chemin_Base()).absolutePath());
    No_Auteur_Courant = No_Auteur_Affiche = author->NO_AUTEUR;
    No_Type_Registre_Courant = 0;
    position = {};
}

void Session::detach()
{
    Base_Donnees.reset();
    position = {};
}

void Session::Auteur_Courant_Lecture()
{
    // With no author left, the number becomes 0.
    No_Auteur_Courant = base().Table_Auteurs.all().min(&Auteur::NO_AUTEUR).value_or(0);
}
