/*
 * Writes collections or registers of the current position to text files. Each command runs inside
 * Exportation_Execution(), prepares its texts, asks for a path and, if it gets one, writes the
 * file and tells the user the result. The two lists in progress share one route, on which
 * Liste_En_Cours carries their texts and the caller's numbers say which collections to write; the
 * list of registers walks the base itself. Lines are built already encoded and written as bytes. A
 * disc error that comes once the file is in place does not stop a command: it is handed on to the
 * final message.
 */
#include "exchange/lists.h"

#include "exchange/export_steps.h"
#include "exchange/fields.h"
#include "platform/ansi.h"
#include "schema/labels.h"

namespace exchange {
namespace {

/// The texts by which the two lists of collections in progress differ.
struct Liste_En_Cours {
    QString titre;
    QString titreDialogue;
    QString nomFichier;
    // Shown in place of the usual ending when no collection was given.
    QString aucune;
};

QByteArray Exportation_En_Cours_Ligne(const Base& base, const Collection& collection)
{
    const Commune commune = base.Table_Communes.get(collection.NO_COMMUNE.value_or(0));
    const Auteur author = Collection_Auteur(base, collection);
    return Champs("Corbelune_En_Cours", "v0", commune.CODE_INSEE, commune.COMMUNE, collection.COTE, collection.AN_DEBUT,
                  collection.AN_FIN, collection.NB_VUES, collection.NOTE, collection.DATE_CRE, author.NOM_AUTEUR,
                  author.MEL_AUTEUR);
}

bool En_Cours_Confirmation(User& user, const std::optional<QString>& lieu, const QString& titre)
{
    return Exportation_Confirmation(
        user, compose("Voulez-vous exporter les collections en cours et validées pour %1", lieu), titre);
}

/// Returns the disc's error that came once the file was in place.
std::optional<Error> En_Cours_Ecriture(Session& session, const QString& chemin, const std::vector<int>& numbers)
{
    // Lasts until the return, so it is over before the caller shows its message.
    const Busy busy(session.user);
    const Base& base = session.base();
    ansi::TextWriter file(chemin);
    for (const int number : numbers)
        file.writeEncodedLine(Exportation_En_Cours_Ligne(base, base.Table_Collections.get(number)));
    return inPlaceOrThrow([&] { file.commit(); });
}

void Exportation_En_Cours(Session& session, const Liste_En_Cours& list, const std::vector<int>& numbers)
{
    const auto path = Exportation_Fichier_Choix(session, list.titreDialogue, list.nomFichier);
    // Nothing has been written yet, so the command can end without a message.
    if (!path)
        return;
    const std::optional<Error> disc = En_Cours_Ecriture(session, *path, numbers);
    // The file is written even for an empty selection. It then has no lines, and the user gets a
    // warning in place of the count.
    if (numbers.empty())
        session.user.warn(list.aucune + discWarning(disc), list.titre);
    else
        Exportation_Fin(session.user, *path, {compose("%1 collection(s)", numbers.size())}, list.titre, disc);
}

const char* Etat(const Commune& commune)
{
    if (commune.AVANCEMENT == Avancement_En_Cours)
        return "En cours";
    // Every state but the two named ones reads as "Inconnu".
    return commune.AVANCEMENT == Avancement_Termine ? "Terminée" : "Inconnu";
}

/// The last two fields of a register's row, each after its separator.
QString Auteur_Champs(const Base& base, std::optional<int> noAuteur)
{
    // An author who is not found is named "Nom inconnu". The empty first argument of Champs()
    // makes the text begin with a separator, ready to follow the other fields.
    const Auteur author = base.Table_Auteurs.find(noAuteur).value_or(Auteur{.NOM_AUTEUR = "Nom inconnu"});
    // Back from the code page, in which the line is written.
    return ansi::decode(Champs({}, author.NOM_AUTEUR.trimmed(), toText(author.MEL_AUTEUR).trimmed()));
}

/// Counts what it writes, and gives the disc's error that came once the file was in place.
Compteurs Liste_Registres_Ecriture(Session& session, const QString& chemin, const Archives& archives,
                                   std::optional<Error>& disque)
{
    const Busy busy(session.user);
    const Base& base = session.base();
    Libelles types(base, mCorbelune::Type_Registre_Libelle);
    Libelles authors(base, Auteur_Champs);
    Compteurs counts;

    ansi::TextWriter file(chemin);
    file.writeEncodedLine(Champs("Source", "Type", "Version", "Archives", "Communes", "Insee", "Etat", "Collections",
                                 "Période", "Type registre", "Période", "Auteur", "Mél"));
    for (const Commune& commune : base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, archives.NO_ARCHIVES)) {
        // Taken as a vector because their number is needed as well as the rows. A commune without
        // collections is not counted: three communes of which one is empty add 2.
        const auto collections = base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, commune.NO_COMMUNE).toVector();
        counts.Nb_Communes_Listees += collections.empty() ? 0 : 1;
        // A collection counts even when it has no register, and so no line in the file.
        counts.Nb_Collections_Listees += std::ssize(collections);
        for (const Collection& collection : collections) {
            // The nine fields that all registers of a collection share, built once. A register
            // adds its type and period, and the author's text two more: 13, as in the heading.
            const QByteArray head = Champs("Corbelune", "Registre", "v0", archives.NOM_COURT, commune.COMMUNE,
                                           commune.CODE_INSEE, Etat(commune), collection.COTE, Periode(collection));
            for (const Registre& registre :
                 base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, collection.NO_COLLECTION)) {
                // The author's text brings its own separators, so it is appended after Champs()
                // and not passed as a field.
                file.writeEncodedLine(Champs(head, types[registre.NO_TYPE_REGISTRE], Periode(registre))
                                      + ansi::encode(authors[registre.NO_AUTEUR]));
                ++counts.Nb_Registres_Listes;
            }
        }
    }
    // Set only once the file is in place. Any other failure is thrown, and then no counts are
    // returned.
    disque = inPlaceOrThrow([&] { file.commit(); });
    return counts;
}

} // namespace

// The numbers are written as they come, so the caller must pass those of the current archive
// service.
void Exportation_En_Cours_Departement(Session& session, const std::vector<int>& Collections_Selectionnees)
{
    Exportation_Execution(session.user, [&] {
        const Archives archives = session.base().Table_Archives.get(session.position.No_Archives_Courant);
        const Liste_En_Cours list{
            .titre = "Exportation des collections en cours d'un département",
            .titreDialogue = compose("Exporter les collections en cours pour %1", archives.NOM_COURT),
            .nomFichier = compose("%1 (en cours)(v0)", archives.NOM_COURT),
            .aucune = "Aucune collection validée n'a été exportée pour ce département.",
        };
        if (En_Cours_Confirmation(session.user, archives.NOM_COURT, list.titre))
            Exportation_En_Cours(session, list, Collections_Selectionnees);
    });
}

void Exportation_En_Cours_Commune(Session& session, const std::vector<int>& Collections_Selectionnees)
{
    Exportation_Execution(session.user, [&] {
        const Commune commune = session.base().Table_Communes.get(session.position.No_Commune_Courant);
        const Liste_En_Cours list{
            .titre = "Exportation des collections en cours d'une commune",
            .titreDialogue = "Exporter les collections pour " + Commune_Designation(commune),
            .nomFichier = Commune_Designation(commune) + "(en cours)(v0)",
            .aucune = "Aucune collection validée n'a été exportée pour cette commune.",
        };
        // The user is asked first: after a refusal, Commune_Exportable() is not called.
        if (En_Cours_Confirmation(session.user, commune.COMMUNE, list.titre)
            && Commune_Exportable(session, commune, list.titre))
            Exportation_En_Cours(session, list, Collections_Selectionnees);
    });
}

void Exportation_Registres_Departement(Session& session)
{
    Exportation_Execution(session.user, [&] {
        const Archives archives = session.base().Table_Archives.get(session.position.No_Archives_Courant);
        const QString name = toText(archives.NOM_COURT);
        const auto path =
            Exportation_Fichier_Choix(session, "Exporter les registres pour " + name, "Registres v0 " + name);
        if (!path)
            return;
        // Filled in by the writing, whose return value is taken up by the counts.
        std::optional<Error> disc;
        const Compteurs counts = Liste_Registres_Ecriture(session, *path, archives, disc);
        Exportation_Fin(session.user, *path,
                        {compose("%1 commune(s)", counts.Nb_Communes_Listees),
                         compose("%1 collection(s)", counts.Nb_Collections_Listees),
                         compose("%1 registres(s).", counts.Nb_Registres_Listes)},
                        "Exportation des registres d'un département", disc);
    });
}

} // namespace exchange
