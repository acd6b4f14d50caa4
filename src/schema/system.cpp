/*
 * Links the schema to the system around it: paths and folders, the user's name, and the opening of
 * files, addresses and the calculator. Folders are returned with native separators, and what goes
 * wrong is told to the user here rather than returned to the caller.
 */
#include "schema/system.h"

#include "platform/desktop.h"
#include "platform/text.h"
#include "schema/session.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace mCorbelune {

Chemin Chemin_Decoupage(const QString& chemin)
{
    const QFileInfo file(chemin);
    // "a/b/c.txt" gives "a/b" and "c.txt", with the separators of the platform; a bare file name
    // gives the folder ".".
    return {QDir::toNativeSeparators(file.path()), file.fileName()};
}

QString Dossier_Lecture(const Settings& settings, const QString& section, const QString& cle)
{
    const QString stored = settings.text(section, cle);
    // An absolute path stays as it is and a relative one starts from the current folder, so the
    // result changes with that folder. cleanPath then resolves ".." and drops the final separator;
    // it works on "/", hence the native form last.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(stored)));
}

QString Dossier_Temporaire()
{
    return QDir::toNativeSeparators(QDir::tempPath());
}

QString Utilisateur_Nom()
{
    // Trimmed first, so that a name made of blanks also becomes "inconnu".
    const QString name = desktop::userName().trimmed();
    return name.isEmpty() ? "inconnu" : name;
}

void Fichier_Ouverture(User& user, const QString& chemin)
{
    const QFileInfo file(chemin);
    // A folder fails this test as a missing file does. Testing first keeps the second message for
    // files that exist but could not be opened.
    if (!file.isFile()) {
        user.fail(compose("L'erreur n°%1 (Fichier introuvable) s'est produite à l'ouverture de l'application pour "
                          "ouvrir le fichier : %2\nCe traitement va être abandonné !",
                          int(Error::FileNotFound), chemin));
    } else if (!user.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) {
        user.warn(compose("Aucun programme ne permet d'ouvrir les fichiers ayant l'extension : \"%1\".\n"
                          "En conséquence le fichier : \"%2\" ne peut pas être ouvert.",
                          file.fileName().right(4), file.fileName()));
    }
}

void Adresse_Ouverture(User& user, const QString& adresse, const QString& objet)
{
    if (desktop::isWebAddress(adresse))
        user.openUrl(QUrl(adresse));
    else
        user.warn(compose("L'adresse %1 doit commencer par \"http://\" ou \"https://\".", objet));
}

void Calculatrice_Lancement(Session& session)
{
    const QString program = desktop::findCalculator();
    // Set on every call, so a calculator found later clears the flag. One that is found but does
    // not start leaves it false.
    session.Calculatrice_Absente = program.isEmpty();
    if (program.isEmpty())
        session.user.warn("La calculatrice n'a pas été trouvée sur votre poste.");
    else if (!session.user.startProgram(program))
        session.user.fail(compose("L'application \"%1\" n'a pas été correctement exécutée", program));
}

} // namespace mCorbelune
