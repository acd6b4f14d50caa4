/*
 * Writes the pages that list the communes still being indexed: one page for the whole base, and
 * one for each service. Both kinds take the services in order of code, keep the communes for which
 * estEnCours() holds, and add one row for each. Ouverture() and Fermeture() bracket the rows, so
 * the frame is the same on both, and nothing is complete in the folder until Fermeture() has run.
 */
#include "publication/list.h"
#include "publication/page.h"
#include "schema/labels.h"

namespace mPublication {
namespace {

constexpr char Action[] = "Création de la liste des publications en cours";
// The members not named here keep the defaults of Cadre, such as the margin of 15 per cent.
constexpr Cadre Cadre_En_Cours{.retraitNavigation = 6, .retraitLiens = 9};

// The order must match the arguments of liste.ligne() in Publication_Page_En_Cours(), and the
// widths add up to 100 per cent: 35 + 30 + 15 + 20.
constexpr Colonne Colonnes_Base[] = {
    {"Archives", R"(width="35%" align="left"   bgcolor="{}")"},
    {"Communes", R"(width="30%" align="left"   bgcolor="{}")"},
    {"Codes&nbsp;INSEE", R"(width="15%" align="center" bgcolor="{}")"},
    {"Auteurs", R"(width="20%" align="left"   bgcolor="{}")"},
};

// Matches the rows of Publication_Pages_Bilan_Archives() in the same way, with 35 + 15 + 15 + 35.
constexpr Colonne Colonnes_Service[] = {
    {"Communes", R"(width="35%" align="left"   bgcolor="{}")"},
    {"Codes&nbsp;INSEE", R"(width="15%" align="center" bgcolor="{}")"},
    {"Collections", R"(width="15%" align="center" bgcolor="{}")"},
    {"Auteurs", R"(width="35%" align="left"   bgcolor="{}")"},
};

/// Who works on a commune, one name a line.
Html Auteurs_Commune(const Base& base, const Commune& commune)
{
    // Stays empty until a first name is found, which serves twice: the break goes only between
    // names, and a commune without any progress row falls back to the text below.
    std::optional<Html> names;
    for (const Avancement& work : base.Table_Avancement.walk(IDX_AVANCE_COMMUNE_NO, commune.NO_COMMUNE))
        (names ? names->add("<br>") : names.emplace()).add("{}", mCorbelune::Auteur_Nom(base, work.NO_PERSONNE));
    return names.value_or(Html("non connu"));
}

Liste Ouverture(Page& page, const Html& titre, const Html& banniere, const Html& sujet,
                std::span<const Colonne> colonnes)
{
    page.Entete(titre);
    page.Banniere(banniere);
    page.Navigation();
    page.Titre(sujet);
    page.Liste_Debut();
    return {page, colonnes, {.titresGras = true}};
}

void Fermeture(Page& page)
{
    page.Liste_Fin();
    page.Pied();
    page.Ecriture();
}

} // namespace

void Publication_Page_En_Cours(const Site& site)
{
    Progress progress = site.etape(Action, site.services.size());
    Page page(site, Fichier_En_Cours, Cadre_En_Cours);
    Liste liste = Ouverture(page, Html("Corbelune - Publications en cours"), Html("Publications en cours"),
                            Html("Liste des communes en cours d'indexation"), Colonnes_Base);
    for (const Service* service : site.Services_Par_Code()) {
        progress.advance();
        // Set anew for each service. The exchange in the row hands over the name once and leaves a
        // blank for the rows after it: three communes in progress give the name, then two blanks.
        // A service with none adds no row at all.
        std::optional<QString> name = service->NOM_COURT; // on its first row only
        for (const Commune_Publiee& commune : service->communes) {
            if (commune.estEnCours())
                liste.ligne(std::exchange(name, " "), commune.COMMUNE, commune.CODE_INSEE,
                            Auteurs_Commune(site.base, commune));
        }
    }
    Fermeture(page);
}

void Publication_Pages_Bilan_Archives(const Site& site)
{
    Progress progress = site.etape(Action, site.services.size());
    for (const Service* service : site.Services_Par_Code()) {
        progress.advance();
        // Made inside the loop, as a Page stands for one file and cannot be reused. A service with
        // no commune in progress still gets its page, with a list that has no rows.
        Page page(site, Fichier_Bilan(*service), Cadre_En_Cours);
        Liste liste = Ouverture(page, Html("Corbelune - Bilan par archives"), Html("Etat des publications en cours"),
                                Html("{}", service->NOM_ARCHIVES), Colonnes_Service);
        for (const Commune_Publiee& commune : service->communes) {
            if (commune.estEnCours())
                liste.ligne(commune.COMMUNE, commune.CODE_INSEE, "en cours", Auteurs_Commune(site.base, commune));
        }
        Fermeture(page);
    }
}

} // namespace mPublication
