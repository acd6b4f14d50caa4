/*
 * Works on the base as a file: a dated backup where the user chooses, and a compaction that keeps
 * the former file as a .bak. Asking is kept apart from doing, so Sauvegarde_Question and
 * Compactage_Accord are called first and the work follows on a yes. Errors that come once a file
 * is in place do not cancel the result; they travel in the returned Traitement_Fait.
 */
#include "base/copies.h"

#include "base/opening.h"
#include "platform/guard.h"
#include "platform/text.h"
#include "schema/system.h"

#include <QFileInfo>

bool Sauvegarde_Question(User& user, const QString& chemin)
{
    return user.confirm(compose("Voulez-vous faire la sauvegarde de la base : \"%1\" ?", QFileInfo(chemin).fileName()));
}

std::optional<Traitement_Fait> Base_Sauvegarde(Session& session, const QString& chemin)
{
    const QFileInfo base(chemin);
    // Read once, so date and time agree: Base.mdb at 09:05 on 13 August 2016 proposes "Base
    // (Sauvegarde du 2016-08-13 09h05).mdb".
    const DateTime now = session.clock.now();
    const auto copy = session.user.chooseFileToSave(
        {.title = "Sauvegarde de la base Corbelune",
         .filter = "Corbelune (*.mdb)",
         .folder = session.options.Dossier_Sauvegarde,
         .name = compose("%1 (Sauvegarde du %2 %3).mdb", base.completeBaseName(), now.date().toString(Qt::ISODate),
                         now.time().toString("HH'h'mm")),
         .extension = Extension_Base});
    if (!copy)
        return std::nullopt;

    std::optional<Error> disc;
    // A false result means that the failure has already been shown, so the caller gets nothing
    // more to tell.
    if (!guarded(session.user, [&] {
            const Busy busy(session.user);
            disc = inPlaceOrThrow([&] { engine::copyBase(chemin, *copy); });
        }))
        return std::nullopt;
    const auto [dossier, fichier] = mCorbelune::Chemin_Decoupage(*copy);
    return Traitement_Fait{compose("Le fichier : \"%1\" a été sauvegardé :\n- Dossier : %2\n- Fichier : %3",
                                   base.fileName(), dossier, fichier),
                           std::move(disc)};
}

QString Compactage_Ancien_Fichier(const QString& chemin)
{
    // Cuts the three letters and keeps the dot: Base.mdb gives Base.bak. The path must end in a
    // three-letter extension.
    return chemin.chopped(3) + "bak";
}

bool Compactage_Accord(User& user, const QString& chemin)
{
    const QFileInfo former(Compactage_Ancien_Fichier(chemin));
    return !former.exists()
        || user.ask({.text = compose("Acceptez-vous de supprimer l'ancien fichier : \"%1\" créé le %2",
                                     former.fileName(), former.lastModified().date()),
                     .byDefault = Answer::No})
        == Answer::Yes;
}

Traitement_Fait Base_Compactage(const QString& chemin, const QString& motDePasse)
{
    WorkFile compact(chemin);
    // The opened database is a temporary, gone at the end of this statement, before the files are
    // copied and moved.
    engine::Database::open(chemin, motDePasse)->compactInto(compact.path());
    // A copy, not a rename: the base's name must never lead nowhere. Should its folder fail after the copy is in
    // place, the base is still whole under its name, and a crash leaves it so.
    const QString ancien = Compactage_Ancien_Fichier(chemin);
    // Must precede the move, which puts the compact file under this name. If the copy throws, the
    // move is never reached and the base stays as it was.
    std::optional<Error> disc = inPlaceOrThrow([&] { engine::copyBase(chemin, ancien); });
    // Only one disc error can be returned; that of the move replaces that of the copy.
    if (std::optional<Error> last = inPlaceOrThrow([&] { engine::moveBaseIntoPlace(compact); }))
        disc = std::move(last);
    return {compose("Le fichier : %1 a été compacté\nUne copie du fichier initial a été faite sous le nom : %2",
                    QFileInfo(chemin).fileName(), QFileInfo(ancien).fileName()),
            std::move(disc)};
}
