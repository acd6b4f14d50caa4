// What every opening makes sure of before the upgrade: that the base holds what its version must have.

#include "base/upgrade.h"
#include "base/upgrade_steps.h"
#include "platform/product.h"
#include "platform/text.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace upgrade {
namespace {

struct Named {
    QString table;
    QString column;
};

template <class Row, class Member>
Named named(Member Row::*member)
{
    return {tableName<Row>(), current(member).name};
}

/// What the steps add to a base of an earlier version, which may therefore lack it. The rest has always been there.
bool isAddedByUpgrade(const QString& table, const QString& column)
{
    static const QStringList tables{tableName<Logiciel>(), tableName<Avancement>()};
    static const std::vector<Named> columns{
        named(&General::ASSOCIATION),
        named(&General::SITE),
        named(&General::MEL),
        named(&Archives::NO_LOGICIEL),
        named(&Archives::LIEN_ARCHIVE),
        named(&Archives::LIEN_ACTIF),
        named(&Archives::PUBLICATION),
        named(&Archives::PUBLI_NOTE),
        named(&Commune::PUBLI_COMMUNE),
        named(&Commune::AVANCEMENT),
        named(&Commune::PUBLICATION),
        named(&Commune::PUBLI_NOTE),
        named(&Collection::COTE_TRI),
        named(&Collection::VALIDATION),
        named(&Collection::ACCES_VUE),
        named(&Collection::PUBLI_VUES),
        named(&Collection::FORMAT_NO_VUE),
        named(&Collection::LIEN_ARCHIVE),
        named(&Collection::PUBLI_NOTE),
        named(&Collection::NO_ADMIN),
        named(&Collection::DATE_EXPORT),
        named(&Registre::NO_ADMIN),
        named(&Vue::ADRESSE_VUE),
        named(&Vue::PUBLI_NOTE),
        named(&Vue::NO_ADMIN),
        named(&Auteur::ASSOCIATION),
        named(&TypeActe::NO_TABLE),
        named(&TypeActe::ACTE_CREATION),
    };
    return tables.contains(table) || std::ranges::any_of(columns, [&](const Named& added) {
               return added.table == table && added.column == column;
           });
}

const auto& ourTables()
{
    static const std::array tables = {&General::mapping(),      &Archives::mapping(),   &Commune::mapping(),
                                      &Avancement::mapping(),   &Collection::mapping(), &Registre::mapping(),
                                      &Vue::mapping(),          &Auteur::mapping(),     &TypeActe::mapping(),
                                      &TypeRegistre::mapping(), &Logiciel::mapping()};
    return tables;
}

/// The first table or column of today's schema that the base lacks or holds with another type; empty when there is
/// none. With `earlier`, what the upgrade adds is not asked for.
QString lack(const engine::Database& database, bool earlier)
{
    for (const engine::Mapping* table : ourTables()) {
        const engine::TableDefinition& ours = table->definition();
        if (!database.hasTable(ours.name)) {
            if (earlier && isAddedByUpgrade(ours.name, {}))
                continue;
            return engine::missingTableError(ours.name).text();
        }
        const engine::TableDefinition& stored = database.table(ours.name);
        for (const engine::ColumnDefinition& column : ours.columns) {
            const engine::ColumnDefinition* found = stored.findColumn(column.name);
            if (!found && !(earlier && isAddedByUpgrade(ours.name, column.name)))
                return engine::missingColumnError(ours.name, column.name).text();
            // Sizes have grown from version to version; types never changed.
            if (found && found->type != column.type)
                return compose("Le champ \"%1\" de la table \"%2\" n'a pas le type attendu.", column.name, ours.name);
        }
    }
    return {};
}

/// The first table or index of today's schema that the base lacks, and so the upgrade creates, whose name another
/// program gave to an object of its own; empty when there is none.
QString clash(engine::Database& database)
{
    for (const engine::Mapping* table : ourTables()) {
        const engine::TableDefinition& ours = table->definition();
        if (!database.hasTable(ours.name)) {
            if (const QString holder = database.nameHolder(ours); !holder.isEmpty())
                return compose("La mise à niveau doit créer la table \"%1\", mais la base contient déjà %2.", ours.name,
                               holder);
            continue;
        }
        for (const engine::IndexDefinition& index : ours.indexes) {
            if (database.table(ours.name).findIndex(index.name))
                continue;
            if (const QString holder = database.nameHolder(ours.name, index); !holder.isEmpty())
                return compose("La mise à niveau doit créer l'index \"%1\" de la table \"%2\", mais la base contient "
                               "déjà %3.",
                               index.name, ours.name, holder);
        }
    }
    return {};
}

/// The first version of the schema is 1: a number below it would have the upgrade rework a base of any age.
int versionOf(const Base& base, const QString& chemin)
{
    const auto general = base.Table_General.all().only(&General::VERSION_BASE).first();
    if (!general || !general->VERSION_BASE)
        throw engine::notABaseError(chemin, "La base n'indique pas son numéro de version.");
    if (*general->VERSION_BASE < 1)
        throw engine::notABaseError(
            chemin, compose("La base indique un numéro de version qui n'existe pas : %1.", *general->VERSION_BASE));
    return *general->VERSION_BASE;
}

} // namespace
} // namespace upgrade

int Base_Controle_Schema(const Base& base, const QString& chemin)
{
    engine::Database& database = base.database();
    if (const QString lacked = upgrade::lack(database, true); !lacked.isEmpty())
        throw engine::notABaseError(chemin, lacked);
    const int version = upgrade::versionOf(base, chemin);
    if (version < Version_Base) {
        if (const QString clash = upgrade::clash(database); !clash.isEmpty())
            throw engine::notABaseError(chemin, clash);
        return version;
    }

    const QString lacked = upgrade::lack(database, false);
    if (lacked.isEmpty())
        return version;
    if (version == Version_Base)
        throw engine::notABaseError(chemin, lacked);
    throw Error(Error::NotABase,
                compose("La base %1, en version %2, vient d'une version plus récente du programme Corbelune : elle ne "
                        "peut pas être ouverte avec la version %3.\n%4",
                        QFileInfo(chemin).fileName(), version, product::version(), lacked));
}
