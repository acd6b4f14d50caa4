/*
 * Brings a base of an older version up to Version_Base in one pass. Base_Mise_Niveau has the
 * schema checked, then a Run calls the steps in a fixed order, and the new version number is
 * written in the same transaction. The steps judge by the base itself, so the same pass serves
 * whatever older version it is given. Run gathers summary lines from the steps and the count of
 * forced view ranges; both reach the user only after the transaction.
 */
#include "base/upgrade.h"

#include "base/upgrade_steps.h"
#include "platform/text.h"
#include "platform/user.h"

#include <QFileInfo>

namespace upgrade {
namespace {

/// One pass over the steps, in the order in which the schema grew. Later steps rely on earlier ones.
class Run {
public:
    Run(Base& base, QDate today)
        : m_base(base)
        , m_today(today)
    {
    }

    void perform()
    {
        // An example of what ties the groups together: version1 makes sure that COMPLET exists in
        // a base without AVANCEMENT, and version3 reads that mark, carries it over to AVANCEMENT
        // and drops it. The other way round, version3 could look for a column that is not there.
        version1();
        version2();
        version3();
        version4();
    }

    /// One line for each step that found work, each after a line feed.
    const QString& summary() const { return m_summary; }
    /// How many view ranges lost an act type that has no equivalent.
    qint64 rangesForced() const { return m_rangesForced; }

private:
    void version1();
    void version2();
    void version3();
    void version4();
    void note(const QString& line) { m_summary += u'\n' + line; }

    Base& m_base;
    QDate m_today;
    QString m_summary;
    qint64 m_rangesForced = 0;
};

void Run::version1()
{
    // Comes before the v1.0.1 step in spite of its number: the column exists by the time the act
    // types are replaced.
    if (Types_Actes_Tables_Associees(m_base))
        note("- la création du champ \"NO_TABLE_ASSOCIE\" dans la table des types d'actes (v1.0.16)");
    if (Types_Actes_Remplacement(m_base, m_today)) {
        note("- la mise à niveau de la table des types d'actes (v1.0.1)");
        // The view ranges refer to act types by number, so they are renumbered only in the pass
        // that replaced the types: done again later, it would take new numbers for old ones.
        if (!m_base.Table_Vues.isEmpty()) {
            m_rangesForced = Vues_Renumerotation(m_base);
            note("- la mise à niveau des types d'actes dans la table des vues (v1.0.1)");
        }
    }
    if (Collections_Cote_Tri(m_base))
        note("- la création du champ \"COTE_TRI\" dans la table des collections (v1.0.3)");
    if (addIndex(m_base, IDX_VUE_REGISTRE_ANDEBUT_NOVUE))
        note("- la création de l'index : Registre + Période + Vue dans la table des vues (v1.0.6)");
    if (addIndex(m_base, IDX_REGISTRE_ANDEBUT_PERIODE))
        note("- la création de l'index : Collection + Période dans la table des registres (v1.0.6)");
    if (Type_Registre_Publications(m_base, m_today))
        note("- la mise à jour de la table des registres en créant le type : Publications de mariages (v1.0.10)");
    if (Collections_Validation(m_base))
        note("- la création du champ \"VALIDATION\" dans la table des collections (v1.0.13)");
    if (Communes_Complet(m_base))
        note("- la création du champ \"COMPLET\" dans la table des communes (v1.0.13)");
    // With a value given, the overload that also fills the existing rows is taken: they hold 0
    // here, not Null.
    if (addColumn(m_base, &Collection::NO_ADMIN, 0))
        note("- la création du champ \"NO_ADMIN\" dans la table des collections (v1.3.3)");
    if (addColumns(m_base, &General::ASSOCIATION, &General::SITE, &General::MEL))
        note("- la création de nouveaux champs dans la table générale (v1.6)");
}

void Run::version2()
{
    if (addColumn(m_base, &Archives::LIEN_ARCHIVE))
        note("- la création du champ \"LIEN_ARCHIVE\" dans la table des archives (v2.0)");
    if (addColumns(m_base, &Collection::LIEN_ARCHIVE, &Collection::ACCES_VUE, &Collection::PUBLI_VUES)) {
        note("- la création des champs : \"LIEN_ARCHIVE\", \"ACCESS_VUE\" et \"PUBLI_VUES\" dans la table des "
             "collections (v2.0.0)");
    }
    if (addColumn(m_base, &Collection::FORMAT_NO_VUE))
        note("- la création du champ : \"FORMAT_NO_VUE\" dans la table des collections (v2.0.1)");
    if (Logiciels_Creation(m_base, m_today))
        note("- la création de la table des logiciels de publication (v2.2)");
    if (Archives_Logiciels(m_base))
        note("- la création du champ \"NO_LOGICIEL\" dans la table des archives (v2.2)");
    if (Collections_Cote_Agrandissement(m_base))
        note("- l'agrandissement du champ : \"COTE\" dans la table des collections (v2.2)");
}

void Run::version3()
{
    // A count of 0 reads as false, so the line appears only when a name was changed.
    if (const int renamed = Types_Actes_Orthographe(m_base))
        note(compose("- la mise à jour de la table des types d'actes pour %1 éléments (v3.0)", renamed));
    if (Table_Baptemes_Orthographe(m_base))
        note("- la mise à jour de la table des types d'actes pour la table des baptêmes (v3.2.2)");
    if (addColumn(m_base, &Archives::PUBLICATION))
        note("- la création du champ \"PUBLICATION\" dans la table des archives (v3.4)");
    if (addColumn(m_base, &Commune::PUBLICATION))
        note("- la création du champ \"PUBLICATION\" dans la table des communes (v3.4)");
    if (addColumn(m_base, &Auteur::ASSOCIATION))
        note("- la création du champ \"ASSOCIATION\" dans la table des auteurs (v3.4)");
    if (addIndex(m_base, IDX_AUTEUR_NOM))
        note("- la création de l'index sur le nom dans la table des Auteurs (v3.5)");
    // The optional is tested, not the count in it: a base without a single link still gets the
    // line, with 0 archives, because the column was added.
    if (const auto linked = Archives_Liens_Actifs(m_base)) {
        note(compose("- la création du champ \"LIEN_ACTIF\" dans la table des archives (v3.7) avec %1 archives dont "
                     "les liens ont été validés.",
                     *linked));
    }
    // Must precede Communes_Indexeurs, which picks the unfinished communes by AVANCEMENT.
    if (Communes_Avancement(m_base)) {
        note("- la création du champ : \"AVANCEMENT\" dans la table des communes (v3.8)");
        note("- la suppression du champ : \"COMPLET\" dans la table des communes (v3.8)");
    }
    if (Communes_Indexeurs(m_base, m_today))
        note("- la création de la table des indexations en cours des communes (v3.10)");
    if (resizeNames(m_base, &TypeRegistre::TYPE_REGISTRE, IDX_TYPE_REGISTRE_NOM))
        note("- l'agrandissement du type de registre à 35 caractères (v3.10)");
    if (addColumn(m_base, &Commune::PUBLI_NOTE))
        note("- la création du champ : \"PUBLI_NOTE\" dans la table des communes (v3.16)");
    // Existing collections and views start at Yes, unlike the PUBLI_NOTE of communes and archives,
    // which is added without a value.
    if (addColumn(m_base, &Collection::PUBLI_NOTE, true))
        note("- la création du champ : \"PUBLI_NOTE\" dans la table des collections (v3.16)");
    if (addColumn(m_base, &Vue::PUBLI_NOTE, true))
        note("- la création du champ : \"PUBLI_NOTE\" dans la table des vues (v3.16)");
    if (addColumn(m_base, &Vue::ADRESSE_VUE))
        note("- la création du champ : \"ADRESSE_VUE\" dans la table des vues (v3.18)");
    if (addColumn(m_base, &Archives::PUBLI_NOTE))
        note("- la création du champ : \"PUBLI_NOTE\" dans la table des archives (v3.20)");
    if (addColumn(m_base, &TypeActe::ACTE_CREATION, true))
        note("- la création du champ : \"ACTE_CREATION\" dans la table des types d'actes (v3.21)");
    if (addColumn(m_base, &Commune::PUBLI_COMMUNE, true))
        note("- la création du champ : \"PUBLI_COMMUNE\" dans la table des communes (v3.27)");
    if (resizeNames(m_base, &TypeActe::TYPE_ACTE, IDX_TYPE_ACTE_NOM))
        note("- l'agrandissement du type d'acte à 35 caractères (v3.30)");
    // This step returns nothing, so its line is there after every pass and the summary is never
    // empty.
    Types_Actes_Rapprochement(m_base, m_today);
    note("- la création ou la mise à jour des types d'actes (v3.30)");
}

void Run::version4()
{
    if (const qint64 links = Types_Actes_Liens_Correction(m_base, m_today))
        note(compose("- la correction de %1 liens vers les tables pour les types d'actes (v4.0)", links));
    if (const int renamed = Types_Registres_Pluriel(m_base, m_today))
        note(compose("- la mise à jour de %1 types de registres (v4.2.3)", renamed));
    if (Archives_Corse_Du_Sud(m_base, m_today))
        note("- la mise à jour du logiciel utilisé par la Corse-du-Sud (v4.3.2)");
    // Kept in a variable so that both tables are dealt with: in a plain chain with ||, a column
    // added to the registers would make the views be skipped. One line covers either or both.
    const bool inRegisters = addColumn(m_base, &Registre::NO_ADMIN, 0);
    if (addColumn(m_base, &Vue::NO_ADMIN, 0) || inRegisters)
        note("- la création du champ \"NO_ADMIN\" dans les tables Registres et Vues (v4.7.0)");
    if (addColumn(m_base, &Collection::DATE_EXPORT))
        note("- la création du champ \"DATE_EXPORT\" dans la table des collections (v4.9)");
}

} // namespace
} // namespace upgrade

void Base_Mise_Niveau(Base& base, User& user, QDate today)
{
    // Throws before anything is written if the base is unfit. The number is kept for the final
    // message, since the table holds the new one by then.
    const int version = Base_Controle_Schema(base, base.database().path());
    if (version >= Version_Base)
        return;

    // Declared outside the block because its results are read after the transaction, once Busy has
    // ended.
    upgrade::Run run(base, today);
    {
        const Busy busy(user);
        base.transaction([&] {
            run.perform();
            // Written with the steps or not at all: a number raised apart from them could mark a
            // half-reworked base as current, and the test above would then keep later openings
            // from finishing it.
            base.Table_General.all().update({assign(&General::VERSION_BASE, Version_Base)});
        });
    }
    for (qint64 range = 0; range < run.rangesForced(); ++range)
        user.warn("Ce type d'acte n'est pas repris il est forcé à \"Autre\"");
    user.inform(compose("Cette base en version %1 est passée des versions v%1 à v%2 avec :%3", version, Version_Base,
                        run.summary()),
                "Mise à niveau de la base : " + QFileInfo(base.database().path()).fileName());
}
