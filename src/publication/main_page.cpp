/*
 * Writes the main page of the publication in three columns: the authors, the archive services and
 * the volumes. The figures come from the shared Site: collections and authors were gathered while
 * the commune pages were written, and Colonne_Archives counts the services as it lists them.
 * Colonne_Volumes prints that last count, so it has to run after Colonne_Archives.
 */
#include "platform/product.h"
#include "publication/list.h"
#include "publication/page.h"
#include "schema/texts.h"

using mCorbelune::Nul_Vide;

namespace mPublication {
namespace {

constexpr Colonne Colonnes[] = {
    {"Départements", R"(width="45%" align="left" bgcolor="{}")"},
    {"Archives", R"(width="15%" align="center" bgcolor="{}")"},
    {"Communes en cours/finies", R"(width="40%" align="center" bgcolor="{}")"},
};

/// Opens a side column and its box.
void Encadre_Debut(Page& page, const QString& titre)
{
    // The title spans two columns because the rows of Encadre_Ligne have two cells. The cell of
    // the side column opened here is not closed by Encadre_Fin, which leaves room for text under
    // the box.
    page.line(R"(
          <td width="20%" valign="top" align="center">
            <div align="center">
              <table border="1" width="80%">
                <tr>
                  <td width="100%" colspan="2" align="center" bgcolor="#D7EBFF">\
                  <font face="Calibri" size="3" color="#0000FF">{}</font></td>
                </tr>)",
              titre);
}

/// A row of a box: a name and a figure, whose cells bear the attributes `left` and `right`.
template <class Value>
void Encadre_Ligne(Page& page, Literal left, Literal right, Literal font, const QString& nom, const Value& valeur)
{
    // The one font serves both cells, while each has its own attributes. The heading row of a box
    // is written this way too, with words in place of the figure.
    page.line(R"(
                <tr>
                  <td {}><font {}>{}</font></td>
                  <td {}><font {}>{}</font></td>
                </tr>)",
              left, font, nom, right, font, valeur);
}

void Encadre_Fin(Page& page)
{
    // Closes the table and its block, nothing more. Colonne_Archives also uses it to end its list.
    page.line(R"(
              </table>
            </div>)");
}

void Colonne_Auteurs(Page& page, const Site& site)
{
    constexpr Literal heading = R"(width="25%" align="center" bgcolor="#0000FF")";
    constexpr Literal cell = R"(width="20%" align="center" bgcolor="#FFFFFF")";
    constexpr Literal font = R"(face="Calibri" size="3")";
    // An author without an association counts as private and the rest as associative, so the two
    // rows always add up to Nb_Auteurs_Publies(): of 10 authors with 4 private, 6 are associative.
    const qint64 privates = std::ranges::count_if(
        site.Auteurs_Publies, [](const auto& entry) { return Nul_Vide(entry.second.ASSOCIATION).isEmpty(); });

    Encadre_Debut(page, "Auteurs");
    Encadre_Ligne(page, heading, heading, Police_Titre, "Type", "Nombre");
    Encadre_Ligne(page, cell, cell, font, "Privé", privates);
    Encadre_Ligne(page, cell, cell, font, "Associatif", site.Nb_Auteurs_Publies() - privates);
    for (const Html& link :
         {pageLink(Fichier_Auteurs, "Liste des auteurs"), pageLink(Fichier_En_Cours, "Publications en cours")}) {
        page.line(R"(
                <tr>
                  <td width="40%" align="center" bgcolor="#FFFFFF" colspan="2"><font {}>{}</font></td>
                </tr>)",
                  font, link);
    }
    Encadre_Fin(page);
    // Goes under the box, in the side column that is still open.
    page.Programme("v" + product::version());
}

void Colonne_Archives(Page& page, Site& site)
{
    page.line(R"(          <td width="60%" valign="top" align="center" bgcolor="#F2F2F2">)");
    page.Titre(Html("Liste des archives départementales"));
    page.Liste_Debut();
    Liste liste(page, Colonnes, {.titresGras = true});
    for (const Service* service : site.Services_Par_Code()) {
        const qint64 inProgress = service->Nb_Communes_En_Cours();
        const qint64 published = service->Nb_Communes_Avec_Page();
        // A service with neither a commune in progress nor a page gets no row and is not counted.
        // One of the two is enough, so the total can include services that have no page of their
        // own.
        if (inProgress == 0 && published == 0)
            continue;
        ++site.Nb_Archives_Publiees;
        // Made Html once, so that the name is escaped here and not a second time when it is placed
        // inside the link.
        const Html name("{}", service->NOM_ARCHIVES);
        const Html progress("{}/{}", inProgress, published);
        // The two links are independent. With 2 communes in progress and none published, the name
        // is plain and "2/0" leads to Fichier_Bilan; with 0 and 5, the name is a link and "0/5" is
        // plain.
        liste.ligne(published > 0 ? pageLink(Fichier_Archives(*service), name) : name,
                    webLink(Nul_Vide(service->SITE_ARCHIVE), Html("AD {}", service->CODE)),
                    inProgress > 0 ? pageLink(Fichier_Bilan(*service), progress) : progress);
    }
    Encadre_Fin(page);
    page.line("          </td>");
    if (site.Nb_Archives_Publiees == 0) {
        page.line(R"(
          <p align="center"><font face="Calibri" color="#FF0000" size="3">\
          Cette base ne contient aucune archive de commune ayant des collections validées.</font></p>)");
    }
}

void Colonne_Volumes(Page& page, const Site& site)
{
    Encadre_Debut(page, "Volumes");
    Encadre_Ligne(page, R"(width="50%" bgcolor="#0000FF")", R"(width="50%" align="center" bgcolor="#0000FF")",
                  Police_Titre, "Niveau", "Nombre");
    // The counts are copied at this point, so whatever is added to the Site afterwards does not
    // show.
    const std::pair<const char*, qint64> volumes[] = {{"Archives", site.Nb_Archives_Publiees},
                                                      {"Communes", site.Nb_Communes_Publiees},
                                                      {"Collections", site.Nb_Collections_Publiees},
                                                      {"Auteurs", site.Nb_Auteurs_Publies()}};
    for (const auto& [level, count] : volumes) {
        Encadre_Ligne(page, R"(width="50%" bgcolor="#FFFFFF")", R"(width="50%" align="center" bgcolor="#FFFFFF")",
                      Police_Noire, level, count);
    }
    Encadre_Fin(page);

    const Auteur administrator = page.Administrateur();
    Html mail;
    // Without an "@" in the address, `mail` stays empty and the last line of the paragraph holds
    // no link.
    if (Nul_Vide(administrator.MEL_AUTEUR).contains(u'@'))
        mail.add("Mél&nbsp:&nbsp{}", mailLink(administrator.MEL_AUTEUR, administrator.MEL_AUTEUR));
    // Ends with the closing of the cell that Encadre_Debut opened.
    page.line(R"(
            <p><font size="2" face="Calibri"><b>Base Corbelune</b><br>
            Mise à jour le {}<br>
            Administrateur: {}<br>
            {}</font></td>)",
              page.Date_Du_Jour(), administrator.NOM_AUTEUR, mail);
}

} // namespace

// Takes the Site as non-const because listing the services raises Nb_Archives_Publiees. Nothing
// here sets that count back to zero, so the figure is right for one call per Site.
void Publication_Page_Principale(Site& site)
{
    Page page(site, site.Page_Publication);
    // The Html is a temporary that lives until the call returns, which is what allows the
    // reference returned by line() to be passed on.
    page.Entete_Sommaire(Html().line(R"(
    <meta name="Generator" content="{}">
    <meta name='keywords' content='Corbelune, Archives, Indexation, Généalogie, Pravenc, Registre'>
    <meta name='robots' content='all'>)",
                                     product::title()));
    // The empty line puts a line end in front, so that the text starts on its own line in the
    // source of the page.
    page.Banniere(Html().line("").add("                L'indexation des registres numérisés"));
    page.line(R"(
    <font face="Calibri" size="3">{}</font><br>
    <div align="center">
      <center>
      <table border="0" width="100%">
        <tr>)",
              pageLink(Fichier_Accueil, Html("Accueil<br>")));
    Colonne_Auteurs(page, site);
    Colonne_Archives(page, site);
    Colonne_Volumes(page, site);
    page.line(R"(
        </tr>
      </table>
      </center>
    </div>
    <p><font face="Calibri" size="3">retour vers {}</font></p>)",
              pageLink(Fichier_Accueil, "Accueil"));
    page.Ecriture();
}

} // namespace mPublication
