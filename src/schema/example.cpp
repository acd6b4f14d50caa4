/*
 * Fills a new base with one linked branch: an author, four archive services, a commune, its
 * collection, a register and seven view ranges. Rows go in through add(), which sets their author
 * and dates. They refer to one another by fixed numbers, so Exemple_Creation inserts each row
 * after those it points to, and changing a number means changing the rows that use it.
 */
#include "schema/base.h"
#include "schema/creation.h"

namespace mCreation {
namespace {

template <class Row>
void add(engine::Table<Row>& table, Row row, QDate today)
{
    // Overwrites whatever the caller gave for these members, which is why the rows below leave
    // them out. For the author's own row, NO_AUTEUR is the key: this line is what makes him author
    // 2.
    row.NO_AUTEUR = No_Auteur_Exemple;
    row.DATE_CRE = row.DATE_MAJ = today;
    table.insert(row);
}

void Exemple_Auteur(Base& base, QDate today)
{
    add(base.Table_Auteurs,
        {.NOM_AUTEUR = "Vanisse",
         .MEL_AUTEUR = "vanisse@courriel.example",
         .NOTE = "Auteur de l'exemple sur la commune de Saint-Omer",
         .ASSOCIATION = ""},
        today);
}

void Exemple_Archives(Base& base, QDate today)
{
    constexpr struct {
        const char *of, *departement, *code, *street, *box, *postcode, *town, *site, *viewer;
    } services[] = {
        {"de l'Ain", "Ain", "01", "1 boulevard Paul-Valéry", "", "01000", "BOURG-EN-BRESSE",
         "https://archives-ain.example", ""},
        {"de l'Aisne", "Aisne", "02", "28 rue Fernand-Christ", "", "02000", "LAON", "https://archives-aisne.example",
         ""},
        {"de l'Orne", "Orne", "61", "6-10 avenue de Basingstoke", "B.P. 528", "61017", "ALENCON CEDEX",
         "https://orne.example/archives/index.html", ""},
        {"du Puy-de-Dôme", "Puy-de-Dôme", "63", "75 rue de Neyrat", "B.P. 20", "63018", "CLERMONT-FERRANT",
         "https://archives-puy-de-dome.example", "https://archives-puy-de-dome.example/archives/visu"},
    };
    // Services are numbered from 1 in the order of the array. The commune below points to number
    // 4, the Puy-de-Dôme, so a service added ahead of it would break that link.
    for (int number = 0; const auto& service : services) {
        // LIEN_ACTIF is true only for a service with a viewer address, here the last one.
        add(base.Table_Archives,
            {.NO_ARCHIVES = ++number,
             .NOM_ARCHIVES = QString("Archives départementales ") + service.of,
             .NOM_COURT = QString("AD ") + service.of,
             .DEPARTEMENT = service.departement,
             .CODE = service.code,
             .ADRESSE1 = service.street,
             .ADRESSE2 = service.box,
             .CP = service.postcode,
             .VILLE = service.town,
             .SITE_ARCHIVE = service.site,
             .LIEN_ARCHIVE = service.viewer,
             .LIEN_ACTIF = *service.viewer != '\0',
             .NOTE = ""},
            today);
    }
}

void Exemple_Commune(Base& base, QDate today)
{
    add(base.Table_Communes,
        {.NO_COMMUNE = 1,
         .NO_ARCHIVES = 4,
         .COMMUNE = "Égliseneuve-près-Billom",
         .CODE_INSEE = "63146",
         .CODE_POSTAL = "63160",
         .AVANCEMENT = Avancement_En_Cours},
        today);
}

void Exemple_Collection(Base& base, QDate today)
{
    // COTE_TRI is the COTE without its space and hyphen: "3E 146-1" gives "3E1461". LIEN_ARCHIVE
    // holds only the end of the address of the views; the start is the LIEN_ARCHIVE of archive
    // service 4.
    add(base.Table_Collections,
        {.NO_COLLECTION = 1,
         .NO_COMMUNE = 1,
         .SUBDIVISION = "",
         .COTE = "3E 146-1",
         .COTE_TRI = "3E1461",
         .REFERENCE = "",
         .AN_DEBUT = 1644,
         .AN_FIN = 1700,
         .NB_VUES = 2665,
         .ACCES_VUE = true,
         .PUBLI_VUES = true,
         .FORMAT_NO_VUE = "0",
         .NOTE = "",
         .LIEN_ARCHIVE = "/295856/[NO_VUE]/daogrp/0/layout:table/idsearch:RECH_0123456789abcdef0123456789abcdef",
         .NO_ADMIN = 1},
        today);
}

void Exemple_Registre(Base& base, QDate today)
{
    add(base.Table_Registres,
        {.NO_REGISTRE = 1,
         .NO_COLLECTION = 1,
         .NO_TYPE_REGISTRE = 3,
         .AN_DEBUT = 1644,
         .AN_FIN = 1700,
         .NOTE = "Exemple"},
        today);
}

void Exemple_Vues(Base& base, QDate today)
{
    // The years run backwards as the views follow one another.
    Vue vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 9, .NATURE_VUE = "A", .AN_DEBUT = 1684, .NB_ACTES = 0, .NOTE = ""};
    // Gives the last view of each range; the rest is derived from the range before. The same `vue`
    // is reused, so its year starts one too high: the first pass writes views 1 to 8 for 1683, the
    // second 9 to 17 for 1682, the seventh 60 to 66 for 1677.
    for (const int lastView : {8, 17, 28, 40, 52, 59, 66}) {
        ++vue.NO_VUE;
        vue.AN_FIN = --vue.AN_DEBUT;
        // NO_VUE_FIN still holds the end of the previous range, so this must come before the next
        // line. On the first pass it is empty, which gives 1.
        vue.NO_VUE_DEBUT = vue.NO_VUE_FIN.value_or(0) + 1;
        vue.NO_VUE_FIN = lastView;
        add(base.Table_Vues, vue, today);
    }
}

} // namespace

void Exemple_Creation(Base& base, QDate today)
{
    Exemple_Auteur(base, today);
    Exemple_Archives(base, today);
    Exemple_Commune(base, today);
    Exemple_Collection(base, today);
    Exemple_Registre(base, today);
    Exemple_Vues(base, today);
}

} // namespace mCreation
