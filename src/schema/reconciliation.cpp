#include "schema/base.h"
#include "schema/creation.h"

namespace mCreation {
namespace {

constexpr int Absent = 0;

/// The changes that a reconciliation makes to the act types, each stamped with the day and the base's first author.
class ActTypes {
public:
    ActTypes(Base& base, QDate today)
        : m_base(base)
        , m_today(today)
        , m_author(base.Table_Auteurs.all().min(&Auteur::NO_AUTEUR))
    {
        if (!m_author)
            throw Error(Error::NoSuchRow, "La base ne contient aucun auteur.");
    }

    /// The type that bears a name in whatever capitals, or Absent; Sans_Table for no name.
    int numberOf(const QString& name) const
    {
        if (name.isEmpty())
            return Sans_Table;
        const auto found = m_base.Table_Types_Actes.seek(IDX_TYPE_ACTE_NOM, name);
        return found ? found->NO_TYPE_ACTE : Absent;
    }

    int create(const QString& name, bool isTable, int table)
    {
        static const QStringList searched = {"Naissances", "Baptêmes", "Adoptions", "Publications de mariage",
                                             "Mariages",   "Divorces", "Décès",     "Sépultures"};
        const int number = m_base.Table_Types_Actes.nextKey();
        m_base.Table_Types_Actes.insert({.NO_TYPE_ACTE = number,
                                         .TYPE_ACTE = name,
                                         .REFERENCE = true,
                                         .ACTE_CHERCHE = !isTable && searched.contains(name),
                                         .NO_TABLE = table,
                                         .NATURE = isTable ? "T" : "A",
                                         .NOTE = "",
                                         .ACTE_CREATION = true,
                                         .NO_AUTEUR = m_author,
                                         .DATE_CRE = m_today,
                                         .DATE_MAJ = m_today});
        return number;
    }

    void rename(int type, const QString& name) { change(numbered(type), assign(&TypeActe::TYPE_ACTE, name)); }
    void link(int type, int table) { change(numbered(type), assign(&TypeActe::NO_TABLE, table)); }

    void setReference(int type, bool reference)
    {
        change(numbered(type).where(column(&TypeActe::REFERENCE) != reference),
               assign(&TypeActe::REFERENCE, reference));
    }

    /// All that named the former type names the kept one, and the former is deleted.
    void merge(int former, int kept)
    {
        m_base.Table_Vues.where(column(&Vue::NO_TYPE_ACTE) == former)
            .update(
                {assign(&Vue::NO_TYPE_ACTE, kept), assign(&Vue::DATE_MAJ, m_today), assign(&Vue::NO_AUTEUR, m_author)});
        m_base.Table_Types_Actes.remove(former);
        const auto linked = m_base.Table_Types_Actes.where(column(&TypeActe::NO_TABLE) == former);
        change(linked.where(column(&TypeActe::NO_TYPE_ACTE) == kept), assign(&TypeActe::NO_TABLE, 0));
        change(linked, assign(&TypeActe::NO_TABLE, kept));
    }

private:
    engine::Query<TypeActe> numbered(int type) const { return m_base.Table_Types_Actes.withKey(type); }

    void change(const engine::Selection& types, const engine::Assignment& assignment)
    {
        types.update({assignment, assign(&TypeActe::DATE_MAJ, m_today), assign(&TypeActe::NO_AUTEUR, m_author)});
    }

    Base& m_base;
    QDate m_today;
    std::optional<int> m_author;
};

/// Returns the number of the table type, which is not positive when there is none.
int reconcileTable(ActTypes& types, const QString& name, const QString& formerName)
{
    const int former = types.numberOf(formerName);
    const int table = types.numberOf(name);
    if (table == Absent && former == Absent)
        return types.create(name.left(TypeActe::mapping().definition().column("TYPE_ACTE").size), true, 0);
    if (table == Absent && former > 0) {
        types.rename(former, name);
        return former;
    }
    if (table > 0 && former > 0 && former != table)
        types.merge(former, table);
    return table;
}

/// Returns the number of the act type. One that bore its name already keeps the table it had.
int reconcileType(ActTypes& types, const QString& name, const QString& formerName, int table)
{
    const int former = types.numberOf(formerName);
    const int type = types.numberOf(name);
    if (former <= 0)
        return type > 0 ? type : types.create(name, name.startsWith(u"Table", Qt::CaseInsensitive), table);
    if (type > 0 && type != former) {
        types.merge(former, type);
        return type;
    }
    // Found under both names, the row still takes the capitals of the new one.
    types.rename(former, name);
    if (type == Absent)
        types.link(former, table);
    return former;
}

} // namespace

void Type_Acte_Mise_A_Jour(Base& base, const Type_Acte_Noms& noms, QDate today)
{
    ActTypes types(base, today);
    const int table = reconcileTable(types, noms.Nom_Table, noms.Ancien_Nom_Table);
    types.setReference(reconcileType(types, noms.Nom, noms.Ancien_Nom, table), noms.Reference);
    if (table > 0)
        types.setReference(table, noms.Reference);
}

} // namespace mCreation
