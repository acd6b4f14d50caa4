// What every opening makes sure of before the upgrade: that the base holds what its version must have.

#include "base/upgrade.h"
#include "base/upgrade_steps.h"
#include "platform/product.h"
#include "platform/text.h"

#include <QFileInfo>

#include <algorithm>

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

/// The first table or column of today's schema that the base lacks or holds with another type; empty when there is
/// none. With `earlier`, what the upgrade adds is not asked for.
QString lack(const engine::Database& database, bool earlier)
{
    const std::initializer_list<const engine::Mapping*> tables = {
        &General::mapping(),    &Archives::mapping(),     &Commune::mapping(), &Avancement::mapping(),
        &Collection::mapping(), &Registre::mapping(),     &Vue::mapping(),     &Auteur::mapping(),
        &TypeActe::mapping(),   &TypeRegistre::mapping(), &Logiciel::mapping()};
    for (const engine::Mapping* table : tables) {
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

int versionOf(const Base& base)
{
    const auto general = base.Table_General.all().only(&General::VERSION_BASE).first();
    if (!general || !general->VERSION_BASE)
        throw Error(Error::NoSuchRow, "La base n'indique pas son numéro de version.");
    return *general->VERSION_BASE;
}

} // namespace
} // namespace upgrade

int Base_Controle_Schema(const Base& base, const QString& chemin)
{
    const engine::Database& database = base.database();
    if (const QString lacked = upgrade::lack(database, true); !lacked.isEmpty())
        throw engine::notABaseError(chemin, lacked);
    const int version = upgrade::versionOf(base);
    if (version < Version_Base)
        return version;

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
