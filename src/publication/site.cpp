/*
 * Fixes the names and the folder of the published files and loads what a run shares between its
 * pages. The file names are built from record numbers, so renaming a commune or an author does not
 * move its page. A Site reads the services once, at construction, and every page of the run works
 * from that same copy.
 */
#include "publication/site.h"

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/text.h"
#include "schema/labels.h"
#include "schema/system.h"
#include "schema/texts.h"

#include <algorithm>

using namespace mCorbelune;

namespace mPublication {

// Number 12 with the letter B gives archives_12B.htm, and without a letter archives_12.htm.
QString Fichier_Archives(const Archives& archives, const QString& lettre)
{
    return compose("archives_%1%2.htm", archives.NO_ARCHIVES, lettre);
}

QString Fichier_Commune(const Commune& commune)
{
    return compose("commune_%1.htm", commune.NO_COMMUNE);
}

QString Fichier_Collection(const Collection& collection)
{
    return compose("collection_%1.htm", collection.NO_COLLECTION);
}

QString Fichier_Auteur(const Auteur& auteur)
{
    return compose("auteur_%1.htm", auteur.NO_AUTEUR);
}

QString Fichier_Bilan(const Archives& archives)
{
    return compose("publications_%1.htm", archives.NO_ARCHIVES);
}

// Members are initialised in the order of their declaration in the class, so `base` must stay
// declared before `services`, which is read through it.
Site::Site(Session& session, const QString& Chemin_Publication)
    : session(session)
    , base(session.base())
    , dossier(Chemin_Decoupage(Chemin_Publication).dossier)
    , Page_Publication(Chemin_Decoupage(Chemin_Publication).fichier)
    , services(Services_Lecture(base))
{
    for (const Entry& type : Types_Actes_Tous(base))
        typesActes.insert(type.key, type.text);
}

QString Site::chemin(const QString& fichier) const
{
    return joinPath(dossier, fichier);
}

Progress Site::etape(const QString& action, std::size_t total) const
{
    return {session.user, "Publication", action, qint64(total)};
}

std::vector<const Service*> Site::Services_Par_Code() const
{
    std::vector<const Service*> sorted;
    for (const Service& service : services)
        sorted.push_back(&service);
    // Services with equal codes keep their order in `services`. The pointers refer into that
    // vector and are good only as long as the Site lives.
    std::ranges::stable_sort(sorted, nameBefore, &Service::CODE);
    return sorted;
}

QString Lien_Collection(const Archives& archives, const Collection& collection)
{
    const QString start = Nul_Vide(archives.LIEN_ARCHIVE);
    const QString rest = Nul_Vide(collection.LIEN_ARCHIVE);
    // The service's start decides if there is one; otherwise the collection's own link must be a
    // whole web address. A collection without a link gives an empty result even if the service has
    // a valid start.
    const bool usable = archives.LIEN_ACTIF && !rest.isEmpty() && desktop::isWebAddress(start.isEmpty() ? rest : start);
    return usable ? start + rest : QString();
}

} // namespace mPublication
