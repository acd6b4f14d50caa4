/*
 * Declares how each row type of tables.h is stored: table name, columns, and indexes. Each
 * mapping() builds its description on the first call, in a local static, and returns that same
 * object from then on. COLUMN ties a member to the column of the same spelling, so renaming a
 * member renames its column; it needs the local alias Row to know the type. Index names are taken
 * from the IDX_ constants, which code such as Nb_Enfants passes to walk, so declaration and use
 * cannot drift apart. A link column has the same type as the key it points to.
 */
#include "schema/tables.h"

// Names, sizes and rules are a contract with every base already written, irregular spellings included.

namespace {

using enum engine::ColumnType;
using engine::IndexDefinition;
using engine::Mapping;

// Concerns empty text, not Null: Archives::NOM_COURT is optional in tables.h yet goes without it.
// It is given to Text and Memo columns only, and a Memo states a size of 0 so that the flag falls
// in its place.
constexpr bool MayBeEmpty = true;

// The key of a table, on one column. Here as below, designated initializers must follow the order
// in which IndexDefinition declares its members.
IndexDefinition primary(const char* name, const char* key)
{
    return {.name = name, .columns = {key}, .primary = true, .required = true};
}

// For names that may occur only once in their table: act types, register types and viewer
// programs.
IndexDefinition unique(const char* name, const char* key)
{
    return {.name = name, .columns = {key}, .required = true, .unique = true};
}

// Repeated values are allowed, missing ones are not. The columns listed here have members that are
// not optional in tables.h; making such a member optional would contradict its index. It takes a
// list because some indexes sort on several columns.
IndexDefinition required(const char* name, const QStringList& columns)
{
    return {.name = name, .columns = columns, .required = true};
}

// Neither required nor unique, for columns whose member is optional.
IndexDefinition plain(const char* name, const char* key)
{
    return {.name = name, .columns = {key}};
}

} // namespace

// clang-format off
#define COLUMN(name, ...) {&Row::name, {#name, __VA_ARGS__}}

// The index list is empty: with a single row there is nothing to look up or sort.
const Mapping& General::mapping()
{
    using Row = General;
    static const Mapping table("Général", {
        COLUMN(TITRE, Text, 40, MayBeEmpty),
        COLUMN(ASSOCIATION, Text, 50, MayBeEmpty),
        COLUMN(SITE, Text, 50, MayBeEmpty),
        COLUMN(MEL, Text, 40, MayBeEmpty),
        COLUMN(VERSION_BASE, Integer),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {});
    return table;
}

// The index on CODE is not unique, so several services may share one département code and a search
// by code can meet more than one row. NO_LOGICIEL accepts Null, so a service need not name a
// viewer.
const Mapping& Archives::mapping()
{
    using Row = Archives;
    static const Mapping table("Archives", {
        COLUMN(NO_ARCHIVES, Integer),
        COLUMN(NO_LOGICIEL, Integer),
        COLUMN(NOM_ARCHIVES, Text, 60),
        COLUMN(NOM_COURT, Text, 35),
        COLUMN(DEPARTEMENT, Text, 40),
        COLUMN(CODE, Text, 3),
        COLUMN(ADRESSE1, Text, 40, MayBeEmpty),
        COLUMN(ADRESSE2, Text, 40, MayBeEmpty),
        COLUMN(CP, Text, 5, MayBeEmpty),
        COLUMN(VILLE, Text, 40, MayBeEmpty),
        COLUMN(SITE_ARCHIVE, Memo, 0, MayBeEmpty),
        COLUMN(LIEN_ARCHIVE, Memo, 0, MayBeEmpty),
        COLUMN(LIEN_ACTIF, YesNo),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(PUBLICATION, YesNo),
        COLUMN(PUBLI_NOTE, YesNo),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_ARCHIVE_NO.name, "NO_ARCHIVES"),
        required(IDX_ARCHIVE_CODE.name, {"CODE"}),
    });
    return table;
}

// CODE_INSEE is required but not unique: the same commune can stand under two archive services,
// and a search by that code alone may give several rows. The index says INSSE where the column
// says INSEE; both spellings are stored names. The index on NO_ARCHIVES is the one that Nb_Enfants
// walks to count the communes of a service.
const Mapping& Commune::mapping()
{
    using Row = Commune;
    static const Mapping table("Communes", {
        COLUMN(NO_COMMUNE, Long),
        COLUMN(NO_ARCHIVES, Integer),
        COLUMN(COMMUNE, Text, 40),
        COLUMN(CODE_INSEE, Text, 5),
        COLUMN(CODE_POSTAL, Text, 5, MayBeEmpty),
        COLUMN(PUBLI_COMMUNE, YesNo),
        COLUMN(AVANCEMENT, Integer),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(PUBLICATION, YesNo),
        COLUMN(PUBLI_NOTE, YesNo),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_COMMUNE_NO.name, "NO_COMMUNE"),
        required(IDX_COMMUNE_ARCHIVES_NO.name, {"NO_ARCHIVES"}),
        required(IDX_COMMUNE_CODE_INSSE.name, {"CODE_INSEE"}),
    });
    return table;
}

// Links authors to communes. Each side has its own index, so the rows can be walked from the
// author or from the commune. NO_PERSONNE holds the number of the author at work and is an Integer
// like Auteurs.NO_AUTEUR, while NO_AUTEUR here is the usual stamp of who wrote the row.
const Mapping& Avancement::mapping()
{
    using Row = Avancement;
    static const Mapping table("Avancement", {
        COLUMN(NO_AVANCE, Long),
        COLUMN(NO_PERSONNE, Integer),
        COLUMN(NO_COMMUNE, Long),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
    }, {
        primary(IDX_AVANCENO.name, "NO_AVANCE"),
        required(IDX_AVANCE_PERSONNE_NO.name, {"NO_PERSONNE"}),
        required(IDX_AVANCE_COMMUNE_NO.name, {"NO_COMMUNE"}),
    });
    return table;
}

// Both secondary indexes are plain because NO_COMMUNE and COTE_TRI accept Null.
// IDX_COLLECTION_COTE sorts on COTE_TRI, not on COTE, so the order is that of the key: "5 Mi 12/3"
// is filed as "5MI123". Texte_Cle adds at most one character for each one it reads, so a key
// always fits in the same 25 characters as its shelf-mark; widening one column means widening the
// other.
const Mapping& Collection::mapping()
{
    using Row = Collection;
    static const Mapping table("Collections", {
        COLUMN(NO_COLLECTION, Long),
        COLUMN(NO_COMMUNE, Long),
        COLUMN(SUBDIVISION, Text, 30, MayBeEmpty),
        COLUMN(COTE, Text, 25),
        COLUMN(COTE_TRI, Text, 25),
        COLUMN(REFERENCE, Text, 20, MayBeEmpty),
        COLUMN(AN_DEBUT, Integer),
        COLUMN(AN_FIN, Integer),
        COLUMN(NB_VUES, Integer),
        COLUMN(VALIDATION, YesNo),
        COLUMN(ACCES_VUE, YesNo),
        COLUMN(PUBLI_VUES, YesNo),
        COLUMN(FORMAT_NO_VUE, Text, 10, MayBeEmpty),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(PUBLI_NOTE, YesNo),
        COLUMN(LIEN_ARCHIVE, Memo, 0, MayBeEmpty),
        COLUMN(DATE_EXPORT, Date),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(NO_ADMIN, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_COLLECTION_NO.name, "NO_COLLECTION"),
        plain(IDX_COLLECTION_COMMUNE_NO.name, "NO_COMMUNE"),
        plain(IDX_COLLECTION_COTE.name, "COTE_TRI"),
    });
    return table;
}

// Two indexes start with NO_COLLECTION: the first finds the registers of a collection, the second
// also puts them in order of first year. AN_DEBUT, being part of a required index, cannot be Null,
// whereas AN_FIN can. Registers of one collection may share a first year.
const Mapping& Registre::mapping()
{
    using Row = Registre;
    static const Mapping table("Registres", {
        COLUMN(NO_REGISTRE, Long),
        COLUMN(NO_COLLECTION, Long),
        COLUMN(NO_TYPE_REGISTRE, Integer),
        COLUMN(AN_DEBUT, Integer),
        COLUMN(AN_FIN, Integer),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(NO_ADMIN, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_REGISTRE_NO.name, "NO_REGISTRE"),
        required(IDX_REGISTRE_COLLECTION_NO.name, {"NO_COLLECTION"}),
        required(IDX_REGISTRE_ANDEBUT_PERIODE.name, {"NO_COLLECTION", "AN_DEBUT"}),
    });
    return table;
}

// The last index puts the ranges of a register in order of first year, then of first view: (1700,
// 12), (1700, 3) and (0, 40) come out as (0, 40), (1700, 3), (1700, 12). Ranges without a year
// therefore come first. None of its three columns may be Null, which is why a missing year is
// stored as 0.
const Mapping& Vue::mapping()
{
    using Row = Vue;
    static const Mapping table("Vues", {
        COLUMN(NO_VUE, Long),
        COLUMN(NO_REGISTRE, Long),
        COLUMN(NO_TYPE_ACTE, Integer),
        COLUMN(NATURE_VUE, Text, 1),
        COLUMN(AN_DEBUT, Integer),
        COLUMN(AN_FIN, Integer),
        COLUMN(NO_VUE_DEBUT, Integer),
        COLUMN(NO_VUE_FIN, Integer),
        COLUMN(NB_ACTES, Integer),
        COLUMN(ADRESSE_VUE, Text, 10, MayBeEmpty),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(PUBLI_NOTE, YesNo),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(NO_ADMIN, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_VUE_NO.name, "NO_VUE"),
        required(IDX_VUE_REGISTRE_NO.name, {"NO_REGISTRE"}),
        required(IDX_VUE_REGISTRE_ANDEBUT_NOVUE.name, {"NO_REGISTRE", "AN_DEBUT", "NO_VUE_DEBUT"}),
    });
    return table;
}

// NO_AUTEUR is the table's own key here, and the link to this table elsewhere. The index on names
// is not unique, so two authors may bear the same name and only the number tells them apart.
const Mapping& Auteur::mapping()
{
    using Row = Auteur;
    static const Mapping table("Auteurs", {
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(NOM_AUTEUR, Text, 35),
        COLUMN(MEL_AUTEUR, Text, 50, MayBeEmpty),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(ASSOCIATION, Text, 50, MayBeEmpty),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_AUTEUR_NO.name, "NO_AUTEUR"),
        required(IDX_AUTEUR_NOM.name, {"NOM_AUTEUR"}),
    });
    return table;
}

// NO_TABLE points to another row of this same table, hence the type of NO_TYPE_ACTE. NATURE holds
// one character, as Vues.NATURE_VUE does. The table name contains a blank and an apostrophe, so it
// must be quoted in any query written by hand.
const Mapping& TypeActe::mapping()
{
    using Row = TypeActe;
    static const Mapping table("Types d'actes", {
        COLUMN(NO_TYPE_ACTE, Integer),
        COLUMN(TYPE_ACTE, Text, 35),
        COLUMN(REFERENCE, YesNo),
        COLUMN(ACTE_CHERCHE, YesNo),
        COLUMN(NO_TABLE, Integer),
        COLUMN(NATURE, Text, 1),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(ACTE_CREATION, YesNo),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(NO_ADMIN, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_TYPE_ACTE_NO.name, "NO_TYPE_ACTE"),
        unique(IDX_TYPE_ACTE_NOM.name, "TYPE_ACTE"),
    });
    return table;
}

// The name is unique, as for act types, so adding a type whose name is already there breaks the
// index.
const Mapping& TypeRegistre::mapping()
{
    using Row = TypeRegistre;
    static const Mapping table("Types de registres", {
        COLUMN(NO_TYPE_REGISTRE, Integer),
        COLUMN(TYPE_REGISTRE, Text, 35),
        COLUMN(REFERENCE, YesNo),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_TYPE_REGISTRE_NO.name, "NO_TYPE_REGISTRE"),
        unique(IDX_TYPE_REGISTRE_NOM.name, "TYPE_REGISTRE"),
    });
    return table;
}

// Both the table and its name column are called after the program, in the singular.
// Archives.NO_LOGICIEL refers to the key.
const Mapping& Logiciel::mapping()
{
    using Row = Logiciel;
    static const Mapping table("Logiciel", {
        COLUMN(NO_LOGICIEL, Integer),
        COLUMN(LOGICIEL, Text, 25),
        COLUMN(SOCIETE, Text, 25, MayBeEmpty),
        COLUMN(NOTE, Memo, 0, MayBeEmpty),
        COLUMN(NO_AUTEUR, Integer),
        COLUMN(DATE_CRE, Date),
        COLUMN(DATE_MAJ, Date),
    }, {
        primary(IDX_LOGICIEL_NO.name, "NO_LOGICIEL"),
        unique(IDX_LOGICIEL_NOM.name, "LOGICIEL"),
    });
    return table;
}
// clang-format on
