/*
 * Cuts a line of an exchange file into named fields without copying its text. The five header
 * fields are read first; the line type among them chooses the table of members that takes the
 * rest, shortened to the columns that the file's version has. Filled columns beyond those are
 * reported and ignored. The fields are views, so the line must stay alive and unchanged for as
 * long as they are used.
 */
#include "exchange/import_fields.h"

#include "exchange/fields.h"
#include "exchange/import_report.h"
#include "schema/labels.h"

#include <span>

namespace exchange {
namespace {

using Champ = QStringView Champs_Import::*;

constexpr Champ Entete[] = {
    &Champs_Import::Import_Programme, &Champs_Import::Import_Version_Texte, &Champs_Import::Import_Code_Insee,
    &Champs_Import::Import_Commune,   &Champs_Import::Import_Type_Ligne,
};

// In the order of the columns that follow the header, from C6 to C20. A version below 1 stops at
// C16, Import_Auteur_Mel, because the table is cut from its end: the order must not change.
constexpr Champ Ligne_Collection[] = {
    &Champs_Import::Import_Collection_Cote,
    &Champs_Import::Import_Collection_Subdivision,
    &Champs_Import::Import_Collection_Reference,
    &Champs_Import::Import_Collection_An_Debut,
    &Champs_Import::Import_Collection_An_Fin,
    &Champs_Import::Import_Collection_Nb_Vues,
    &Champs_Import::Import_Collection_Note,
    &Champs_Import::Import_Collection_Date_Cre,
    &Champs_Import::Import_Collection_Date_Maj,
    &Champs_Import::Import_Auteur_Nom,
    &Champs_Import::Import_Auteur_Mel,
    &Champs_Import::Import_Archives_Lien,
    &Champs_Import::Import_Collection_Lien,
    &Champs_Import::Import_Collection_Acces_Vue,
    &Champs_Import::Import_Collection_Format_No_Vue,
};

constexpr Champ Ligne_Vue[] = {
    &Champs_Import::Import_Registre_Type,     &Champs_Import::Import_Registre_An_Debut,
    &Champs_Import::Import_Registre_An_Fin,   &Champs_Import::Import_Registre_Note,
    &Champs_Import::Import_Registre_Date_Cre, &Champs_Import::Import_Registre_Date_Maj,
    &Champs_Import::Import_Vue_Type_Acte,     &Champs_Import::Import_Vue_Nature,
    &Champs_Import::Import_Vue_An_Debut,      &Champs_Import::Import_Vue_An_Fin,
    &Champs_Import::Import_Vue_No_Debut,      &Champs_Import::Import_Vue_No_Fin,
    &Champs_Import::Import_Vue_Nb_Actes,      &Champs_Import::Import_Vue_Note,
    &Champs_Import::Import_Vue_Date_Cre,      &Champs_Import::Import_Vue_Date_Maj,
    &Champs_Import::Import_Vue_Adresse,
};

// The types that a file may name in the singular.
constexpr QStringView Pluriels_Registres[] = {u"Baptêmes", u"Mariages", u"Sépultures"};
constexpr QStringView Pluriels_Actes[] = {u"Naissances", u"Baptêmes", u"Mariages", u"Sépultures", u"Divorces"};

QStringView plural(QStringView type, std::span<const QStringView> plurals)
{
    // Each plural is compared without its last letter, so "Mariage" finds "Mariages". The match is
    // exact: a plural, an empty text or an unknown word comes back as it was.
    const auto found = std::ranges::find(plurals, type, [](QStringView word) { return word.chopped(1); });
    return found == plurals.end() ? type : *found;
}

/// Gives the fields of a line one by one. Even an empty line has one.
class FieldReader {
public:
    explicit FieldReader(QStringView line)
        : m_line(line)
    {
    }

    // The end lies one past the size, because next() also skips the separator after a field. A
    // line that ends with a separator still has one empty field to give.
    bool atEnd() const { return m_start > m_line.size(); }
    /// The column of the last field read, from 1.
    qint64 column() const { return m_column; }

    QStringView next()
    {
        // A short line gives empty fields from here on, and column() stays at the last column that
        // the line really has.
        if (atEnd())
            return {};
        const QStringView field(m_line.begin() + m_start,
                                std::find(m_line.begin() + m_start, m_line.end(), Separateur));
        m_start += field.size() + 1;
        ++m_column;
        return field;
    }

    void read(Champs_Import& fields, std::span<const Champ> members)
    {
        for (const Champ member : members)
            fields.*member = next();
    }

private:
    QStringView m_line;
    qsizetype m_start = 0;
    qint64 m_column = 0;
};

void warnOfExtraColumns(FieldReader& reader, bool collection, Rapport_Import& report)
{
    if (reader.atEnd())
        return;
    // The known members have been read, so this is the last column of the version: 16 for a
    // collection line of version 0. If such a line runs to C18 with only C17 filled, C17 gets its
    // own warning, and the closing one names 18 and 16.
    const qint64 limit = reader.column();
    while (!reader.atEnd()) {
        const QStringView field = reader.next();
        if (field.isEmpty())
            continue;
        // The wording varies with the column, and has to stay as users know it.
        const char* kind = !collection && reader.column() > 22 ? "Vue" : "Coll.";
        const char* unexpected = collection && reader.column() == 17 ? "non attendues" : "non attendus";
        report.Avertissement(compose("C%1 (%2) comporte des données sur ce champ : \"%3\" %4 qui sont ignorées.",
                                     reader.column(), kind, field, unexpected));
    }
    report.Avertissement(compose("C%1 (Coll.) comporte des données sur cette colonne n°%1 au delà de la colonne n°%2.",
                                 reader.column(), limit));
}

} // namespace

std::optional<int> Importation_Version(QStringView premiereLigne)
{
    constexpr QStringView mark = u"Corbelune;v";
    const qsizetype at = premiereLigne.indexOf(mark);
    const QStringView rest = at < 0 ? QStringView() : premiereLigne.sliced(at + mark.size());
    // Only 0 to 9 pass, as digitValue() would accept the digits of other scripts too. One digit is
    // read: "Corbelune;v2" gives 2.
    if (rest.isEmpty() || rest.front() < u'0' || rest.front() > u'9')
        return std::nullopt;
    return rest.front().digitValue();
}

Champs_Import Importation_Analyse_Champs(QStringView Import_Ligne, int Import_Version, Rapport_Import& rapport)
{
    // The versions differ only by their last columns.
    const std::size_t Import_Nb_Colonnes_Collection = Import_Version < 1 ? 16 : 20;
    const std::size_t Import_Nb_Colonnes_Vue = Import_Version < 2 ? 21 : 22;

    Champs_Import fields;
    FieldReader reader(Import_Ligne);
    reader.read(fields, Entete);
    if (fields.estCollection()) {
        // The counts include the header, which is already read: 16 - 5 takes 11 members, 20 - 5
        // all 15. first() must not be asked for more than the table holds.
        reader.read(fields, std::span(Ligne_Collection).first(Import_Nb_Colonnes_Collection - std::size(Entete)));
        warnOfExtraColumns(reader, true, rapport);
    } else if (fields.estRegistre()) {
        reader.read(fields, std::span(Ligne_Vue).first(Import_Nb_Colonnes_Vue - std::size(Entete)));
        warnOfExtraColumns(reader, false, rapport);
        fields.Import_Registre_Type = plural(fields.Import_Registre_Type, Pluriels_Registres);
        fields.Import_Vue_Type_Acte = plural(fields.Import_Vue_Type_Acte, Pluriels_Actes);
    }
    return fields;
}

std::optional<QStringView> Nature_Code(QStringView nature)
{
    for (const mCorbelune::Nature& known : mCorbelune::Natures_Vue) {
        if (nature == known.code || nature == known.libelle)
            return known.code;
    }
    return std::nullopt;
}

QString Adresse_Import(QStringView adresse, int taille)
{
    QString stored = adresse.toString();
    // With a `taille` of 50, an address of 50 characters is kept as written, and one of 51 has its
    // separators put back. Nothing is cut, so the result may still be longer than the column.
    if (stored.size() > taille)
        stored.replace(Separateur_Lien, QString(Separateur));
    return stored;
}

} // namespace exchange
