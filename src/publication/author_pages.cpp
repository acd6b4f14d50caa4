/*
 * Writes the page that lists the published authors, and the page of one author with the
 * collections published under that name. Both read Auteur_Publie::publications in order and use
 * Groupes to see where a service or a commune begins: the list needs only the counts, while the
 * author's page also leaves repeated cells empty. The list looks its authors up in
 * site.Auteurs_Publies, which must be filled beforehand.
 */
#include "publication/list.h"
#include "publication/page.h"
#include "schema/labels.h"

namespace mPublication {
namespace {

constexpr Cadre Cadre_Auteur{.marge = 5, .finNavigation = " <br>", .retraitRetour = 10};

// Ligne_Auteur() gives its cells by position, so a column moved here must move there too.
constexpr Colonne Colonnes_Auteurs[] = {
    {.titre = "Nom",
     .attributs = R"(width="30%" bgcolor="{}" align="left")",
     .attributsDonnees = Pattern<1>(R"(width="30%" bgcolor="{}")")},
    {.titre = "Association",
     .attributs = R"(width="40%" bgcolor="{}" align="left")",
     .attributsDonnees = Pattern<1>(R"(width="40%" bgcolor="{}")")},
    {"Archives", R"(width="10%" bgcolor="{}" align="center")"},
    {"Communes", R"(width="10%" bgcolor="{}" align="center")"},
    {"Collections", R"(width="10%" bgcolor="{}" align="center")"},
};

constexpr Colonne Colonnes_Auteur[] = {
    {"Archives", R"(width="24%" bgcolor="{}")"},
    {"Communes", R"(width="19%" bgcolor="{}")"},
    {"Collections", R"(width="13%" bgcolor="{}")"},
    {"Référence", R"(width="15%" bgcolor="{}")"},
    {"Période", R"(width="14%" bgcolor="{}" align="center")"},
    {"Registres", R"(width="11%" align="center" bgcolor="{}")", Police_Noire, Police_Titre_Inverse,
     Pattern<1>(R"(width="11%" align="center" bgcolor="{}" height="19")")},
};

/// Follows the rows of one level along an author's publications, which come grouped by service and commune.
class Groupes {
public:
    /// Whether this row opens a new group.
    bool enter(int key)
    {
        // exchange() stores the new key and returns the former one. An empty optional differs from
        // any number, so the first row opens a group: the keys 4, 4, 7 give true, false, true and
        // a count of 2.
        const bool opens = std::exchange(m_key, key) != key;
        m_count += opens;
        return opens;
    }

    // Counts the openings and not the distinct keys: 4, 7, 4 would give 3, which is why the rows
    // must come grouped.
    qint64 count() const { return m_count; }

private:
    std::optional<int> m_key;
    qint64 m_count = 0;
};

void Ligne_Auteur(Liste& liste, const Auteur_Publie& auteur)
{
    Groupes services;
    Groupes communes;
    // Only the counts matter here, so what enter() returns is dropped.
    for (const Branche& branche : auteur.publications) {
        services.enter(branche.service.NO_ARCHIVES);
        communes.enter(branche.commune.NO_COMMUNE);
    }
    const QString file = Fichier_Auteur(auteur);
    liste.ligne(pageLink(file, auteur.NOM_AUTEUR), pageLink(file, auteur.ASSOCIATION), services.count(),
                communes.count(), auteur.publications.size());
}

// Closes the last row and the table itself, since the author's page does not call Liste_Fin(). The
// count of communes is put in words: "une commune" for 1, "3 communes" for 3.
void Bilan_Auteur(Page& page, const Auteur_Publie& auteur, qint64 communes)
{
    page.line(R"(
                </tr>
             </table>
              <p align="center"><font face="Calibri" size="2">{} collections pour {}</font>
              <p><font size="3" face="Calibri">Contacter : {}
              </font>
              <p><font size="3" face="Calibri">
        <br>
              </font>
            </div>
          </td>
          </td>)",
              auteur.publications.size(), communes == 1 ? Html("une commune") : Html("{} communes", communes),
              mailLink(auteur.MEL_AUTEUR, auteur.NOM_AUTEUR));
}

} // namespace

void Publication_Page_Auteurs(const Site& site)
{
    const Entries byName = mCorbelune::Auteurs_Chargement(site.base);
    // The total covers the authors that get no row as well, and the loop advances before it looks
    // an author up, so that the progress reaches its end.
    Progress progress = site.etape("Création de la page de la liste des auteurs", byName.size());

    Page page(site, Fichier_Auteurs, {.marge = 10});
    page.Entete(Html("Liste des auteurs de Corbelune"));
    page.Banniere(Html("Publications"));
    page.Navigation();
    page.Titre(Html("Liste des auteurs"));
    page.Liste_Debut();
    Liste liste(page, Colonnes_Auteurs, {.retrait = 8});
    for (const Entry& entry : byName) {
        progress.advance();
        // An author who is not in Auteurs_Publies is left out. The rows follow byName, not the
        // order of the map.
        if (const auto found = site.Auteurs_Publies.find(entry.key); found != site.Auteurs_Publies.end())
            Ligne_Auteur(liste, found->second);
    }
    page.Liste_Fin();
    page.Pied(Html("<p>{}</p>", page.Retour()));
    page.Ecriture();
}

void Publication_Page_Auteur(const Site& site, const Auteur_Publie& auteur)
{
    Page page(site, Fichier_Auteur(auteur), Cadre_Auteur);
    page.Entete(Html("{}", auteur.NOM_AUTEUR));
    page.Banniere(Html("Inventaire des publications"));
    page.Navigation();
    page.line(R"(
            <p style="margin-top: 20; margin-bottom: 20">
            <font size="5" face="Calibri"> Collections publiées par {}</font></p>)",
              auteur.NOM_AUTEUR);

    page.Liste_Debut();
    Liste liste(page, Colonnes_Auteur, {.lignesFermees = false});
    Groupes services;
    Groupes communes;
    for (const auto& [service, commune, collection] : auteur.publications) {
        // A cell without a value means the same as the row above. For the rows A/X, A/X, A/Y, the
        // service stands on the first only, and the commune on the first and the third.
        std::optional<Html> serviceCell;
        std::optional<Html> communeCell;
        // enter() must run on every row, as it is what remembers the key for the next one.
        if (services.enter(service.NO_ARCHIVES))
            serviceCell = Html("{}", service.NOM_COURT);
        if (communes.enter(commune.NO_COMMUNE))
            communeCell = pageLink(Fichier_Commune(commune), commune.COMMUNE);
        liste.ligne(serviceCell, communeCell, collection.COTE, collection.REFERENCE,
                    Html("{}-{}", collection.AN_DEBUT, collection.AN_FIN), collection.Nb_Registres);
    }
    // Comes after the loop, as the count of communes is complete only then.
    Bilan_Auteur(page, auteur, communes.count());
    page.Marge_Droite(false);
    page.Pied();
    page.Ecriture();
}

} // namespace mPublication
