/*
 * Fetches a small text file of published versions into a temporary folder, looks in it for the
 * record of this program and compares its version with the running one. Valide_Version drives the
 * download and reports its failure, readVersions takes the records apart, and judge tells the user
 * the result. Most bad content ends in a message to the user, but a list without versions or a
 * malformed version number is thrown as an Error.
 */
#include "base/version_check.h"

#include "platform/ansi.h"
#include "platform/download.h"
#include "platform/product.h"
#include "platform/text.h"
#include "schema/session.h"
#include "schema/system.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QVersionNumber>

namespace {

constexpr char Abandon[] = "\nAbandon de la procédure.";

// Meant for outcomes other than Done, which would fall under the default and read as an unknown
// error.
QString failureText(Download outcome)
{
    const QString impossible =
        "Actuellement, il n'est pas possible de contrôler les versions en téléchargeant le fichier des versions.\n";
    switch (outcome) {
    case Download::Unreachable:
        return "Le contrôle de la version est impossible car la connexion internet n'est pas active.";
    case Download::NoAnswer:
        return "Le contrôle de la version est impossible car le serveur n'a pas répondu.";
    case Download::TooLarge:
        return "Actuellement, il n'est pas possiblee de contrôler les versions en téléchargeant le fichier des "
               "versions.\nLa mémoire est insuffisante.";
    case Download::Failed:
        return impossible + "Erreur de téléchargement.";
    default:
        return impossible + "Erreur inconnue.";
    }
}

void judge(Session& session, const QString& version, const QString& date, bool Reponse)
{
    qsizetype end = 0;
    // Parsing stops at the first character that does not fit, and `end` tells where. "4.2.1b"
    // gives three segments but stops at 5 of 6 characters, so it is refused, as is "4.2". The
    // comparison below is by number: 4.10.0 is above 4.9.3.
    const QVersionNumber published = QVersionNumber::fromString(version, &end);
    if (published.segmentCount() != 3 || end != version.size())
        throw Error(Error::TypeMismatch, compose("Le numéro de version \"%1\" est incorrect.", version));

    User& user = session.user;
    const QVersionNumber running = QVersionNumber::fromString(product::version());
    const QString title = "Contrôle de la version de Corbelune";
    if (published == running) {
        if (Reponse)
            user.inform(
                compose("Vous disposez bien de la dernière version du programme Corbelune : %1 du %2.", version, date),
                "Contrôle de la version");
    } else if (published < running) {
        user.inform(
            compose(
                "Vous disposez d'une version de test de Corbelune : %1 et non de la version en exploitation : %2 du %3.",
                product::version(), version, date),
            title);
    } else if (user.confirm(
                   compose("Vous ne disposez pas de la dernière version du programme Corbelune : %1 du %2 mais "
                           "de la version : %3.\nVoulez-vous la télécharger immédiatement ?",
                           version, date, product::version()),
                   title)) {
        mCorbelune::Adresse_Ouverture(user, product::site(session.settings) + "/formule_corbelune.htm", "du site");
    }
}

/// The file has a header line, then records of three "key=value" lines in any order. Its lines end with a line feed.
void readVersions(Session& session, const QString& path, bool Reponse)
{
    const QString header = "[Versions]";
    const QString text = ansi::decode(readFile(path)).section(u'\r', 0, 0);
    if (!text.startsWith(header))
        return session.user.warn(
            compose("Le fichier %1 n'est pas conforme pour réaliser le contrôle des versions.", path) + Abandon);
    // This test also keeps the slice below in range: past it, the text has at least one character
    // after the header.
    if (text == header)
        throw Error(Error::InvalidArgument, "Le fichier des versions ne contient aucune version.");

    const QStringList keys{"Fichier", "Version", "Date"};
    QHash<QString, QString> record;
    int number = 0;
    for (const QString& line : text.sliced(header.size() + 1).split(u'\n')) {
        // Counted from the line after the header, empty lines included.
        ++number;
        if (line.isEmpty())
            continue;
        // Without an equals sign, section returns the whole line, which is how such a line is
        // recognised. "Version=" passes, with an empty value.
        const QString key = line.section(u'=', 0, 0);
        if (key == line || !keys.contains(key))
            return session.user.fail(
                compose("La ligne n°%1 du fichier %2 n'est pas conforme pour réaliser le contrôle des versions.",
                        number, path)
                + Abandon);
        record[key] = line.sliced(key.size() + 1);
        // A record is complete once it has three different keys. A key repeated before that
        // replaces its value, and a last record left incomplete is dropped without a message.
        if (record.size() < keys.size())
            continue;
        if (record["Fichier"].compare(product::title() + ".EXE", Qt::CaseInsensitive) == 0)
            judge(session, record["Version"], record["Date"], Reponse);
        // Otherwise the record would stay complete, and each following line would have it judged
        // again.
        record.clear();
    }
}

} // namespace

void Valide_Version(Session& session, bool Reponse)
{
    const Busy busy(session.user);
    // The folder and the file in it are deleted when this object goes, so it must outlive the
    // reading.
    const QTemporaryDir folder(joinPath(mCorbelune::Dossier_Temporaire(), "corbelune-XXXXXX"));
    if (!folder.isValid())
        throw fileError(mCorbelune::Dossier_Temporaire(), EACCES);

    const QString path = joinPath(folder.path(), "_pr_vers.txt");
    const Download outcome = download(product::site(session.settings) + "/corbelune/pr_vers.txt", path);
    if (outcome != Download::Done)
        session.user.warn(failureText(outcome));
    else if (!QFileInfo::exists(path))
        session.user.fail(compose("Le fichier %1 est introuvable après téléchargement pour contrôler la version.", path)
                          + Abandon);
    else
        readVersions(session, path, Reponse);
}
