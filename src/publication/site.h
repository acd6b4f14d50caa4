#pragma once

#include "platform/file_queue.h"
#include "publication/contents.h"
#include "schema/session.h"

#include <map>

namespace mPublication {

// Other sites link to these names: they must not change.
inline const QString Fichier_Accueil = "corbelune_index.htm";
inline const QString Fichier_Auteurs = "auteurs.htm";
inline const QString Fichier_En_Cours = "publications.htm";
/// The page of a service's first initial bears no letter.
QString Fichier_Archives(const Archives& archives, const QString& lettre = {});
QString Fichier_Commune(const Commune& commune);
QString Fichier_Collection(const Collection& collection);
QString Fichier_Auteur(const Auteur& auteur);
QString Fichier_Bilan(const Archives& archives);

/// A published collection with its parents.
struct Branche {
    const Service& service;
    const Commune_Publiee& commune;
    const Collection_Publiee& collection;
};

struct Auteur_Publie : Auteur {
    std::vector<Branche> publications; ///< by service, commune and shelf-mark
};

/// One run of the publication: where it writes, what it publishes, and what its pages have counted so far.
struct Site {
    Site(Session& session, const QString& Chemin_Publication);
    Q_DISABLE_COPY_MOVE(Site)

    /// The full path of a page.
    QString chemin(const QString& fichier) const;
    /// Shows the progress window for one step of the run.
    Progress etape(const QString& action, std::size_t total) const;
    std::vector<const Service*> Services_Par_Code() const;

    Session& session;
    const Base& base;
    const QString dossier;
    const QString Page_Publication; ///< file name of the main page
    const std::vector<Service> services;
    QHash<int, QString> typesActes;

    std::map<int, Auteur_Publie> Auteurs_Publies; ///< by number
    qint64 Nb_Archives_Publiees = 0;
    qint64 Nb_Communes_Publiees = 0;
    qint64 Nb_Collections_Publiees = 0;
    qint64 Nb_Pages_Vues = 0; ///< counts the collections that are not detailed too

    qint64 Nb_Auteurs_Publies() const { return std::ssize(Auteurs_Publies); }

    /// The pages on their way to the folder: a page can be regenerated, so none waits for the disc.
    mutable FileQueue pages{Durability::Cached};
};

// The writers, in the order of a run: the later ones show what the earlier ones have counted.
void Publication_Page_Commune(Site& site, const Service& service, const Commune_Publiee& commune);
void Publication_Page_Collection(const Site& site, const Branche& branche);
void Publication_Pages_Archives(Site& site);
void Publication_Page_Principale(Site& site);
void Publication_Page_Auteurs(const Site& site);
void Publication_Page_Auteur(const Site& site, const Auteur_Publie& auteur);
void Publication_Page_En_Cours(const Site& site);
void Publication_Pages_Bilan_Archives(const Site& site);
void Publication_Page_Accueil(const Site& site);

/// The letter under which a name is filed: its first character that folds to one from A to Z, or else A.
QChar Initiale_Sans_Accent(const QString& Texte);

/// The service's link start followed by the collection's link, markers included. Empty when the service's links are
/// not active, or when the two make no web address.
QString Lien_Collection(const Archives& archives, const Collection& collection);

} // namespace mPublication
