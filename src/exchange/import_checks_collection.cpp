/*
 * Checks a collection line field by field against the base, the options and the clock, and reports
 * what the creation could not store. Importation_Controle_Collection() sets the order, and its
 * steps read m_line and write to m_report. A step that returns false leaves the rest of the line
 * unchecked. The commune is looked up first and handed to the steps that need it; it may be null.
 */
#include "exchange/fields.h"
#include "exchange/import_checks.h"

namespace exchange {

using french::parseDate;
using french::parseInteger;

// False means that the fields after the failing one were not looked at, so a file may need several
// runs before all the errors of one line are known.
bool Controle_Import::Importation_Controle_Collection()
{
    // A code that is still short was not found by the header check, or was not looked at.
    if (m_line.Import_Code_Insee.size() == 4 && !Code_Insee())
        return false;
    // Looked up after the code may have been completed just above. An unknown commune does not
    // stop the line: the fields that do not depend on it are still checked.
    const Commune* commune = Collection_Commune();
    if (!Collection_Cote(commune))
        return false;

    const auto& table = m_base.Table_Collections;
    // The result is dropped: a subdivision that is too long is reported and the checks go on,
    // while a reference that is too long ends them.
    Longueur(m_line.Import_Collection_Subdivision, table.sizeOf(&Collection::SUBDIVISION),
             "C7 (Coll.) : Le nom de la subdivision de cette collection est trop long\n");
    if (!Longueur(m_line.Import_Collection_Reference, table.sizeOf(&Collection::REFERENCE),
                  "C8 (Coll.) : L'autre référence de cette collection est trop longue :\n"))
        return false;
    if (!Collection_Annees() || !Collection_Nb_Vues() || !Collection_Dates() || !Collection_Auteur())
        return false;

    if (m_version > 0) {
        Collection_Lien_Archives(commune);
        Collection_Acces();
    }
    return true;
}

// A different name is only a warning, since the creation finds the commune by its code and stores
// its number, not the name of the line.
const Commune* Controle_Import::Collection_Commune()
{
    const Commune* commune = m_names.communes.find(m_line.Import_Code_Insee);
    if (!commune) {
        m_report.Erreur(compose("C4 (Coll.) : La commune ayant le code INSEE : %1 est inconnue dans la base. Elle doit "
                                "être créée avant de faire l'importation.",
                                m_line.Import_Code_Insee));
    } else if (m_line.Import_Commune.compare(toText(commune->COMMUNE), Qt::CaseInsensitive) != 0) {
        m_report.Avertissement(compose("C4 (Coll.) : La commune : \"%1\" (%2) a un nom différent dans la base : "
                                       "\"%3\". Celui de la base sera conservée.",
                                       m_line.Import_Commune, m_line.Import_Code_Insee, commune->COMMUNE));
    }
    return commune;
}

bool Controle_Import::Collection_Cote(const Commune* commune)
{
    const QStringView cote = m_line.Import_Collection_Cote;
    const int size = m_base.Table_Collections.sizeOf(&Collection::COTE);
    if (cote.isEmpty())
        return Arret("C6 (Coll.) : La cote de cette collection est absente.");
    // This limit holds for the cote of the file. A name made by Cote_Bis() is cut to the column
    // instead.
    if (!Longueur(cote, size, "C6 (Coll.) : La cote de cette collection est trop longue : "))
        return false;
    // The creation stores this key in COTE_TRI; a cote with no letter or digit would leave it
    // empty.
    if (mCorbelune::Texte_Cle(cote.toString()).isEmpty())
        return Arret(
            compose("C6 (Coll.) : La cote de cette collection : \"%1\" ne comporte ni lettre ni chiffre.", cote));

    // Without a commune no new name is looked for. The warning shows the name cut to the column,
    // as Importation_Creation_Collection() stores it.
    if (const auto renamed = commune ? m_names.Cote_Bis(*commune, cote) : std::nullopt) {
        m_report.Avertissement(compose("C6 (Coll.) : Cette collection : \"%1\" existe déjà dans la base pour cette "
                                       "commune. Celle-ci sera créée avec le nom : \"%2\".",
                                       cote, renamed->left(size)));
    }
    return true;
}

// The initial year is required. The final one is optional, and the tests that follow it are
// skipped when it is empty.
bool Controle_Import::Collection_Annees()
{
    if (m_line.Import_Collection_An_Debut.isEmpty())
        return Arret("C9 (Coll.) : L'année initiale de cette collection est absente.");
    const auto first = parseInteger(m_line.Import_Collection_An_Debut);
    if (!first)
        return Arret("C9 (Coll.) : L'année initiale de cette collection n'est pas numérique.");

    if (m_line.Import_Collection_An_Fin.isEmpty())
        return true;
    const auto last = parseInteger(m_line.Import_Collection_An_Fin);
    if (!last)
        return Arret("C10 (Coll.) : L'année finale de cette collection n'est pas numérique.");
    if (const int thisYear = m_session.clock.today().year(); *last <= 1500 || *last > thisYear)
        return Arret(compose("C10 (Coll.) : L'année finale n'est pas comprise entre 1500 et %1.", thisYear));
    if (*last < *first)
        return Arret("C10 (Coll.) : L'année finale est inférieure à l'année intiale pour cette collection.");
    // The gap may reach the option but not pass it: with a limit of 100, 1700 to 1800 is accepted
    // and 1700 to 1801 refused.
    if (*last - *first > m_options.Option_Ecart_An_Collection) {
        return Arret(compose("C10 (Coll.) : L'écart entre les deux années est supérieur à \"%1 ans pour cette "
                             "collection (voir le paramétrage dans le menu : Outils - Options).",
                             m_options.Option_Ecart_An_Collection));
    }
    return true;
}

bool Controle_Import::Collection_Nb_Vues()
{
    if (m_line.Import_Collection_Nb_Vues.isEmpty())
        return true;
    const auto views = parseInteger(m_line.Import_Collection_Nb_Vues);
    if (!views)
        return Arret("C11 (Coll.) : Le nombre de vues de cette collection n'est pas numérique.");
    if (*views < 0 || *views > m_options.Option_Max_Vues_Collection) {
        return Arret(compose("C11 (Coll.) : Le nombre de vues de cette collection est supérieur à %1.",
                             m_options.Option_Max_Vues_Collection));
    }
    return true;
}

// Equal dates pass. The creation stamps the collection with today's date and uses these two only
// for an author that it adds.
bool Controle_Import::Collection_Dates()
{
    const auto created = parseDate(m_line.Import_Collection_Date_Cre);
    const auto changed = parseDate(m_line.Import_Collection_Date_Maj);
    if (!created)
        return Arret("C13 (Coll) : La date de création de cette collection est absente ou erronée.");
    if (!changed)
        return Arret("C14 (Coll.) : La date de mise à jour de cette collection est absente ou erronée.");
    if (*changed < *created)
        return Arret("C14 (Coll.) : La date de mise à jour est antérieure à la date de création.");
    return true;
}

// A missing name stops the line, because the creation finds or adds the author by it. An empty
// mail address passes, and the creation then leaves a known author's address as it is.
bool Controle_Import::Collection_Auteur()
{
    if (m_line.Import_Auteur_Nom.isEmpty())
        return Arret("C15 (Coll.) : Le nom de l'auteur de cette collection est absent.");
    Longueur(m_line.Import_Auteur_Nom, m_base.Table_Auteurs.sizeOf(&Auteur::NOM_AUTEUR),
             "C15 (Coll.) : Le nom de l'auteur de cette collection est trop long\n");
    Longueur(m_line.Import_Auteur_Mel, m_base.Table_Auteurs.sizeOf(&Auteur::MEL_AUTEUR),
             "C16 (Coll.) : l'adresse de messagerie de l'auteur de cette collection est trop long\n");
    return true;
}

// Another link is an error because the creation fills an empty link but never replaces one.
void Controle_Import::Collection_Lien_Archives(const Commune* commune)
{
    if (m_line.Import_Archives_Lien.isEmpty() || !commune)
        return;
    const auto archives = m_base.Table_Archives.find(commune->NO_ARCHIVES);
    // Archives_Lien_Ecriture() applies the same conversion, so both passes agree on which archives
    // have no link. The text is also empty when no archives are found, so `archives` is
    // dereferenced below only when it holds a row.
    const QString current = archives ? Lien_Export(archives->LIEN_ARCHIVE) : QString();
    if (!current.isEmpty() && current != m_line.Import_Archives_Lien) {
        m_report.Erreur(
            compose("C17 (Coll.) : le lien vers les archives : \"%1\" est différent du lien actuel : \"%2\".",
                    m_line.Import_Archives_Lien, archives->LIEN_ARCHIVE));
    }
}

void Controle_Import::Collection_Acces()
{
    // A flag that accesVue() does not take as a yes must be exactly "0"; an empty one is an error.
    if (!m_line.accesVue() && m_line.Import_Collection_Acces_Vue != u"0") {
        m_report.Erreur(compose("C19 (Coll.) : le paramètre d'accès direct aux vues doit être 0 (non) ou 1 (oui) et "
                                "non :\"%1\" .",
                                m_line.Import_Collection_Acces_Vue));
    }
    // Only a warning, since the creation stores "0" as the format in this case.
    if (m_line.accesVue() && m_line.Import_Collection_Format_No_Vue.isEmpty()) {
        m_report.Avertissement("C20 (Coll.) : le format du numéro de vue n'est pas défini sachant que l'accès est "
                               "prévu jusqu'au niveau de la vue. Il va être forcé à zéro.");
    }
    Longueur(m_line.Import_Collection_Format_No_Vue, m_base.Table_Collections.sizeOf(&Collection::FORMAT_NO_VUE),
             "C20 (Coll.) : le format du numéro de vue est trop long : ");
}

} // namespace exchange
