#pragma once

#include "engine/mapping.h"

// The rows of the eleven tables. Members bear the names of their columns, which tables.cpp declares. A member is
// optional wherever its column accepts Null.
//
// Tables link by number only, and the program keeps the links. NO_AUTEUR is the author of the last change, except in
// collections, registers and view ranges: there it is the creator, and NO_ADMIN is whoever else changed the row, or 0.

using engine::assign;
using engine::column;

inline constexpr int Version_Base = 30;

enum Avancement_Commune { Avancement_En_Attente, Avancement_En_Cours, Avancement_Termine };

/// The general information of the base: exactly one row.
struct General {
    std::optional<QString> TITRE;
    std::optional<QString> ASSOCIATION;
    std::optional<QString> SITE;
    std::optional<QString> MEL;
    std::optional<int> VERSION_BASE;
    std::optional<QString> NOTE;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

/// An archive service.
struct Archives {
    int NO_ARCHIVES = 0;
    std::optional<int> NO_LOGICIEL;
    std::optional<QString> NOM_ARCHIVES;
    std::optional<QString> NOM_COURT;
    std::optional<QString> DEPARTEMENT;
    QString CODE; ///< of the département
    std::optional<QString> ADRESSE1;
    std::optional<QString> ADRESSE2;
    std::optional<QString> CP;
    std::optional<QString> VILLE;
    std::optional<QString> SITE_ARCHIVE;
    std::optional<QString> LIEN_ARCHIVE; ///< start of the addresses of its views
    bool LIEN_ACTIF = false; ///< published pages link to its viewer
    std::optional<QString> NOTE;
    bool PUBLICATION = false; ///< set by the publication
    bool PUBLI_NOTE = false;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Archives> IDX_ARCHIVE_NO{"IDX_ARCHIVE_NO"};
inline constexpr engine::Index<Archives> IDX_ARCHIVE_CODE{"IDX_ARCHIVE_CODE"};

/// A commune whose registers an archive service holds.
struct Commune {
    int NO_COMMUNE = 0;
    int NO_ARCHIVES = 0;
    std::optional<QString> COMMUNE;
    QString CODE_INSEE; ///< identifies the commune in exchange files
    std::optional<QString> CODE_POSTAL;
    bool PUBLI_COMMUNE = false; ///< to be published in detail
    std::optional<int> AVANCEMENT; ///< see Avancement_Commune
    std::optional<QString> NOTE;
    bool PUBLICATION = false; ///< set by the publication
    bool PUBLI_NOTE = false;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Commune> IDX_COMMUNE_NO{"IDX_COMMUNE_NO"};
inline constexpr engine::Index<Commune> IDX_COMMUNE_ARCHIVES_NO{"IDX_COMMUNE_ARCHIVES_NO"};
inline constexpr engine::Index<Commune> IDX_COMMUNE_CODE_INSSE{"IDX_COMMUNE_CODE_INSSE"};

/// One author working on one commune.
struct Avancement {
    int NO_AVANCE = 0;
    int NO_PERSONNE = 0; ///< the author at work
    int NO_COMMUNE = 0;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Avancement> IDX_AVANCENO{"IDX_AVANCENO"};
inline constexpr engine::Index<Avancement> IDX_AVANCE_PERSONNE_NO{"IDX_AVANCE_PERSONNE_NO"};
inline constexpr engine::Index<Avancement> IDX_AVANCE_COMMUNE_NO{"IDX_AVANCE_COMMUNE_NO"};

/// A digitised series of a commune, usually one microfilm reel.
struct Collection {
    int NO_COLLECTION = 0;
    std::optional<int> NO_COMMUNE;
    std::optional<QString> SUBDIVISION;
    std::optional<QString> COTE; ///< shelf-mark
    std::optional<QString> COTE_TRI; ///< Texte_Cle of the shelf-mark
    std::optional<QString> REFERENCE;
    std::optional<int> AN_DEBUT;
    std::optional<int> AN_FIN;
    std::optional<int> NB_VUES;
    bool VALIDATION = false; ///< locks the collection and all below it
    bool ACCES_VUE = false; ///< its views can be reached by an address
    bool PUBLI_VUES = false; ///< its view ranges are published
    std::optional<QString> FORMAT_NO_VUE;
    std::optional<QString> NOTE;
    bool PUBLI_NOTE = false;
    std::optional<QString> LIEN_ARCHIVE; ///< rest of the address, with [NO_VUE] or [ADR_VUE]
    std::optional<DateTime> DATE_EXPORT;
    std::optional<int> NO_AUTEUR;
    std::optional<int> NO_ADMIN;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Collection> IDX_COLLECTION_NO{"IDX_COLLECTION_NO"};
inline constexpr engine::Index<Collection> IDX_COLLECTION_COMMUNE_NO{"IDX_COLLECTION_COMMUNE_NO"};
inline constexpr engine::Index<Collection> IDX_COLLECTION_COTE{"IDX_COLLECTION_COTE"};

/// A register of a collection.
struct Registre {
    int NO_REGISTRE = 0;
    int NO_COLLECTION = 0;
    std::optional<int> NO_TYPE_REGISTRE;
    int AN_DEBUT = 0;
    std::optional<int> AN_FIN;
    std::optional<QString> NOTE;
    std::optional<int> NO_AUTEUR;
    std::optional<int> NO_ADMIN;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Registre> IDX_REGISTRE_NO{"IDX_REGISTRE_NO"};
inline constexpr engine::Index<Registre> IDX_REGISTRE_COLLECTION_NO{"IDX_REGISTRE_COLLECTION_NO"};
inline constexpr engine::Index<Registre> IDX_REGISTRE_ANDEBUT_PERIODE{"IDX_REGISTRE_ANDEBUT_PERIODE"};

/// A range of views of a register that hold one type of act.
struct Vue {
    int NO_VUE = 0;
    int NO_REGISTRE = 0;
    std::optional<int> NO_TYPE_ACTE;
    std::optional<QString> NATURE_VUE; ///< a code of Natures_Vue
    int AN_DEBUT = 0; ///< 0 for none
    std::optional<int> AN_FIN;
    int NO_VUE_DEBUT = 0;
    std::optional<int> NO_VUE_FIN;
    std::optional<int> NB_ACTES;
    std::optional<QString> ADRESSE_VUE; ///< takes the place of [ADR_VUE]
    std::optional<QString> NOTE;
    bool PUBLI_NOTE = false;
    std::optional<int> NO_AUTEUR;
    std::optional<int> NO_ADMIN;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Vue> IDX_VUE_NO{"IDX_VUE_NO"};
inline constexpr engine::Index<Vue> IDX_VUE_REGISTRE_NO{"IDX_VUE_REGISTRE_NO"};
inline constexpr engine::Index<Vue> IDX_VUE_REGISTRE_ANDEBUT_NOVUE{"IDX_VUE_REGISTRE_ANDEBUT_NOVUE"};

/// A person who indexes.
struct Auteur {
    int NO_AUTEUR = 0;
    QString NOM_AUTEUR;
    std::optional<QString> MEL_AUTEUR;
    std::optional<QString> NOTE;
    std::optional<QString> ASSOCIATION;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Auteur> IDX_AUTEUR_NO{"IDX_AUTEUR_NO"};
inline constexpr engine::Index<Auteur> IDX_AUTEUR_NOM{"IDX_AUTEUR_NOM"};

/// A type of act, or of table of acts.
struct TypeActe {
    int NO_TYPE_ACTE = 0;
    QString TYPE_ACTE;
    bool REFERENCE = false; ///< comes with the program, and is locked
    bool ACTE_CHERCHE = false; ///< offered in the search
    std::optional<int> NO_TABLE; ///< act type of its table, 0 for none
    std::optional<QString> NATURE; ///< a code of Natures_Vue
    std::optional<QString> NOTE;
    bool ACTE_CREATION = false; ///< offered for a new view range
    std::optional<int> NO_AUTEUR;
    std::optional<int> NO_ADMIN;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<TypeActe> IDX_TYPE_ACTE_NO{"IDX_TYPE_ACTE_NO"};
inline constexpr engine::Index<TypeActe> IDX_TYPE_ACTE_NOM{"IDX_TYPE_ACTE_NOM"};

/// A type of register.
struct TypeRegistre {
    int NO_TYPE_REGISTRE = 0;
    QString TYPE_REGISTRE;
    bool REFERENCE = false;
    std::optional<QString> NOTE;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<TypeRegistre> IDX_TYPE_REGISTRE_NO{"IDX_TYPE_REGISTRE_NO"};
inline constexpr engine::Index<TypeRegistre> IDX_TYPE_REGISTRE_NOM{"IDX_TYPE_REGISTRE_NOM"};

/// A viewer program that archive services use.
struct Logiciel {
    int NO_LOGICIEL = 0;
    QString LOGICIEL;
    std::optional<QString> SOCIETE;
    std::optional<QString> NOTE;
    std::optional<int> NO_AUTEUR;
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;

    static const engine::Mapping& mapping();
};

inline constexpr engine::Index<Logiciel> IDX_LOGICIEL_NO{"IDX_LOGICIEL_NO"};
inline constexpr engine::Index<Logiciel> IDX_LOGICIEL_NOM{"IDX_LOGICIEL_NOM"};
