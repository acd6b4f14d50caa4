/*
 * Writes the page of one commune: its title, a short note if there is one to show, then a table
 * with a row for each of its collections. While writing a row, Ligne_Collection also raises the
 * collection count and files the collection under its author, both in the shared Site. The main
 * page prints those totals, so the commune pages have to be written before it for its figures to
 * be complete.
 */
#include "platform/text.h"
#include "publication/list.h"
#include "publication/page.h"
#include "schema/texts.h"

using mCorbelune::Nul_Vide;

namespace mPublication {
namespace {

// The limit itself is excluded: a note of 99 characters is shown, one of 100 is left out.
constexpr int Note_Trop_Longue = 100;
constexpr Literal Police_Titre_Nombre = R"(size="3" color="#FFFFFF" face="Calibri")";
// Both the name shown in the row and the mark by which Ligne_Collection recognises that the lookup
// failed.
const QString Auteur_Inconnu = "non connu";

// The order must match the values that Ligne_Collection passes to ligne(). "Auteur" has no font
// here because its value comes wrapped in its own.
constexpr Colonne Colonnes[] = {
    {"Cote", R"(width="15%" bgcolor="{}" align="left")"},
    {"Référence", R"(width="20%" bgcolor="{}" align="left")"},
    {"Subdivision", R"(width="20%" bgcolor="{}" align="left")"},
    {"Période", R"(width="10%" bgcolor="{}" align="center")"},
    {"Registres", R"(width="8%"  bgcolor="{}" align="center")", Police_Grise, Police_Titre_Nombre},
    {"Vues", R"(width="7%"  bgcolor="{}" align="center")", Police_Grise, Police_Titre_Nombre,
     Pattern<1>(R"(width="7%" bgcolor="{}" align="center")")},
    {"Auteur", R"(width="20%" bgcolor="{}")", Sans_Police},
};

// After reporting a missing author, returns an Auteur in which only the name is set, so that the
// row can still be written.
Auteur Auteur_Lecture(const Site& site, const Collection& collection)
{
    if (auto auteur = site.base.Table_Auteurs.find(collection.NO_AUTEUR))
        return std::move(*auteur);
    site.session.user.fail(
        compose("L'auteur n°%1 pour la collection : \"%2\" est inconnu.", collection.NO_AUTEUR, collection.COTE));
    return {.NOM_AUTEUR = Auteur_Inconnu};
}

void Publication_Compte_Auteur(Site& site, const Auteur& auteur, const Branche& branche)
{
    // try_emplace leaves an existing entry alone, so an author's first collection creates the
    // entry and the later ones are appended to it in the order the rows are written.
    const auto entry = site.Auteurs_Publies.try_emplace(auteur.NO_AUTEUR, Auteur_Publie{auteur}).first;
    entry->second.publications.push_back(branche);
}

/// Where the shelf-mark leads when the views themselves cannot be reached.
QString Lien_Cote(const Archives& archives, const Collection& collection)
{
    const QString own = Nul_Vide(collection.LIEN_ARCHIVE);
    return desktop::isWebAddress(own) ? own : Lien_Collection(archives, collection);
}

// A collection whose author is unknown still counts in Nb_Collections_Publiees, but is filed under
// no author.
void Ligne_Collection(Site& site, Liste& liste, const Branche& branche)
{
    const Collection_Publiee& collection = branche.collection;
    const Auteur auteur = Auteur_Lecture(site, collection);
    ++site.Nb_Collections_Publiees;
    if (auteur.NOM_AUTEUR != Auteur_Inconnu)
        Publication_Compte_Auteur(site, auteur, branche);

    // Details need both the session's option and the collection's own flag. The shelf-mark gets an
    // address only when details are on and ACCES_VUE is off; otherwise the address stays empty and
    // webLink writes the shelf-mark as plain text.
    const bool detailed = site.session.options.Option_Publi_Vues && collection.PUBLI_VUES;
    const QString address = detailed && !collection.ACCES_VUE ? Lien_Cote(branche.service, collection) : QString();
    const QString reference = Nul_Vide(collection.REFERENCE);
    liste.ligne(webLink(address, collection.COTE), reference == u"Non connue" ? QString() : reference,
                collection.SUBDIVISION, Html("{}-{}", collection.AN_DEBUT, collection.AN_FIN), collection.Nb_Registres,
                detailed ? pageLink(Fichier_Collection(collection), collection.Nb_Vues)
                         : Html("{}", collection.Nb_Vues),
                mailLink(auteur.MEL_AUTEUR,
                         Html(R"(<font size="3" color="#808080" face="Calibri">{}</font>)", auteur.NOM_AUTEUR)));
}

} // namespace

void Publication_Page_Commune(Site& site, const Service& service, const Commune_Publiee& commune)
{
    Page page(site, Fichier_Commune(commune), {.marge = 10});
    page.Entete(Html("{}", commune.COMMUNE));
    page.Banniere(service);
    page.Navigation({pageLink(Fichier_Archives(service), service.NOM_COURT)});
    page.Titre(Html("{} ({}) - {}", commune.COMMUNE, commune.CODE_INSEE,
                    commune.AVANCEMENT == Avancement_Termine ? "Collections complètes" : "Collections disponibles"));

    const QString note = Nul_Vide(commune.NOTE);
    if (commune.PUBLI_NOTE && !note.isEmpty() && note.size() < Note_Trop_Longue) {
        page.line(R"(
            <p style="margin-top: 10; margin-bottom: 20"><font size="4" face="Calibri">{}</font></p>)",
                  note);
    }

    page.Liste_Debut();
    // The constructor writes the heading row at once, so the table must already be open.
    Liste liste(page, Colonnes);
    for (const Collection_Publiee& collection : commune.collections)
        Ligne_Collection(site, liste, {service, commune, collection});
    page.Liste_Fin();
    page.Pied(Fichier_Archives(service), service.NOM_ARCHIVES);
    page.Ecriture();
}

} // namespace mPublication
