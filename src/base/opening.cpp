/*
 * Takes a base from its path to an attached session, and back at closing. Base_Ouverture turns
 * away unsuitable paths, then openFile clears leftover work files, converts a Jet file if the user
 * agrees, upgrades the schema and attaches the base last. What an earlier command or the
 * conversion did travels in an optional Traitement_Fait, so it can be told either on its own or
 * within a failure message. Position_Restauration needs an attached base; Base_Fermeture detaches
 * it, then updates the recent files and may make a backup.
 */
#include "base/opening.h"

#include "base/conversion.h"
#include "base/copies.h"
#include "base/upgrade.h"
#include "engine/jet.h"
#include "platform/file_errors.h"
#include "platform/guard.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char Title[] = "Ouverture de la base";
constexpr char Fonctions[] = "Fonctions";
constexpr char Donnees[] = "Données";
// The number of recent-file slots written each time, whatever the user's option, so that surplus
// ones are emptied.
constexpr int MostRecent = 5;

/// Whether the system refuses to say if a file is there, as when its folder may not be read.
bool isUnreachable(const QFileInfo& file)
{
    // A folder that may not be searched makes a file in it look absent. Testing the folder tells
    // this case from a file that is really missing.
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && !folder.isExecutable();
}

/// Tells why the base cannot be opened. After a command that put it in place, what it did comes first, and nothing
/// is told as abandoned.
Ouverture report(User& user, const QString& chemin, const Error& error, const std::optional<Traitement_Fait>& fait)
{
    const QString text = fait ? compose("%1%2\nLa base \"%3\" ne peut pas être ouverte :\n%4", fait->texte,
                                        discWarning(fait->disque), QFileInfo(chemin).fileName(), error.text())
                              : error.text();
    // These two errors end in Fatale; others leave the outcome at Abandonnee.
    if (error.number() == Error::NotABase || error.number() == Error::PasswordRefused) {
        user.fail(text, Title);
        return Ouverture::Fatale;
    }
    if (fait)
        user.warn(text, Title);
    else
        Erreur_Traitement(user, error);
    return Ouverture::Abandonnee;
}

Ouverture openFile(Session& session, const QString& chemin, std::optional<Traitement_Fait>& fait)
{
    // What a kill left lies beside the file itself too, to which a link may lead from another folder.
    const QString folder = QFileInfo(chemin).absolutePath();
    const QString file = QFileInfo(chemin).canonicalFilePath(); // empty when there is no such file
    removeStaleWorkFiles(folder);
    if (const QString fileFolder = QFileInfo(file).absolutePath(); !file.isEmpty() && fileFolder != folder)
        removeStaleWorkFiles(fileFolder);
    // Must come before Database::open, which is to meet the converted file under the same path. A
    // refusal leaves `fait` empty and ends the opening.
    if (engine::isJetFile(chemin)) {
        fait = Base_Conversion(chemin, session.Mot_De_Passe(), session.user);
        if (!fait)
            return Ouverture::Abandonnee;
    }

    auto base = std::make_unique<Base>(engine::Database::open(chemin, session.Mot_De_Passe()));
    // The exchange empties `fait` as it is told, so a later failure in this function does not
    // repeat it through report.
    if (fait)
        Traitement_Annonce(session.user, *std::exchange(fait, std::nullopt));
    session.hearDiscFailures(*base);
    // The upgrade runs on a base that the session does not hold yet; if it fails, the local
    // pointer closes the base and the session is left without it.
    if (const auto error = attempt([&] { Base_Mise_Niveau(*base, session.user, session.clock.today()); })) {
        // A damaged base is told as such, whether its schema or a value that the upgrade read gave it away.
        if (error->number() == Error::NotABase)
            throw *error;
        session.user.fail(compose("Cette base de données \"%1\" ne peut pas être mise à niveau.\n%2\n"
                                  "L'application va être arrêtée.",
                                  QFileInfo(chemin).fileName(), error->text()));
        return Ouverture::Fatale;
    }
    session.attach(std::move(base));
    return Ouverture::Reussie;
}

} // namespace

void Traitement_Annonce(User& user, const Traitement_Fait& fait)
{
    // A disc error is told even for a discret result; without one, a discret result stays silent.
    if (fait.disque)
        user.warn(fait.texte + discWarning(fait.disque));
    else if (!fait.discret)
        user.inform(fait.texte);
}

Ouverture Base_Ouverture(Session& session, const QString& chemin, std::optional<Traitement_Fait> fait)
{
    const QFileInfo file(chemin);
    if (!chemin.endsWith(Extension_Base, Qt::CaseInsensitive)) {
        session.user.fail(engine::notABaseError(chemin).text(), Title);
        return Ouverture::Abandonnee;
    }
    if (isUnreachable(file)) {
        session.user.warn(compose("La base de données %1 ne peut pas être ouverte...\n%2", file.fileName(),
                                  fileError(chemin, EACCES).text()),
                          Title);
        return Ouverture::Fatale;
    }
    // A missing file is passed over in silence, unless a command has just produced it: then the
    // user must learn that it is not there.
    if (!file.isFile())
        return fait ? report(session.user, chemin, fileError(chemin, ENOENT), fait) : Ouverture::Abandonnee;

    Ouverture outcome = Ouverture::Abandonnee;
    // `fait` goes by reference, so if the opening throws after a conversion, the report below can
    // still say that the conversion took place.
    const auto error = attempt([&] { outcome = openFile(session, chemin, fait); });
    return error ? report(session.user, chemin, *error, fait) : outcome;
}

Niveau Position_Restauration(Session& session)
{
    const Base& base = session.base();
    const Options& options = session.options;
    Position wanted;
    const int tab = session.settings.number(Fonctions, "DemarrageNoOnglet", 0, 1, Nb_Onglets);
    // Tab 0 is the default and stands for nothing remembered; `wanted` then stays empty.
    if (options.Option_DemarrageMemorise && tab != 0)
        wanted = Position_De(base, Niveau(tab), session.settings.number(Fonctions, "DemarrageNoTable", 0));

    // The remembered archives prevail over the reference ones, but the reference commune of those archives over the
    // remembered commune, whose collection, register and range then go too.
    if (!options.Option_Archives.isEmpty() && !base.Table_Archives.isEmpty()) {
        if (const auto archives = base.Table_Archives.seek(IDX_ARCHIVE_CODE, options.Option_Archives)) {
            // Zero means that no archives are remembered, and only then do the reference ones
            // apply.
            if (wanted.No_Archives_Courant == 0)
                wanted.No_Archives_Courant = archives->NO_ARCHIVES;
            // The code alone is not enough: the commune must belong to the archives now wanted.
            // Without a match, the position stays as it is.
            if (const auto commune = base.Table_Communes.walk(IDX_COMMUNE_CODE_INSSE, options.Option_Commune)
                                         .where(column(&Commune::NO_ARCHIVES) == wanted.No_Archives_Courant)
                                         .first())
                wanted.moveTo(Niveau::Commune, commune->NO_COMMUNE);
        }
    }

    session.position = wanted;
    int deepest = Nb_Onglets;
    // Finds the deepest level that has a row. With levels 1 and 2 set and the others zero, it
    // stops at 2; with nothing set it stops at 1, so there is always a tab to show.
    while (deepest > 1 && wanted[Niveau(deepest)] == 0)
        --deepest;
    return Niveau(deepest);
}

void Base_Fermeture(Session& session, Niveau Onglet_Affiche, bool Sans_Sauvegarde)
{
    if (session.options.Option_DemarrageMemorise) {
        session.settings.setNumber(Fonctions, "DemarrageNoOnglet", int(Onglet_Affiche));
        session.settings.setNumber(Fonctions, "DemarrageNoTable", session.position[Onglet_Affiche]);
    }
    // Read while the base is still attached; the recent files and the backup need it after detach.
    const QString chemin = session.Chemin_Base();
    session.detach();

    QStringList recent = Bases_Recentes(session);
    // Removes the base's earlier entry before it goes to the front, so it is listed once, even
    // when the two paths are written differently.
    recent.removeIf([&](const QString& other) { return isSameFile(other, chemin); });
    Bases_Recentes_Ecriture(session, QStringList{chemin} + recent);

    if (!Sans_Sauvegarde && session.options.Option_Sauvegarde && Sauvegarde_Question(session.user, chemin)) {
        if (const auto fait = Base_Sauvegarde(session, chemin))
            Traitement_Annonce(session.user, *fait);
    }
}

QStringList Bases_Recentes(const Session& session)
{
    QStringList paths;
    for (int place = 0; place < session.options.Option_Fichiers_Connus; ++place) {
        // Slots that are empty or whose file has gone are skipped, so the list may be shorter than
        // the option and a place in it need not match its slot number.
        if (const QString path = session.settings.text(Donnees, compose("Fichier%1", place)); QFileInfo(path).isFile())
            paths += path;
    }
    return paths;
}

void Bases_Recentes_Ecriture(Session& session, const QStringList& chemins)
{
    const QStringList kept = chemins.mid(0, session.options.Option_Fichiers_Connus);
    // value() gives an empty string past the end, which clears old slots: with an option of 3 and
    // four paths, slots 0 to 2 are filled and 3 and 4 emptied.
    for (int place = 0; place < MostRecent; ++place)
        session.settings.setText(Donnees, compose("Fichier%1", place), kept.value(place));
    session.settings.save(session.user);
}
