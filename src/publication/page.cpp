/*
 * Builds the HTML of one page in memory, block by block, and hands it to the site's file queue.
 * Navigation() opens a layout table and its content cell, and Marge_Droite(), reached directly or
 * through Liste_Fin(), closes that table again, so the calls must come in page order. Widths and
 * indents come from the Cadre given at construction. Envoi() may be called between rows to pass on
 * text that has grown large, and Ecriture() must come last, since it sends the remainder.
 */
#include "publication/page.h"

#include "platform/files.h"
#include "platform/product.h"
#include "platform/text.h"

namespace mPublication {

Page::Page(const Site& site, QString fichier, const Cadre& cadre)
    : m_site(site)
    , m_fichier(std::move(fichier))
    , m_cadre(cadre)
{
    constexpr qsizetype UsualSize = 32 * 1024;
    reserve(UsualSize);
}

// `metas` stands right before the indented title with nothing between them, so a non-empty value
// must bring its own indents and end with a line break. An empty one leaves the title line as it
// is.
void Page::Tete(const Html& metas, const Html& titre)
{
    // Every page says how its bytes are coded, so that no browser has to guess the accents.
    line(R"(
<!DOCTYPE html>
<html>
  <head>
    <meta http-equiv="Content-Language" content="fr">
    <meta http-equiv="Content-Type" content="text/html; charset=windows-1252">
{}    <title>{}</title>
  </head>)",
         metas, titre);
}

void Page::Entete(const Html& titre)
{
    Tete({}, titre);
    line(R"(    <body bgcolor="#ffffcc">)");
}

void Page::Entete_Sommaire(const Html& metas)
{
    Tete(metas, Html("Corbelune - Indexation"));
    line(R"(  <body bgcolor="#FFFFCC">)");
}

void Page::Banniere(const Html& texte, const Html& suite, const QString& nom)
{
    line(R"(
    <div align="center">
        <table border="0" width="100%">
          <tbody><tr>
            <td bgcolor="#660033" width="66%">
              <p style="" align="center">
                <font color="#ffff00" face="Calibri" size="6">{}</font></p>\
                <p align="center"><font color="#ffff00" face="Calibri" size="5">{}</font></p>{}</td>
      </tr>
      </tbody></table>
    </div>)",
         nom, texte, suite);
}

void Page::Banniere(const Archives& archives, const Html& suite)
{
    Banniere(Html("{} ({})", archives.NOM_ARCHIVES, archives.CODE), suite);
}

void Page::Navigation(const std::vector<Html>& niveaux)
{
    const Indent outer{m_cadre.retraitNavigation};
    const Indent inner{m_cadre.retraitLiens};
    line(R"({}<font face="Calibri" size="3">)", outer);
    line("{}{} &gt;", inner, pageLink(Fichier_Accueil, "Accueil"));
    // Added without ending the line, because a separator is due only if a level follows. Each turn
    // of the loop first finishes the open line with the separator, then starts the next link, so
    // the last link is followed by finNavigation alone.
    add("{}{}", inner, pageLink(m_site.Page_Publication, "Archives"));
    for (const Html& niveau : niveaux)
        line(" &gt;").add("{}{}", inner, niveau);
    line("{}", m_cadre.finNavigation);
    line("{}</font><br>", outer);

    // The margins and the content share the full width: a margin of 15 gives 15 + 70 + 15. The
    // content cell is left open for the blocks that follow.
    line(R"(
    <div align="center">
      <center>
      <table border="0" width="100%">
        <tr>
          <td width="{}%" valign="top" align="center">
          </td>
          <td width="{}%" valign="top" align="center" bgcolor="#F2F2F2">)",
         m_cadre.marge, 100 - 2 * m_cadre.marge);
}

void Page::Titre(const Html& titre)
{
    line(R"(            <p style="margin-top: 20; margin-bottom: 20"><font size="5" face="Calibri">{}</font></p>)",
         titre);
}

void Page::Liste_Debut()
{
    line(R"(
            <div align="center">
              <table border="1" width="90%">)");
}

// Ends the content cell that Navigation() opened as well as the table of Liste_Debut(), so nothing
// more can be put in that cell afterwards.
void Page::Liste_Fin()
{
    line(R"(
             </table>
        <br>
            </div>
          </td>)");
    Marge_Droite(true);
}

// Does not close the content cell: a page that comes here without Liste_Fin() must have ended it
// already, as the last tag of Programme() does.
void Page::Marge_Droite(bool ligneVide)
{
    line(R"(
          <td width="{}%" valign="top" align="center">
          </td>
        </tr>)",
         m_cadre.marge);
    if (ligneVide)
        line("");
    line(R"(
      </table>
      </center>
    </div>)");
}

// The template has no closing tag for the first cell, so `retour` must bring it, as the overload
// below does.
void Page::Pied(const Html& retour)
{
    line(R"(
    <div align="center">
      <table border="0" width="100%">
        <tr>
          <td width="50%">
            {}
          <td width="50%">
            <p align="right"><font size="2" face="Calibri">Corbelunev{}</font></td>
        </tr>
      </table>
    </div>)",
         retour, product::version());
}

void Page::Pied(const QString& fichier, const std::optional<QString>& nom)
{
    Pied(Html(R"(<p align="left"><font face="Calibri" size="3">retour : {}</font></td>)", pageLink(fichier, nom)));
}

void Page::Pied()
{
    line(R"(    <div align="center">)");
    if (m_cadre.piedCentre)
        line("      <center>");
    line(R"(
      <table border="0" width="100%">
        <tr>
{}<td width="100%">{}</td>)",
         Indent{m_cadre.retraitRetour}, Retour());
    if (m_cadre.piedCentre)
        line("        </center>");
    line(R"(
        <td width="100%">
          <p align="right"><font face="Calibri" size="2">Corbelunev{}</font></td>
      </tr>
      </table>
    </div>)",
         product::version());
}

Html Page::Retour() const
{
    return Html(R"(<font face="Calibri" size="3">retour vers {}</font>)",
                pageLink(m_site.Page_Publication, "Archives"));
}

void Page::Programme(const QString& version)
{
    const QString address = product::site(m_site.session.settings);
    line(R"(
            <p><font face="Calibri" size="2"><b>Programme Corbelune ({})</b><br>
            Auteur : Vanisse<br>
            Site : {}</font></td>)",
         version, webLink(address, QUrl(address).host(), Same_Window));
}

QString Page::Date_Du_Jour() const
{
    return french::formatDate(m_site.session.clock.today(), u"dd-MM-yyyy");
}

// An empty table of authors gives a default Auteur, so callers need no test for absence.
Auteur Page::Administrateur() const
{
    return m_site.base.Table_Auteurs.all().first().value_or(Auteur());
}

void Page::Envoi()
{
    // Large enough that a part costs little beside its bytes, small enough to be nothing beside the base.
    constexpr qsizetype PartSize = 64 * 1024;
    if (size() < PartSize)
        return;
    // The queue's file is made at the first full part only. A page that never reaches PartSize
    // leaves m_envoi empty, which tells Ecriture() to write it in one go.
    if (!m_envoi)
        m_envoi.emplace(m_site.pages, m_site.chemin(m_fichier));
    m_envoi->append(take());
}

void Page::Ecriture()
{
    // Added before the choice below, so that the closing tags travel with the remainder either
    // way. If Envoi() follows every row of 1 KB, a page of 150 KB leaves at about 64 and 128 KB,
    // and the last 22 KB go here.
    line("  </body>\n  </html>");
    if (!m_envoi) {
        m_site.pages.write(m_site.chemin(m_fichier), take());
        return;
    }
    m_envoi->append(take());
    m_envoi->end();
}

} // namespace mPublication
