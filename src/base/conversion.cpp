#include "base/conversion.h"

#include "engine/jet.h"
#include "platform/text.h"
#include "platform/user.h"
#include "schema/tables.h"

#include <QFileInfo>

namespace {

/// A free path beside the base, or beside the file that it is a link to.
QString pathToKeep(const QString& chemin)
{
    const QFileInfo base(QFileInfo(chemin).canonicalFilePath());
    for (int number = 1;; ++number) {
        const QString label = number == 1 ? "format Jet" : compose("format Jet %1", number);
        const QFileInfo kept(joinPath(base.path(), compose("%1 (%2).mdb", base.completeBaseName(), label)));
        if (!kept.exists() && !kept.isSymLink())
            return kept.filePath();
    }
}

/// Whether it has the tables that every version of the schema has had.
bool isOurs(const engine::Database& database)
{
    const auto tables = {&General::mapping(),    &Archives::mapping(), &Commune::mapping(),
                         &Collection::mapping(), &Registre::mapping(), &Vue::mapping(),
                         &Auteur::mapping(),     &TypeActe::mapping(), &TypeRegistre::mapping()};
    return std::ranges::all_of(tables, [&](const auto* table) { return database.hasTable(table->definition().name); });
}

void convertInto(const WorkFile& work, const QString& chemin, const QString& motDePasse)
{
    const auto database = engine::Database::create(work.path(), motDePasse);
    engine::copyJetTables(chemin, *database);
    if (!isOurs(*database))
        throw engine::notABaseError(chemin);
}

void convert(const QString& chemin, const QString& kept, const QString& motDePasse)
{
    WorkFile converted(chemin);
    {
        const engine::FileLock lock(chemin);
        convertInto(converted, chemin, motDePasse);
        // A copy, not a move: the name of the base must lead to a whole base at every moment.
        WorkFile copy(chemin);
        copyFile(chemin, copy);
        copy.moveToFreePath(kept);
    }
    try {
        engine::moveBaseIntoPlace(converted);
    } catch (const Error&) {
        if (engine::isJetFile(chemin))
            QFile::remove(kept);
        throw;
    }
}

} // namespace

bool Base_Conversion(const QString& chemin, const QString& motDePasse, User& user)
{
    const QString kept = pathToKeep(chemin);
    if (!user.confirm(
            compose("La base \"%1\" est dans un ancien format (Jet) et doit être convertie pour être ouverte.\n"
                    "Le fichier actuel sera conservé, tel quel, sous le nom \"%2\".\n"
                    "Voulez-vous la convertir ?",
                    QFileInfo(chemin).fileName(), QFileInfo(kept).fileName()),
            "Ouverture de la base"))
        return false;
    const Busy busy(user);
    convert(chemin, kept, motDePasse);
    return true;
}
