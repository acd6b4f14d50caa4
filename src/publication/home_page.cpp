/*
 * Writes the welcome page of the site as a table of three columns: the program on the left, the
 * presentation in the middle, the state of the base on the right. Publication_Page_Accueil opens
 * and closes the outer table, and Colonne_Centrale fills the middle cell by calling Presentation,
 * Exemple, Invitation and Contacts in the order they appear on the page. The functions write
 * fragments that rely on elements opened by their callers, so moving a call changes the nesting of
 * the markup.
 */
#include "platform/product.h"
#include "publication/list.h"
#include "publication/page.h"
#include "schema/texts.h"

using mCorbelune::Nul_Vide;

namespace mPublication {
namespace {

// The first four columns have no font of their own because Exemple passes values that bring one.
// The last takes plain words, so it has a font, and its data cells are aligned left under a
// centred heading.
constexpr Colonne Colonnes_Exemple[] = {
    {"Commune", R"(width="31%" bgcolor="{}")", Sans_Police},
    {"Collection", R"(width="27%" align="center" bgcolor="{}")", Sans_Police},
    {"Période", R"(width="17%" bgcolor="{}" align="center")", Sans_Police},
    {"Vues", R"(width="25%" align="center" bgcolor="{}")", Sans_Police},
    {"Vues", R"(width="25%" align="center" bgcolor="{}")", Police_Grise, Police_Titre,
     Pattern<1>(R"(width="25%" align="left" bgcolor="{}")")},
};

void Presentation(Page& page)
{
    // The backslashes in the last list item join its three source lines, so that it leaves as a
    // single line without the indents between its parts.
    page.line(R"(
                    <p align="left"><font size="3" face="Calibri">Les registres,
                    pour la plupart sont constultables en ligne. Par contre, une
                    difficulté demeure pour accéder le plus rapidement possible
                    à l'acte que l'on recherche quand les registres
                    contiennent de nombreux actes ou quand ceux-ci sont présents
                    dans le désordre.</font></p>
                    <p align="left"><font size="3" face="Calibri">Le logiciel
                    Corbelune permet d'indexer ces registres en créant une base
                    contenant les informations nécessaires à cette recherche, à
                    savoir :</font></p>
                    <ul>
                      <li><font size="3" face="Calibri">le nom des archives départementales</font></li>
                      <li><font size="3" face="Calibri">le nom de la commune avec son code iNSEE</font></li>
                      <li><font size="3" face="Calibri">la cote de la collection</font></li>
                      <li><font size="3" face="Calibri">le registre concerné</font></li>
                      <li><font size="3" face="Calibri">\
                      la liste des vues avec la période, le numéro des vues et le nombre d'actes.&nbsp;&nbsp;\
                      </font></li>
                    </ul>
                    <p align="left"><font size="3" face="Calibri">Exemple :</font></p>)");
}

// Shows a fixed sample of an indexed register, with nothing read from the base. A cell left blank
// means that the value of the row above still holds.
void Exemple(Page& page)
{
    const auto grey = [](const auto& text) { return Html("<font {}>{}</font>", Police_Grise, text); };
    // Sets two pieces of one value side by side with no space between them: "1827-18" and "27"
    // read as 1827-1827, "002-1" and "43" as 002-143.
    const auto runs = [](const char* first, const char* second) {
        return Html(R"(<font color="#808080"><font {}>{}</font><font {}>{}</font></font>)", Police_Noire, first,
                    Police_Noire, second);
    };
    // Has to be Html: passed as a plain string, its ampersand would be escaped and the entity
    // would show as text.
    const Html blank("&nbsp;");
    // The line feed inside the literal becomes a line end in the source of the page, which a
    // browser shows as a space between the name and the code.
    const Html commune(R"(<font color="#808080">{}</font>)", grey(Html("Arras\n                  (62041)")));

    page.line(R"(
                    <div align="center">
                      <center>
                      <table border="1" width="100%">)");
    // Liste writes rows and no table around them, and its heading row goes out on construction,
    // hence the table opened just before and closed after the last row.
    Liste liste(page, Colonnes_Exemple, {.titresGras = true});
    liste.ligne(commune, runs("5MIR04", "136"), runs("1827-18", "27"), runs("002-1", "43"), "Naissances");
    liste.ligne(blank, blank, blank, grey("144-157"), "Table");
    liste.ligne(blank, blank, runs("1828-18", "28"), runs("159-", "306"), "Naissances");
    liste.ligne(blank, blank, blank, grey("307-321"), "Table");
    page.line(R"(
                      </table>
                      </center>
                    </div>)");
}

void Invitation(Page& page, const Site& site)
{
    // The link leads to site.Page_Publication, the same name under which
    // Publication_Page_Principale writes its page, so the two stay in step if the name changes.
    page.line(R"(
                    <p align="left"><font size="3" face="Calibri">Ce site va vous
                    permettre de connaître toutes les indexations réalisées et
                    de contacter l'administrateur pour lui communiquer vos propres
                    listes afin qu'elles puissent être référencées sur ce site.</font></p>
                    <p align="center"><b><font face="Calibri" size="4">{}</font></b></p>)",
              pageLink(site.Page_Publication, "Consultation"));
}

// The two halves are written even when there is nothing to put in them, so that the mail address
// keeps its place on the right when the site is absent. `address` is the completed form used for
// the link, while the text shown is general.SITE as it was entered.
void Contacts(Page& page, const General& general, const QString& address)
{
    page.line(R"(
                    <div align="center">
                      <center>
                      <table border="0" width="100%">
                        <tr>
                          <td width="50%">)");
    if (!address.isEmpty()) {
        page.line(R"(
                            <font face="Calibri" size="3">Site&nbsp:&nbsp{}</font>)",
                  webLink(address, general.SITE));
    }
    page.line(R"(
                          </td>
                          </center>
                          <td width="50%">)");
    if (!Nul_Vide(general.MEL).isEmpty()) {
        page.line(R"(
                            <p align="right"><font face="Calibri" size="3">Mél&nbsp:&nbsp{}</font>)",
                  mailLink(general.MEL, general.MEL, New_Window));
    }
    page.line(R"(
                          </td>
                        </tr>
                      </table>
                    </div>)");
}

// Opens and closes its own cell of the outer table. The four parts all go into the single cell of
// an inner table that takes 80% of the width.
void Colonne_Centrale(Page& page, const Site& site, const General& general, const QString& address)
{
    page.line(R"(          <td width="60%" valign="top" align="center" bgcolor="#F2F2F2">)");
    page.Titre(Html("{}", general.TITRE));
    page.Titre(Html("{}", general.ASSOCIATION));
    page.line(R"(
            </center>
            <div align="center">
              <table border="0" width="80%">
                <tr>
                  <td width="100%">)");
    Presentation(page);
    Exemple(page);
    Invitation(page, site);
    Contacts(page, general, address);
    page.line(R"(
                  </td>
                </tr>
              </table>
            </div>
            <center>
            </center>
          </td>)");
}

} // namespace

void Publication_Page_Accueil(const Site& site)
{
    // With no row in Table_General, the page is still written, from a default General.
    const General general = site.base.Table_General.all().first().value_or(General());
    QString address = Nul_Vide(general.SITE);
    if (address.startsWith(u"www.", Qt::CaseInsensitive))
        address.prepend("http://");

    Page page(site, Fichier_Accueil);
    page.Entete_Sommaire();
    page.Banniere(Html("L'indexation des registres numérisés"), {}, "Annuaire : Corbelune");
    // Opens in the same window, unlike the link in Contacts, which keeps webLink's default of a
    // new one.
    if (!address.isEmpty())
        page.line(R"(    <font face="Calibri" size="3">{}</font>)", webLink(address, Html("Accueil<br>"), Same_Window));
    page.line(R"(
    <div align="center">
      <center>
      <table border="0" width="100%">
        <tr>
          <td width="20%" valign="bottom" align="center">)");
    page.Programme(product::version());
    Colonne_Centrale(page, site, general, address);
    page.line(R"(
          <td width="20%" valign="bottom" align="center">
            <p><font size="2" face="Calibri"><b>Base Corbelune</b><br>
            Mise à jour le&nbsp{}<br>
            Administrateur : {}</font></td>
        </tr>
      </table>
    </div>)",
              page.Date_Du_Jour(), page.Administrateur().NOM_AUTEUR);
    // Comes last, once the outer table has been closed.
    page.Ecriture();
}

} // namespace mPublication
