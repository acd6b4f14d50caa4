/*
 * Turns the lines of a checked file into rows: a collection line adds a collection, and each
 * register line adds a view and, when its type or years change, a register. The numbers of the
 * current author, collection and register are kept between lines, so the lines must come in file
 * order. The code relies on the verification pass: it reads required numbers with value() and
 * looks names up with get(), without reporting errors itself.
 */
#include "exchange/import_creation.h"

#include "exchange/fields.h"
#include "exchange/import_report.h"

namespace exchange {

using french::parseDate;
using french::parseInteger;

// Each counter starts at the highest number in its table, or at 0 for an empty one, so that the
// first row gets 1. The maximum is read once here and not for each row.
Creation_Import::Creation_Import(Session& session, Rapport_Import& rapport)
    : m_session(session)
    , m_base(session.base())
    , m_report(rapport)
    , m_names(m_base)
    , m_today(session.clock.today())
    , m_addressSize(m_base.Table_Vues.sizeOf(&Vue::ADRESSE_VUE))
    , Import_No_Collection(m_base.Table_Collections.all().max(&Collection::NO_COLLECTION).value_or(0))
    , Import_No_Registre(m_base.Table_Registres.all().max(&Registre::NO_REGISTRE).value_or(0))
    , Import_No_Vue(m_base.Table_Vues.all().max(&Vue::NO_VUE).value_or(0))
{
}

int Creation_Import::Numero_Suivant(int last, const engine::TableCore& table)
{
    // After 41 comes 42. At the largest int, adding 1 would overflow, so the table is asked for a
    // key instead.
    return last < std::numeric_limits<int>::max() ? last + 1 : table.nextKey();
}

// A line that is neither a collection nor a register creates nothing.
void Creation_Import::Ligne(const Champs_Import& champs)
{
    if (champs.estCollection())
        Importation_Creation_Collection(champs);
    else if (champs.estRegistre())
        Importation_Ecriture_Registre_Vue(champs);
}

void Creation_Import::Importation_Creation_Collection(const Champs_Import& line)
{
    // The code is completed again because the verification corrected only its own copy of the
    // line.
    const Commune& commune = m_names.communes.get(Repertoire::Code_Insee_Complet(line.Import_Code_Insee));
    // Must come before the insertion: the collection needs the author's number, and so do the
    // registers and views that follow until the next collection line.
    Import_No_Auteur = Auteur_Ecriture(line);
    Archives_Lien_Ecriture(commune, line.Import_Archives_Lien);

    const QString Import_Cote_Creation =
        m_names.Cote_Bis(commune, line.Import_Collection_Cote).value_or(toText(line.Import_Collection_Cote));
    // The sort key below is computed from the cut text, so it matches the cote that is stored.
    const QString cote = Import_Cote_Creation.left(m_base.Table_Collections.sizeOf(&Collection::COTE));
    const QStringView format = line.Import_Collection_Format_No_Vue;
    Import_No_Collection = Numero_Suivant(Import_No_Collection, m_base.Table_Collections);
    // The dates are those of the import, not of the file. An empty format becomes "0" when the
    // views are accessed directly, as the verification warned, and a note is marked for
    // publication only if there is one.
    m_base.Table_Collections.insert({.NO_COLLECTION = Import_No_Collection,
                                     .NO_COMMUNE = commune.NO_COMMUNE,
                                     .SUBDIVISION = toText(line.Import_Collection_Subdivision),
                                     .COTE = cote,
                                     .COTE_TRI = mCorbelune::Texte_Cle(cote),
                                     .REFERENCE = toText(line.Import_Collection_Reference),
                                     .AN_DEBUT = parseInteger(line.Import_Collection_An_Debut),
                                     .AN_FIN = parseInteger(line.Import_Collection_An_Fin),
                                     .NB_VUES = parseInteger(line.Import_Collection_Nb_Vues),
                                     .VALIDATION = true,
                                     .ACCES_VUE = line.accesVue(),
                                     .PUBLI_VUES = true,
                                     .FORMAT_NO_VUE = line.accesVue() && format.isEmpty() ? "0" : toText(format),
                                     .NOTE = toText(line.Import_Collection_Note),
                                     .PUBLI_NOTE = !line.Import_Collection_Note.isEmpty(),
                                     .LIEN_ARCHIVE = toText(line.Import_Collection_Lien),
                                     .NO_AUTEUR = Import_No_Auteur,
                                     .DATE_CRE = m_today,
                                     .DATE_MAJ = m_today});
    ++m_counts.Nb_Collections_Listees;
    m_report.Ligne(compose("--> Collection importée : %1 \"%2\" de %3", commune.COMMUNE, Import_Cote_Creation,
                           line.Import_Auteur_Nom));
    // Without this reset, a first register with the same type and years as the last one of the
    // previous collection would not be created, and its views would join the old register. The
    // verification refuses an empty type, so the cleared key matches no line.
    Import_Cle_Registre = {};
}

/// Finds or adds the author of a collection line, whose mail address is taken as the newer one.
int Creation_Import::Auteur_Ecriture(const Champs_Import& line)
{
    auto& table = m_base.Table_Auteurs;
    const QString mail = toText(line.Import_Auteur_Mel);
    std::optional<Auteur> author = table.seek(IDX_AUTEUR_NOM, toText(line.Import_Auteur_Nom));
    // A new author takes the dates of the collection line; they are used nowhere else in the
    // creation.
    if (!author) {
        author = Auteur{.NO_AUTEUR = table.nextKey(),
                        .NOM_AUTEUR = toText(line.Import_Auteur_Nom),
                        .MEL_AUTEUR = mail,
                        .NOTE = "",
                        .DATE_CRE = parseDate(line.Import_Collection_Date_Cre),
                        .DATE_MAJ = parseDate(line.Import_Collection_Date_Maj)};
        table.insert(*author);
    } else if (!mail.isEmpty() && mail.compare(toText(author->MEL_AUTEUR), Qt::CaseInsensitive) != 0) {
        // Reached only for an address that is not empty and differs by more than case, so a line
        // without one does not erase what is stored.
        author->MEL_AUTEUR = mail;
        author->DATE_MAJ = m_today;
        table.update(*author);
    }
    return author->NO_AUTEUR;
}

/// Gives a link to archives that have none.
void Creation_Import::Archives_Lien_Ecriture(const Commune& commune, QStringView lien)
{
    std::optional<Archives> archives = m_base.Table_Archives.find(commune.NO_ARCHIVES);
    // An existing link is kept. The verification has already refused a file of version 1 or more
    // whose link differs from it.
    if (lien.isEmpty() || !archives || !Lien_Export(archives->LIEN_ARCHIVE).isEmpty())
        return;
    archives->LIEN_ARCHIVE = toText(lien);
    // Stamped before the update, so that the stamp is written with the link.
    m_session.stampChanged(*archives);
    m_base.Table_Archives.update(*archives);
}

void Creation_Import::Importation_Ecriture_Registre_Vue(const Champs_Import& line)
{
    const std::array key{line.Import_Registre_Type, line.Import_Registre_An_Debut, line.Import_Registre_An_Fin};
    // Only neighbouring lines share a register. Types A, A, B, A with the same years give three
    // registers, the last A having its own.
    if (!std::equal(key.begin(), key.end(), Import_Cle_Registre.begin())) {
        Registre_Ecriture(line);
        // The key is kept as strings of its own, since the fields are views on text that may not
        // outlive the line.
        std::ranges::transform(key, Import_Cle_Registre.begin(), &QStringView::toString);
    }

    Import_No_Vue = Numero_Suivant(Import_No_Vue, m_base.Table_Vues);
    // An absent initial year is stored as 0. An absent final year takes the initial one, so a view
    // given only 1750 gets 1750 twice.
    const int firstYear = parseInteger(line.Import_Vue_An_Debut).value_or(0);
    // The view goes to the register created last, by this line or an earlier one. Its first number
    // is read with value(), which relies on Vue_Numeros().
    m_base.Table_Vues.insert({.NO_VUE = Import_No_Vue,
                              .NO_REGISTRE = Import_No_Registre,
                              .NO_TYPE_ACTE = m_names.typesActes.get(line.Import_Vue_Type_Acte).NO_TYPE_ACTE,
                              .NATURE_VUE = toText(Nature_Code(line.Import_Vue_Nature)),
                              .AN_DEBUT = firstYear,
                              .AN_FIN = parseInteger(line.Import_Vue_An_Fin).value_or(firstYear),
                              .NO_VUE_DEBUT = parseInteger(line.Import_Vue_No_Debut).value(),
                              .NO_VUE_FIN = parseInteger(line.Import_Vue_No_Fin),
                              .NB_ACTES = parseInteger(line.Import_Vue_Nb_Actes).value_or(0),
                              .ADRESSE_VUE = Adresse_Import(line.Import_Vue_Adresse, m_addressSize),
                              .NOTE = toText(line.Import_Vue_Note),
                              .PUBLI_NOTE = !line.Import_Vue_Note.isEmpty(),
                              .NO_AUTEUR = Import_No_Auteur,
                              .DATE_CRE = parseDate(line.Import_Vue_Date_Cre),
                              .DATE_MAJ = parseDate(line.Import_Vue_Date_Maj)});
    ++m_counts.Nb_Vues_Listees;
}

// Called for the first line of a group, so the note and dates come from that line; those of the
// next lines with the same key are not stored.
void Creation_Import::Registre_Ecriture(const Champs_Import& line)
{
    const int firstYear = parseInteger(line.Import_Registre_An_Debut).value();
    // Kept in the member because the views that follow refer to it until the next register.
    Import_No_Registre = Numero_Suivant(Import_No_Registre, m_base.Table_Registres);
    m_base.Table_Registres.insert(
        {.NO_REGISTRE = Import_No_Registre,
         .NO_COLLECTION = Import_No_Collection,
         .NO_TYPE_REGISTRE = m_names.typesRegistres.get(line.Import_Registre_Type).NO_TYPE_REGISTRE,
         .AN_DEBUT = firstYear,
         .AN_FIN = parseInteger(line.Import_Registre_An_Fin).value_or(firstYear),
         .NOTE = toText(line.Import_Registre_Note),
         .NO_AUTEUR = Import_No_Auteur,
         .DATE_CRE = parseDate(line.Import_Registre_Date_Cre),
         .DATE_MAJ = parseDate(line.Import_Registre_Date_Maj)});
    ++m_counts.Nb_Registres_Listes;
}

} // namespace exchange
