#include "platform/product.h"
#include "publication/PublicationTest.h"
#include "publication/site.h"

namespace {

using Lines = QStringList;

class Pages : public PublicationTest {
protected:
    Pages()
    {
        add(Archives{.CODE = "63", .LIEN_ARCHIVE = "https://ad.example", .LIEN_ACTIF = true});
        base().Table_Auteurs.update({.NO_AUTEUR = 1, .NOM_AUTEUR = "Zoé", .MEL_AUTEUR = "z@x.example"});
    }

    template <class Row, class Member, class Value>
    void setAll(engine::Table<Row>& table, Member Row::*member, const Value& value)
    {
        for (Row row : table.all().toVector()) {
            row.*member = value;
            table.update(row);
        }
    }
};

TEST_F(Pages, ACollectionPageByteForByte)
{
    const int registre = addValidated({.NO_COMMUNE = addCommune(1, "Œuilly"),
                                       .COTE = "3E 1",
                                       .ACCES_VUE = true,
                                       .PUBLI_VUES = true,
                                       .FORMAT_NO_VUE = "000+2",
                                       .NOTE = "Łódź\n🌳",
                                       .PUBLI_NOTE = true,
                                       .LIEN_ARCHIVE = "/?a&v=[NO_VUE]"});
    add(Vue{.NO_REGISTRE = registre, .NO_TYPE_ACTE = 999, .NO_VUE_DEBUT = 7, .NO_VUE_FIN = 12});
    publish();

    const QString expected = QString(R"(<!DOCTYPE html>
<html>
  <head>
    <meta http-equiv="Content-Language" content="fr">
    <meta http-equiv="Content-Type" content="text/html; charset=windows-1252">
    <title>Collection 3E 1</title>
  </head>
    <body bgcolor="#ffffcc">
    <div align="center">
        <table border="0" width="100%">
          <tbody><tr>
            <td bgcolor="#660033" width="66%">
              <p style="" align="center">
                <font color="#ffff00" face="Calibri" size="6">Corbelune</font></p><p align="center">\
<font color="#ffff00" face="Calibri" size="5">Archives 63 (63)</font></p></td>
      </tr>
      </tbody></table>
    </div>
    <font face="Calibri" size="3">
      <a href="corbelune_index.htm">Accueil</a> &gt;
      <a href="corbelune_publication.htm">Archives</a> &gt;
      <a href="archives_1.htm">AD 63</a> &gt;
      <a href="commune_1.htm">Œuilly</a><br>
    </font><br>
    <div align="center">
      <center>
      <table border="0" width="100%">
        <tr>
          <td width="15%" valign="top" align="center">
          </td>
          <td width="70%" valign="top" align="center" bgcolor="#F2F2F2">
            <p style="margin-top: 20; margin-bottom: 20"><font size="5" face="Calibri">\
Œuilly (90001) - Collection : 3E 1</font><br><font size="4" face="Calibri">&#321;ód&#378;
&#127795;</font></p>
            <div align="center">
              <table border="1" width="90%">
                <tr>
                  <td width="12%" align="center" bgcolor="#808080">@Vues</font></td>
                  <td width="12%" align="center" bgcolor="#808080">@Période</font></td>
                  <td width="30%" align="left" bgcolor="#808080">@Types d'acte</font></td>
                  <td width="15%" align="center" bgcolor="#808080">@Nature</font></td>
                  <td width="31%" align="left" bgcolor="#808080">@Note</font></td>
                </tr>
                <tr>
                  <td width="12%" align="center" bgcolor="#FFFFFF"><font size="3" face="Calibri" color="#808080">\
<a href="https://ad.example/?a&amp;v=009" target="_blank">0007-0012</a></font></td>
                  <td width="12%" align="center" bgcolor="#FFFFFF"></td>
                  <td width="30%" align="left" bgcolor="#FFFFFF"><font size="3" face="Calibri">inconnu</font></td>
                  <td width="15%" align="center" bgcolor="#FFFFFF"><font size="3" face="Calibri">Acte</font></td>
                  <td width="31%" align="Left" bgcolor="#FFFFFF"><font size="3" face="Calibri"></font></td>
                </tr>
             </table>
        <br>
            </div>
          </td>
          <td width="15%" valign="top" align="center">
          </td>
        </tr>

      </table>
      </center>
    </div>
    <div align="center">
      <table border="0" width="100%">
        <tr>
          <td width="50%">
            <p align="left"><font face="Calibri" size="3">retour : <a href="commune_1.htm">Œuilly</a></font></td>
          <td width="50%">
            <p align="right"><font size="2" face="Calibri">CorbelunevVERSION</font></td>
        </tr>
      </table>
    </div>
  </body>
  </html>
)")
                                 .remove("\\\n")
                                 .replace("\n", "\r\n")
                                 .replace("@", R"(<font color="#FFFFFF" size="3" face="Calibri">)")
                                 .replace("VERSION", product::version());
    EXPECT_EQ(page("collection_1.htm"), expected);
}

TEST_F(Pages, RangesComeByFirstViewThenByRegister)
{
    const int first = addValidated({.NO_COMMUNE = addCommune(1, "Billom"), .PUBLI_VUES = true});
    const int second = add(Registre{.NO_COLLECTION = 1});
    add(Vue{.NO_REGISTRE = second, .AN_FIN = 1792, .NO_VUE_DEBUT = 120, .NO_VUE_FIN = 12345, .NOTE = "privée"});
    add(Vue{.NO_REGISTRE = first, .AN_DEBUT = 1700, .NO_VUE_DEBUT = 120, .NOTE = "lue", .PUBLI_NOTE = true});
    add(Vue{.NO_REGISTRE = second, .NATURE_VUE = "T", .NO_VUE_DEBUT = 5});
    add(Collection{.NO_COMMUNE = 1, .COTE = "Vide", .VALIDATION = true, .PUBLI_VUES = true});
    publish({"Attention, la collection : \"Vide\" ne possède aucun registre."});

    EXPECT_EQ(rows("collection_1.htm"),
              (Lines{"0005-0005||Naissances|Table|", "0120-0120|1700-1700|Naissances|Acte|lue",
                     "0120-12345|0-1792|Naissances|Acte|"}));
    EXPECT_EQ(rows("collection_2.htm"), Lines{});
}

TEST_F(Pages, LinksToTheArchivesViewer)
{
    const struct {
        bool active;
        const char* start;
        bool direct;
        const char *link, *complement, *fromRange, *fromShelfMark;
    } cases[] = {
        {true, "http://a", true, "/[NO_VUE]/[NO_VUE]", "", "http://a/07/[NO_VUE]", ""},
        {true, "http://a", true, "/[ADR_VUE]", "x7", "http://a/x7", ""},
        {true, "http://a", true, "/[ADR_VUE]", "", "", ""},
        {true, "http://a", true, "/fixe", "", "http://a/fixe", ""},
        {true, "http://a", true, "", "", "", ""},
        {true, "", true, "HTTPS://b/[NO_VUE]", "", "HTTPS://b/07", ""},
        {true, "", true, "/[NO_VUE]", "", "", ""},
        {true, "ftp://a", true, "http://b", "", "", ""},
        {false, "http://a", true, "/[NO_VUE]", "", "", ""},
        {true, "http://a", false, "/fonds", "", "", "http://a/fonds"},
        {true, "http://a", false, "http://b/fonds", "", "", "http://b/fonds"},
        {true, "", false, "/fonds", "", "", ""},
        {false, "http://a", false, "/fonds", "", "", ""},
    };
    add(Vue{.NO_REGISTRE =
                addValidated({.NO_COMMUNE = addCommune(1, "Billom"), .PUBLI_VUES = true, .FORMAT_NO_VUE = "00"}),
            .NO_VUE_DEBUT = 7});
    const auto outward = [&](const char* name) {
        return matches(page(name), R"re(href="([^"]*)" target)re").join(' ');
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        setAll(base().Table_Archives, &Archives::LIEN_ACTIF, c.active);
        setAll(base().Table_Archives, &Archives::LIEN_ARCHIVE, c.start);
        setAll(base().Table_Collections, &Collection::ACCES_VUE, c.direct);
        setAll(base().Table_Collections, &Collection::LIEN_ARCHIVE, c.link);
        setAll(base().Table_Vues, &Vue::ADRESSE_VUE, c.complement);
        publish();
        EXPECT_EQ(outward("collection_1.htm"), c.fromRange);
        EXPECT_EQ(outward("commune_1.htm"), c.fromShelfMark);
    }
}

TEST_F(Pages, AWrongNumberFormatIsToldAndGivesNoLink)
{
    add(Vue{.NO_REGISTRE = addValidated({.NO_COMMUNE = addCommune(1, "Billom"),
                                         .ACCES_VUE = true,
                                         .PUBLI_VUES = true,
                                         .LIEN_ARCHIVE = "/[NO_VUE]"})});
    publish({"La définition du format du numéro de la vue est absente."});
    EXPECT_EQ(user.lastMessage.title, "Création de la liste des vues");
    EXPECT_FALSE(page("collection_1.htm").contains("ad.example"));
}

TEST_F(Pages, ACommuneListsItsValidatedCollectionsByShelfMark)
{
    addCommune(1, "Billom");
    const int registre = addValidated({.NO_COMMUNE = 1, .COTE = "B", .REFERENCE = "Non connue", .PUBLI_VUES = true});
    add(Registre{.NO_COLLECTION = 1});
    for (int range = 0; range < 3; ++range)
        add(Vue{.NO_REGISTRE = registre});
    addValidated({.NO_COMMUNE = 1, .SUBDIVISION = "Bourg", .COTE = "a", .REFERENCE = "non connue"});
    add(Collection{.NO_COMMUNE = 1, .COTE = "C", .VALIDATION = true, .NO_AUTEUR = 9});
    add(Collection{.NO_COMMUNE = 1, .COTE = "D"});
    publish({"L'auteur n°9 pour la collection : \"C\" est inconnu."});

    EXPECT_EQ(
        rows("commune_1.htm"),
        (Lines{"a|non connue|Bourg|1700-1800|1|0|[mailto:z@x.example]Zoé",
               "B|||1700-1800|2|[collection_1.htm]3|[mailto:z@x.example]Zoé", "C|||1700-1800|0|0|[mailto:]non connu"}));
    EXPECT_EQ(pages().filter("auteur_"), Lines{"auteur_1.htm"});
}

TEST_F(Pages, NotesNeedTheirFlagAndACommunesMustBeShort)
{
    addValidated({.NO_COMMUNE = addCommune(1, "Billom"), .PUBLI_VUES = true});
    const auto shown = [&](bool flag, int length) {
        const QString note(length, u'n');
        const auto annotate = [&]<class Row>(engine::Table<Row>& table) {
            setAll(table, &Row::NOTE, note);
            setAll(table, &Row::PUBLI_NOTE, flag);
        };
        annotate(base().Table_Archives);
        annotate(base().Table_Communes);
        annotate(base().Table_Collections);
        publish();
        Lines names = pages();
        names.removeIf([&](const QString& name) { return !page(name).contains(note); });
        return names;
    };
    EXPECT_EQ(shown(false, 99), Lines{});
    EXPECT_EQ(shown(true, 99), (Lines{"archives_1.htm", "collection_1.htm", "commune_1.htm"}));
    EXPECT_EQ(shown(true, 100), (Lines{"archives_1.htm", "collection_1.htm"}));
}

TEST_F(Pages, CommunesAreFiledByInitialThenByInseeCode)
{
    for (const auto& [name, code] :
         {std::pair{"Mauzun", "63216"}, {"Ennezat", "63148"}, {"Égliseneuve", "63146"}, {"Billom", "63040"}}) {
        addValidated(
            {.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 1, .COMMUNE = name, .CODE_INSEE = code, .PUBLI_COMMUNE = true})});
    }
    addValidated({.NO_COMMUNE = 2});
    addCommune(1, "Ambert");
    publish();

    EXPECT_EQ(pages().filter("archives_"), (Lines{"archives_1.htm", "archives_1E.htm", "archives_1M.htm"}));
    EXPECT_EQ(rows("archives_1E.htm"), (Lines{"[commune_3.htm]Égliseneuve|63146|1", "[commune_2.htm]Ennezat|63148|2"}));
    EXPECT_EQ(matches(page("archives_1E.htm"), R"(\n<a href=(.*)</a>)"),
              (Lines{"\"archives_1.htm\">B", "\"archives_1M.htm\">M"}));

    for (const auto& [name, letter] :
         {std::pair{"œuilly", 'O'}, {"ÿ", 'Y'}, {"ça", 'C'}, {"'t Zand", 'T'}, {"Øst", 'S'}, {"@ 12", 'A'}, {"", 'A'}})
        EXPECT_EQ(mPublication::Initiale_Sans_Accent(name).toLatin1(), letter) << name;
}

TEST_F(Pages, AuthorsComeByNameWithTheirCollectionsGrouped)
{
    const int anne = add(Auteur{.NOM_AUTEUR = "Anne", .ASSOCIATION = "Cercle"});
    add(Auteur{.NOM_AUTEUR = "Sans collection"});
    const int belley = addCommune(add(Archives{.CODE = "01"}), "Belley");
    const int billom = addCommune(1, "Billom");
    const int mauzun = addCommune(1, "Mauzun");
    for (const auto& [commune, cote] : {std::pair{belley, "A"}, {mauzun, "B"}, {billom, "D"}, {billom, "C"}})
        addValidated({.NO_COMMUNE = commune, .COTE = cote, .NO_AUTEUR = anne});
    addValidated({.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 1}), .NO_AUTEUR = anne});
    addValidated({.NO_COMMUNE = billom});
    publish();

    EXPECT_EQ(rows("auteurs.htm"),
              (Lines{"[auteur_2.htm]Anne|[auteur_2.htm]Cercle|2|3|4", "[auteur_1.htm]Zoé|[auteur_1.htm]|1|1|1"}));
    EXPECT_EQ(rows("auteur_2.htm"),
              (Lines{"AD 63|[commune_2.htm]Billom|C||1700-1800|1", "||D||1700-1800|1",
                     "|[commune_3.htm]Mauzun|B||1700-1800|1", "AD 01|[commune_1.htm]Belley|A||1700-1800|1"}));
    EXPECT_TRUE(page("auteur_2.htm").contains(">4 collections pour 3 communes<"));
    EXPECT_TRUE(page("auteur_1.htm").contains(">1 collections pour une commune<"));
}

TEST_F(Pages, TheMainPageAndTheProgressPagesGoByDepartement)
{
    const int ain = add(Archives{.CODE = "01", .SITE_ARCHIVE = "https://ain.example"});
    add(Commune{.NO_ARCHIVES = add(Archives{.CODE = "02"}), .AVANCEMENT = Avancement_En_Cours});
    for (const char* name : {"Belley", "Gex"})
        add(Commune{.NO_ARCHIVES = ain, .COMMUNE = name, .PUBLI_COMMUNE = true, .AVANCEMENT = Avancement_En_Cours});
    add(Avancement{.NO_PERSONNE = 9, .NO_COMMUNE = 2});
    add(Avancement{.NO_PERSONNE = 1, .NO_COMMUNE = 2});
    addValidated({.NO_COMMUNE = addCommune(1, "Billom")});
    addValidated({.NO_COMMUNE = 4});
    publish();

    EXPECT_EQ(
        rows("corbelune_publication.htm"),
        (Lines{"Privé|1", "Associatif|0", "[auteurs.htm]Liste des auteurs", "[publications.htm]Publications en cours",
               "Archives 01|[https://ain.example]AD 01|[publications_2.htm]2/0",
               "[archives_1.htm]Archives 63|AD 63|0/1", "Archives|2", "Communes|1", "Collections|2", "Auteurs|1"}));
    EXPECT_TRUE(page("corbelune_publication.htm").contains("Mise à jour le 13-08-2016<br>"));
    EXPECT_EQ(page("corbelune_publication.htm").count("\r\n"), 106 + 2 * 5);
    EXPECT_EQ(rows("publications.htm"), (Lines{"AD 01|Belley|90002|non connu<br>Zoé", " |Gex|90003|non connu"}));
    EXPECT_EQ(rows("publications_2.htm"),
              (Lines{"Belley|90002|en cours|non connu<br>Zoé", "Gex|90003|en cours|non connu"}));
    EXPECT_EQ(rows("publications_3.htm"), Lines{});
}

TEST_F(Pages, TheHomePageShowsTheContactsThatTheBaseHas)
{
    addValidated({.NO_COMMUNE = addCommune(1, "Billom")});
    base().Table_General.update({.SITE = "Www.cercle.example", .MEL = "cercle"});
    publish();
    EXPECT_EQ(matches(page("corbelune_index.htm"), R"re(href="([^"]*cercle[^"]*)")re"),
              (Lines{"http://Www.cercle.example", "http://Www.cercle.example", "mailto:cercle"}));
    EXPECT_EQ(page("corbelune_index.htm").count("\r\n"), 129);

    base().Table_General.update({});
    publish();
    EXPECT_EQ(page("corbelune_index.htm").count("\r\n"), 126);
}

} // namespace
