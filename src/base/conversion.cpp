#include "base/conversion.h"

#include "base/upgrade.h"
#include "engine/jet.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/user.h"
#include "schema/base.h"

#include <QFileInfo>

namespace {

/// Whether two files hold the same bytes.
bool haveSameBytes(const QString& left, const QString& right)
{
    QFile one(left), other(right);
    if (one.size() != other.size() || !one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 BlockSize = 256 * 1024;
    while (!one.atEnd()) {
        const QByteArray block = one.read(BlockSize);
        if (block.isEmpty() || block != other.read(BlockSize))
            return false;
    }
    return true;
}

/// Whether a conversion that was interrupted has kept the Jet file there already.
bool isKeptCopy(const QFileInfo& kept, const QString& chemin)
{
    return kept.isFile() && !kept.isSymLink() && haveSameBytes(kept.filePath(), chemin);
}

/// A free path beside the base, or beside the file that it is a link to; or that of a copy already kept.
QString pathToKeep(const QString& chemin)
{
    const QFileInfo base(QFileInfo(chemin).canonicalFilePath());
    for (int number = 1;; ++number) {
        const QString label = number == 1 ? "format Jet" : compose("format Jet %1", number);
        const QFileInfo kept(joinPath(base.path(), compose("%1 (%2).mdb", base.completeBaseName(), label)));
        if ((!kept.exists() && !kept.isSymLink()) || isKeptCopy(kept, chemin))
            return kept.filePath();
    }
}

void convertInto(const WorkFile& work, const QString& chemin, const QString& motDePasse)
{
    const Base converted(engine::Database::create(work.path(), motDePasse));
    engine::copyJetTables(chemin, converted.database());
    // The new base must pass what every opening checks, or one that never opens would take the name of the Jet file.
    Base_Controle_Schema(converted, chemin);
}

void convert(const QString& chemin, const QString& kept, const QString& motDePasse)
{
    WorkFile converted(chemin);
    bool copied = false;
    {
        const engine::FileLock lock(chemin);
        convertInto(converted, chemin, motDePasse);
        if (!isKeptCopy(QFileInfo(kept), chemin)) {
            // A copy, not a move: the name of the base must lead to a whole base at every moment.
            WorkFile copy(chemin);
            copyFile(chemin, copy);
            copy.moveToFreePath(kept);
            copied = true;
        }
    }
    try {
        engine::moveBaseIntoPlace(converted);
    } catch (const Error&) {
        if (copied && engine::isJetFile(chemin))
            QFile::remove(kept);
        throw;
    }
}

} // namespace

std::optional<Traitement_Fait> Base_Conversion(const QString& chemin, const QString& motDePasse, User& user)
{
    const QString kept = pathToKeep(chemin);
    if (!user.confirm(
            compose("La base \"%1\" est dans un ancien format (Jet) et doit être convertie pour être ouverte.\n"
                    "Le fichier actuel sera conservé, tel quel, sous le nom \"%2\".\n"
                    "Voulez-vous la convertir ?",
                    QFileInfo(chemin).fileName(), QFileInfo(kept).fileName()),
            "Ouverture de la base"))
        return std::nullopt;
    const Busy busy(user);
    // Once the converted base bears the name, the Jet file is kept beside it: what fails after that is the disc's.
    std::optional<Error> disc = inPlaceOrThrow([&] { convert(chemin, kept, motDePasse); });
    return Traitement_Fait{.texte = compose("La base \"%1\" est convertie, et le fichier actuel est conservé sous le "
                                            "nom \"%2\".",
                                            QFileInfo(chemin).fileName(), QFileInfo(kept).fileName()),
                           .disque = std::move(disc),
                           .discret = true};
}
