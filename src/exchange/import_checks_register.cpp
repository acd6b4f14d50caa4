/*
 * Checks a line that describes both a register and a range of its views. The register's fields
 * come first, then those of the view, and the last step compares the address complement with what
 * the latest collection line asked for, kept in m_access. Some errors are only reported and let
 * the next fields be checked; others return false. An unknown act type is put to the user and may
 * be added to the base during this pass.
 */
#include "exchange/import_checks.h"

namespace exchange {

using french::parseDate;
using french::parseInteger;

namespace {

/// A final year of 0 or less stands for none.
bool endsBeforeItBegins(int first, int last)
{
    // 1800 and 1799 give true. 1800 and 0 give false, because 0 means that there is no final year.
    return last > 0 && last < first;
}

} // namespace

// Ligne() returns this result as its own, so false ends the whole pass and not just the checks of
// this line, unlike a failed collection line.
bool Controle_Import::Importation_Controle_Registre_Vue()
{
    // Vue_Adresse() dereferences m_access with no test of its own and relies on this one.
    if (!m_access)
        return Arret("C5 (Reg.) : Aucune ligne de collection ne précède cette ligne.");
    if (!Registre_Type() || !Registre_Annees() || !Registre_Dates() || !Vue_Type_Acte())
        return false;
    // An unknown nature does not stop the line: Vue_Annees() then treats it as X. Vue_Type_Acte()
    // has already run, so it too must cope with an unknown nature.
    if (!Nature_Code(m_line.Import_Vue_Nature))
        m_report.Erreur(
            compose("C13 (Vue) : Le code nature de l'acte : \"%1\" est inconnu.", m_line.Import_Vue_Nature));
    if (!Vue_Annees() || !Vue_Numeros() || !Vue_Nb_Actes())
        return false;
    Vue_Dates();
    Vue_Adresse();
    return true;
}

bool Controle_Import::Registre_Type()
{
    const QStringView type = m_line.Import_Registre_Type;
    // An absent type stops the pass, while an unknown one is reported and the years and dates are
    // still checked.
    if (type.isEmpty()) {
        m_report.Erreur_Libre(
            compose("Ligne n°%1 (Registre) : Le type de registre est absent.", m_report.Import_No_Ligne));
        return false;
    }
    if (!m_names.typesRegistres.find(type))
        m_report.Erreur(compose("C6 (Reg.) : Le type de registre : \"%1\" est inconnu.", type));
    return true;
}

// The creation reads the initial year with value(), which throws on an empty optional, so it must
// be present and numeric here. An empty final year is accepted and is stored as the initial one.
bool Controle_Import::Registre_Annees()
{
    if (m_line.Import_Registre_An_Debut.isEmpty())
        return Arret("C7 (Reg.) : L'année initiale est absente.");
    const auto first = parseInteger(m_line.Import_Registre_An_Debut);
    if (!first)
        return Arret("C7 (Reg.) : L'année initiale n'est pas numérique.");

    if (m_line.Import_Registre_An_Fin.isEmpty())
        return true;
    const auto last = parseInteger(m_line.Import_Registre_An_Fin);
    if (!last)
        return Arret("C8 (Reg.) : L'année finale n'est pas numérique.");
    if (endsBeforeItBegins(*first, *last))
        return Arret("C8 (Reg.) : L'année finale est inférieure à l'année initiale.");
    // A final year of 0 passes here as well: from 1792 to 0 the difference is -1792, below any
    // limit that is not negative.
    if (*last - *first > m_options.Option_Ecart_An_Registre) {
        return Arret(compose("C8 (Reg.) : L'écart entte les années est de plus de %1 ans (voir le paramétrage dans le "
                             "menu : Outils - Options).",
                             m_options.Option_Ecart_An_Registre));
    }
    return true;
}

// Both dates are tested before the method returns, so one line can report two errors. Only a
// change earlier than the creation stops the pass; equal dates are accepted.
bool Controle_Import::Registre_Dates()
{
    const auto created = parseDate(m_line.Import_Registre_Date_Cre);
    const auto changed = parseDate(m_line.Import_Registre_Date_Maj);
    if (!created)
        m_report.Erreur("C10 (Reg.) : La date de création est absente ou erronée.");
    if (!changed)
        m_report.Erreur("C11 (Reg.) : La date de mise à jour est absente ou erronée.");
    if (created && changed && *changed < *created)
        return Arret("C14 (Reg.) : La date de mise à jour est antérieure à la date de création.");
    return true;
}

// Returns false for an absent type or when the user cancels. A type that is too long or refused is
// reported, and the line goes on.
bool Controle_Import::Vue_Type_Acte()
{
    const QStringView type = m_line.Import_Vue_Type_Acte;
    if (type.isEmpty())
        return Arret("C12 (Vue) : Le type d'acte est absent.");
    if (m_names.typesActes.find(type))
        return true;
    // A type that cannot be created is not offered.
    if (!Longueur(type, m_base.Table_Types_Actes.sizeOf(&TypeActe::TYPE_ACTE),
                  "C12 (Vue) : Le type d'acte est trop long : "))
        return true;

    const QString unknown = compose("Le type d'acte : \"%1\" est inconnu.", type);
    const Answer answer =
        m_session.user.ask({.text = unknown + "\nVoulez-vous le créer automatiquement ?", .cancellable = true});
    // Yes writes the type to the base at once, before it is known whether the rest of the file has
    // errors.
    if (answer == Answer::Yes) {
        Type_Acte_Creation();
        m_report.Type_Cree("C12 (Vue) : " + unknown + " Il a été est créé automatiquement");
    } else {
        m_report.Erreur("C12 (Vue) : " + unknown);
    }
    // No and Cancel both leave an error in the report, but only Cancel ends the pass.
    return answer != Answer::Cancel;
}

// Expects a type that is absent from the base and fits its column, which Vue_Type_Acte() has
// tested. The nature falls back to X because its own check comes later.
void Controle_Import::Type_Acte_Creation()
{
    TypeActe type{.NO_TYPE_ACTE = m_base.Table_Types_Actes.nextKey(),
                  .TYPE_ACTE = toText(m_line.Import_Vue_Type_Acte),
                  .NO_TABLE = 0,
                  .NATURE = toText(Nature_Code(m_line.Import_Vue_Nature).value_or(u"X")),
                  .NOTE = ""};
    m_session.stampNew(type);
    m_base.Table_Types_Actes.insert(type);
    // The new type also becomes the session's current one.
    m_session.No_Type_Acte_Courant = type.NO_TYPE_ACTE;
}

// Natures A and T need an initial year. The others may give only one of the two years, but not
// neither.
bool Controle_Import::Vue_Annees()
{
    const auto nature = Nature_Code(m_line.Import_Vue_Nature).value_or(u"X");
    const bool dated = nature == u"A" || nature == u"T";
    const bool firstGiven = !m_line.Import_Vue_An_Debut.isEmpty();
    if (dated && !firstGiven)
        return Arret("C14 (Vue) : L'année initiale est absente est obligatoire pour les actes et les tables.");
    // An absent initial year counts as 0 and not as an error. With nature X and a final year of
    // 1850, the method then returns before a gap of 1850 years is held against the option.
    const auto first = firstGiven ? parseInteger(m_line.Import_Vue_An_Debut) : 0;
    if (!first)
        return Arret("C14 (Vue) : L'année début n'est pas numérique.");

    if (m_line.Import_Vue_An_Fin.isEmpty()) {
        if (!firstGiven)
            return Arret("C15 (Vue) : L'année finale est absente.");
        // The creation does the same: it stores the initial year as the final one.
        m_report.Avertissement("C15 (Vue) : L'année finale est absente. Elle est forcée à la date initiale.");
        return true;
    }
    const auto last = parseInteger(m_line.Import_Vue_An_Fin);
    if (!last) {
        return Arret(
            compose("C15 (Vue) : Ligne n°%1 (Vue) : L'année finale n'est pas numérique.", m_report.Import_No_Ligne));
    }
    // No initial year is stored as 0, and comes back so in the next export.
    if (!dated && *first == 0)
        return true;
    if (endsBeforeItBegins(*first, *last))
        return Arret("C15 (Vue) : L'année finale est inférieure à l'année initiale.");
    if (*last - *first > m_options.Option_Ecart_An_Acte) {
        return Arret(compose("C15 (Vue) : L'écart entre les deux années est supérieur de plus de %1 ans (voir le "
                             "paramétrage dans le menu : Outils - Options).",
                             m_options.Option_Ecart_An_Acte));
    }
    return true;
}

// Both numbers are required. A single view is written with the same number twice, which gives a
// difference of 0.
bool Controle_Import::Vue_Numeros()
{
    if (m_line.Import_Vue_No_Debut.isEmpty())
        return Arret("C16 (Vue) : Le numéro de la première vue est absent.");
    const auto first = parseInteger(m_line.Import_Vue_No_Debut);
    if (!first)
        return Arret("C16 (Vue) : Le numéro de la première vue n'est pas numérique.");

    if (m_line.Import_Vue_No_Fin.isEmpty())
        return Arret("C17 (Vue) : Le numéro de la dernière vue est absent.");
    const auto last = parseInteger(m_line.Import_Vue_No_Fin);
    if (!last)
        return Arret("C17 (Vue) : Le numéro de la dernière vue n'est pas numérique.");
    if (*last < *first) {
        return Arret(
            compose("C17 (Vue) : Le numéro de la dernière vue : %1 est inférieur au numéro de la première: %2.",
                    m_line.Import_Vue_No_Fin, m_line.Import_Vue_No_Debut));
    }
    if (*last - *first > m_options.Option_Max_Vues_Vue) {
        return Arret(compose("C17 (Vue) : Le nombre de vues entre la première et la dernière est supérieur à %1.",
                             m_options.Option_Max_Vues_Vue));
    }
    return true;
}

bool Controle_Import::Vue_Nb_Actes()
{
    const QStringView acts = m_line.Import_Vue_Nb_Actes;
    // The creation stores 0 for an absent count, hence a warning and no error.
    if (acts.isEmpty()) {
        m_report.Avertissement("C18 (Vue) : Le nombre d'actes est absent. Il est forcé à zéro");
        return true;
    }
    if (!parseInteger(acts))
        return Arret("C18 (Vue) : Le nombre d'actes n'est pas numérique.");
    if (french::parseNumber(acts) > m_options.Option_Max_Actes_Vue)
        return Arret(compose("C18 (Vue) : Le nombre d'actes est supérieur à %1.", m_options.Option_Max_Actes_Vue));
    return true;
}

// Returns nothing, so a bad date does not keep the address from being checked.
void Controle_Import::Vue_Dates()
{
    if (!parseDate(m_line.Import_Vue_Date_Cre))
        m_report.Erreur("C20 (Vue) : La date de création est absente ou erronée.");
    if (!parseDate(m_line.Import_Vue_Date_Maj))
        m_report.Erreur("C21 (Vue) : La date de mise à jour est absente ou erronée.");
}

void Controle_Import::Vue_Adresse()
{
    const QStringView address = m_line.Import_Vue_Adresse;
    // A complement is expected only when the collection asks for direct access and its link
    // contains the address mark. It is then required; in the other cases it must be empty.
    const bool wanted = m_access->direct && m_access->parAdresse;
    if (wanted && address.isEmpty()) {
        m_report.Erreur("C22 (Vue) : Le complément d'adresse de la vue est absent bien que l'accès à la vue est "
                        "demandé au niveau de la collection.");
    } else if (wanted) {
        const int size = m_base.Table_Vues.sizeOf(&Vue::ADRESSE_VUE);
        // The length is measured on the converted address, since the creation stores the result of
        // this same call.
        Longueur(Adresse_Import(address, size), size, "C22 (Vue) : Le complément d'adresse de la vue est trop long : ");
    } else if (!address.isEmpty()) {
        // With direct access but no mark in the link, the message says that the address is
        // generated; without direct access, that none is asked for.
        m_report.Erreur(compose("C22 (Vue) : Le complément d'adresse de la vue citée : \"%1\" ne sera pas pris en "
                                "compte car au niveau de la collection l'accès à la vue %2.",
                                address, m_access->direct ? "doit être généré automatiquement" : "n'est pas demandé"));
    }
}

} // namespace exchange
