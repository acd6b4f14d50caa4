/*
 * Runs the whole publication command, from the first checks to the offer to open the result.
 * Publication_Creation() refuses an empty base, asks for the path of the main page, and then lets
 * Publication() write the pages through one Site, whose counters and author map link the steps.
 * The marks in the base are written only after the file queue has finished. Errors thrown on the
 * way end up in one attempt() and are shown as a warning.
 */
#include "publication/run.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/text.h"
#include "publication/site.h"
#include "schema/system.h"

#include <QFileInfo>

#include <algorithm>

namespace mPublication {
namespace {

// An empty Verdict lets the run go on. Only the presence of rows is tested here, not whether any
// collection is validated; Publication() learns that from Nb_Collections_Publiees once the pages
// are written.
Verdict Publication_Controle(const Base& base)
{
    if (base.Table_Archives.isEmpty())
        return Refusal{"Il n'existe aucune atchive à publier."};
    if (base.Table_Collections.isEmpty())
        return Refusal{"Il n'existe aucune collection validée ou non à publier."};
    return {};
}

/// The path of the main page, unless the user gives up.
std::optional<QString> Chemin_Choix(Session& session)
{
    const QString question = compose(
        "Voulez-vous créer les pages HTML pour publier le contenu de la base : \"%1\" pour les collections validées %2",
        session.Nom_Base(),
        session.options.Option_Publi_Vues
            ? "avec les pages de description des vues."
            : "\nmais sans les pages de description des vues.\nNB : voir le menu : Outils-Options-Fonction.");
    if (!session.user.confirm(question))
        return std::nullopt;

    const auto path = session.user.chooseFileToSave({.title = "Création des pages de publication",
                                                     .filter = "Pages HTML (*.htm *.html)",
                                                     .folder = session.options.Dossier_Publication,
                                                     .name = "corbelune_publication.htm"});
    // The dialog accepts any file name, and the main page replaces what it finds, so choosing the
    // open base would overwrite it. The error is caught in Publication_Creation() and shown there.
    if (path && isSameFile(*path, session.Chemin_Base()))
        throw Error(Error::InUse, compose("Le fichier %1 est la base ouverte : il ne peut pas être remplacé.", *path));
    return path;
}

void Pages_Collections(Site& site, const Service& service, const Commune_Publiee& commune)
{
    // Pointers let the pages be written in order of number while the commune's own list, which is
    // const, keeps its order. They stay valid because site.services does not change during a run.
    std::vector<const Collection_Publiee*> byNumber;
    for (const Collection_Publiee& collection : commune.collections)
        byNumber.push_back(&collection);
    std::ranges::sort(byNumber, {}, &Collection::NO_COLLECTION);
    for (const Collection_Publiee* collection : byNumber) {
        Publication_Page_Collection(site, {service, commune, *collection});
        // Counted here because the page writer receives a const Site.
        ++site.Nb_Pages_Vues;
    }
}

void Pages_Communes(Site& site)
{
    Progress progress = site.etape("Création des pages collections et vues", site.services.size());
    for (const Service& service : site.services) {
        progress.advance();
        for (const Commune_Publiee& commune : service.communes) {
            if (!commune.aSaPage())
                continue;
            Publication_Page_Commune(site, service, commune);
            if (site.session.options.Option_Publi_Vues)
                Pages_Collections(site, service, commune);
        }
    }
}

// Must come after the steps that fill Auteurs_Publies, as an author missing from the map gets no
// page. The map cannot change under the loop, since both this function and the page writer see a
// const Site.
void Pages_Auteurs(const Site& site)
{
    Progress progress = site.etape("Création des pages pour chaque auteur", site.Auteurs_Publies.size());
    for (const auto& [number, auteur] : site.Auteurs_Publies) {
        progress.advance();
        Publication_Page_Auteur(site, auteur);
    }
}

/// Writes every page. Returns whether the home page is among them: the user may keep one that they have reworked.
bool Pages_Ecriture(Site& site)
{
    Pages_Communes(site);
    Publication_Pages_Archives(site);
    Publication_Page_Principale(site);
    Publication_Page_Auteurs(site);
    Pages_Auteurs(site);

    // The test below looks at the disc, where a page still in the queue would not be seen yet.
    site.pages.finish(); // the main page may bear the home page's name
    const Question again{compose("La page : \"%1\" existe déjà, voulez-vous la recréer ?", Fichier_Accueil),
                         "Création de la page d'accueil", Icon::None};
    // The user is asked only if the file exists, as the first test cuts the second short. Any
    // answer but Yes keeps the present page.
    const bool Accueil_A_Ecrire =
        !QFileInfo::exists(site.chemin(Fichier_Accueil)) || site.session.user.ask(again) == Answer::Yes;
    Publication_Page_En_Cours(site);
    Publication_Pages_Bilan_Archives(site);
    if (Accueil_A_Ecrire)
        Publication_Page_Accueil(site);
    return Accueil_A_Ecrire;
}

// The line on view pages is left out when there are none. If the home page was kept or is
// otherwise not written, a blank line goes first and a note names the main page that it has to
// link to.
QString Bilan_Texte(const Site& site, bool accueilEcrit)
{
    const auto pages = [](qint64 count, const char* kind) { return compose(" - %1 pages \"%2\"", count, kind); };
    QStringList lines{compose("Cette publication à partir du fichier : \"%1\" a généré :", site.session.Nom_Base()),
                      " - 1 page \"Liste des auteurs\"", pages(site.Nb_Archives_Publiees, "Archives"),
                      pages(site.Nb_Communes_Publiees, "Communes"), pages(site.Nb_Collections_Publiees, "Collections")};
    if (site.Nb_Pages_Vues > 0)
        lines << pages(site.Nb_Pages_Vues, "Vues");
    lines << pages(site.Nb_Auteurs_Publies(), "Auteurs") << " - 1 page \"Publication en cours\""
          << pages(site.Nb_Archives_Publiees, "Publications par département") << "Voulez-vous les visualiser ?";
    if (!accueilEcrit) {
        lines.prepend({});
        lines << compose("Nota : La page : \"%1\" est à créer", Fichier_Accueil)
              << compose("            avec un appel de la page : \"%1\".", site.Page_Publication);
    }
    return lines.join(u'\n');
}

void Publication(Session& session, const QString& Chemin_Publication)
{
    User& user = session.user;
    std::optional<Busy> busy(std::in_place, user);
    // The run reads the whole base about once.
    const engine::CacheLimit cache(session.base().database().connection());
    Site site(session, Chemin_Publication);
    const bool accueilEcrit = Pages_Ecriture(site);
    // The first finish() was called inside Pages_Ecriture() before the last pages were queued, so
    // these need another one before any mark is set.
    site.pages.finish();
    // Last, so that the marks never tell of pages that could not be written.
    if (const auto refused = attempt([&] { Marques_Ecriture(session.base(), site.services); })) {
        throw Error(refused->number(),
                    refused->text()
                        + (engine::undone(*refused)
                               ? "\nLes pages de la publication sont écrites, mais la base n'a pas pu "
                                 "enregistrer quelles archives et quelles communes sont publiées."
                               : "\nLes pages de la publication sont écrites."));
    }
    // Ended by hand, or the busy state would last through the closing dialogs.
    busy.reset();

    // Without a validated collection the run still writes its pages and marks, but the summary and
    // the offer to open the site give way to this warning.
    if (site.Nb_Collections_Publiees == 0)
        user.warn("Aucune collection est validée pour être publiée.");
    else if (user.confirm(Bilan_Texte(site, accueilEcrit), "Bilan de la publication"))
        mCorbelune::Fichier_Ouverture(user, accueilEcrit ? site.chemin(Fichier_Accueil) : Chemin_Publication);
}

} // namespace

void Publication_Creation(Session& session)
{
    // A refusal and a thrown error both end in a warning, while giving up in either dialog leaves
    // without a word.
    const auto error = attempt([&] {
        if (const Verdict refusal = Publication_Controle(session.base()))
            session.user.warn(refusal->text);
        else if (const auto path = Chemin_Choix(session))
            Publication(session, *path);
    });
    if (error)
        session.user.warn(error->text());
}

} // namespace mPublication
