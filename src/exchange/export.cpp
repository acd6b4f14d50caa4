/*
 * Writes collections, with their registers and view ranges, as lines of an exchange file, then
 * dates them as exported. Each command settles what to export and where, then calls Ecriture,
 * which feeds Fichier_Echange one collection at a time and ends with Fermeture. Rows are verified
 * before the lines that hold them are written, and a text that fails stops the whole export by
 * throwing. The dates are set last, after the file is in place, so a failure on the way leaves no
 * collection marked.
 */
#include "exchange/export.h"

#include "exchange/export_steps.h"
#include "exchange/fields.h"
#include "platform/ansi.h"
#include "platform/guard.h"
#include "schema/exchange_texts.h"
#include "schema/labels.h"

namespace exchange {
namespace {

using mCorbelune::Hors_Echange;

// Also heads the warning about an empty collection when several are exported together.
constexpr char Titre_Collection[] = "Exportation d'une collection";

/// Why the export stops: the text that the file would change, in the record that holds it.
Error Hors_Echange_Erreur(const Hors_Echange& hors, const QString& enregistrement)
{
    // The message can promise that nothing was exported because the verifications all run before
    // Fermeture() commits the file.
    return Error(Error::InvalidArgument,
                 mCorbelune::Hors_Echange_Message(hors, enregistrement)
                     + "\nRien n'a été exporté : corrigez ce texte, puis exportez de nouveau.");
}

/// Stops the export at a row whose texts the file cannot carry unchanged. The record is named only then.
template <class Row, class Designation>
void Ligne_Verification(const Row& row, const Designation& enregistrement)
{
    if (const auto hors = mCorbelune::Ligne_Hors_Echange(row))
        throw Hors_Echange_Erreur(*hors, enregistrement());
}

/// The same for the name of a type, which the lines carry in place of its number.
Libelles::Verification Verification_Type(const engine::Column& colonne)
{
    // The function returned keeps a reference to the column, which must therefore outlive the
    // Libelles that calls it.
    return [&colonne](const QString& name) {
        if (const auto hors = mCorbelune::Texte_Hors_Echange(colonne, name))
            throw Hors_Echange_Erreur(*hors, compose("\"%1\"", name));
    };
}

QString Commune_Enregistrement(const Commune& commune)
{
    return compose("\"%1\" (%2)", commune.COMMUNE, commune.CODE_INSEE);
}

/// An exchange file being written, in the current version of the format.
class Fichier_Echange {
public:
    // The archive link is converted once here, since the line of each collection repeats it.
    Fichier_Echange(Session& session, const QString& chemin, const Archives& archives)
        : m_session(session)
        , m_base(session.base())
        , m_file(chemin)
        , m_archivesLink(Lien_Export(archives.LIEN_ARCHIVE))
    {
        Ligne_Verification(archives, [&] { return compose("\"%1\"", archives.NOM_COURT); });
    }

    // Writes the collection's own line, then those of its registers. The caller gives the commune
    // that the collection belongs to, and should keep the collections of one commune together, for
    // the sake of the count below.
    void Exportation_Collection_Lignes(const Collection& collection, const Commune& commune)
    {
        // std::exchange stores the new name and yields the one before, so the count rises at each
        // change of name. Collections of communes A, A, B count 2, but A, B, A would count 3. Two
        // communes of the same name in a row count once.
        if (std::exchange(m_lastCommune, toText(commune.COMMUNE)) != toText(commune.COMMUNE))
            ++m_counts.Nb_Communes_Listees;
        // Compared by number, unlike the count above, because two communes of the same name are
        // still two rows to verify. The member starts empty, so the first commune is verified
        // whatever its number.
        if (std::exchange(m_checkedCommune, commune.NO_COMMUNE) != commune.NO_COMMUNE)
            Ligne_Verification(commune, [&] { return Commune_Enregistrement(commune); });

        const Auteur& author = Auteur_Collection(collection);
        // Read in full before anything is written, so that an empty collection is known in time to
        // leave no line of its own.
        const auto registers =
            m_base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, collection.NO_COLLECTION).toVector();
        // An empty collection does not stop the export. It is left out of m_written, so it gets no
        // export date, and the next collection follows.
        if (registers.empty()) {
            m_session.user.warn(compose("Cette collection : \"%1\" (%2) est vide.\nElle n'est pas pris en compte.",
                                        collection.COTE, Periode(collection)),
                                Titre_Collection);
            return;
        }
        // Handed down to the registers and their view ranges, whose own names end with this one.
        // It is composed only if a verification fails.
        const auto collectionName = [&] {
            return compose("\"%1\" (%2) de la commune %3", collection.COTE, Periode(collection),
                           Commune_Enregistrement(commune));
        };
        Ligne_Verification(collection, collectionName);

        // These four fields open the lines of the collection and of its registers alike. For code
        // 01234 and commune X they read "Corbelune;v2;01234;X"; the next field is "1" on a
        // collection's line and "2" on that of a view range.
        const QByteArray head = Champs("Corbelune", "v2", commune.CODE_INSEE, commune.COMMUNE);
        m_file.writeEncodedLine(Ligne_Collection(head, collection, author));
        for (const Registre& registre : registers)
            Registre_Lignes(head, registre, collectionName);
        // Noted only after all the lines of the collection are written, as Fermeture() marks
        // exactly the numbers in this list.
        m_written.push_back(collection.NO_COLLECTION);
        ++m_counts.Nb_Collections_Listees;
    }

    /// Puts the file in place, and only once the disc keeps it under its name marks its collections as exported.
    /// Returns the disc's error that came once a file that holds no collection bore its name, whole: nothing is marked,
    /// so that export is done all the same.
    std::optional<Error> Fermeture()
    {
        // A file that could not be put in place throws here, before any collection is marked. An
        // error that came after that is returned instead, and handled below.
        std::optional<Error> disc = inPlaceOrThrow([&] { m_file.commit(); });
        if (m_written.empty())
            return disc;
        // A power cut may still give the name back to the earlier file: marks would then skip, in the next export of
        // what is not exported yet, collections that no file holds.
        if (disc)
            throw Error(disc->number(),
                        compose("Le fichier : \"%1\" est écrit, mais le disque a signalé une erreur : il peut ne pas "
                                "être gardé.\nAucune collection n'a été marquée comme exportée : vérifiez le disque, "
                                "puis exportez de nouveau.\n%2",
                                m_file.target(), disc->text()));
        // The file replaces the earlier one, whatever the base records now.
        if (const auto unmarked = attempt([&] {
                // One update dates all the collections written, with the same day.
                m_base.Table_Collections.where(column(&Collection::NO_COLLECTION).in(m_written))
                    .update({assign(&Collection::DATE_EXPORT, m_session.clock.today())});
            })) {
            // Only when the update is known to be undone may the message say that the dates were
            // not recorded. Otherwise they may have been, so it gives the error alone.
            throw Error(unmarked->number(),
                        compose(engine::undone(*unmarked)
                                    ? "Le fichier : \"%1\" est écrit, mais les dates d'exportation de ses collections "
                                      "n'ont pas pu être enregistrées dans la base.\n%2"
                                    : "Le fichier : \"%1\" est écrit.\n%2",
                                m_file.target(), unmarked->text()));
        }
        return std::nullopt;
    }

    const Compteurs& Comptes() const { return m_counts; }

private:
    /// Collections share a few authors.
    const Auteur& Auteur_Collection(const Collection& collection)
    {
        // A collection without an author number is remembered under 0.
        const int number = collection.NO_AUTEUR.value_or(0);
        auto known = m_authors.find(number);
        if (known == m_authors.end()) {
            Auteur author = Collection_Auteur(m_base, collection);
            // Verified before it is stored, so each author is checked once, however many
            // collections share it. The name is composed from `author` before the move on the next
            // line empties it.
            Ligne_Verification(author, [&] { return compose("\"%1\"", author.NOM_AUTEUR); });
            // A std::map does not move its elements when others are added, so the references
            // already returned stay valid.
            known = m_authors.emplace(number, std::move(author)).first;
        }
        return known->second;
    }

    QByteArray Ligne_Collection(const QByteArray& head, const Collection& collection, const Auteur& author) const
    {
        // The order of the values is the order of the fields in the file. A missing value still
        // adds its separator, which keeps the later fields in place: a start of 1700 without an
        // end gives ";1700;". Links go through Lien_Export, which turns ";" into "%3B", where a
        // plain text would get a blank.
        return Champs(head, "1", collection.COTE, collection.SUBDIVISION, collection.REFERENCE, collection.AN_DEBUT,
                      collection.AN_FIN, collection.NB_VUES, collection.NOTE, collection.DATE_CRE, collection.DATE_MAJ,
                      author.NOM_AUTEUR, author.MEL_AUTEUR, m_archivesLink, Lien_Export(collection.LIEN_ARCHIVE),
                      collection.ACCES_VUE ? "1" : "0", collection.FORMAT_NO_VUE);
    }

    /// One line for each view range, all of which begin alike.
    template <class Designation>
    void Registre_Lignes(const QByteArray& head, const Registre& registre, const Designation& collectionName)
    {
        // The first use of a type reads and verifies its name; later registers of that type take
        // it from memory.
        const QString& type = m_registerTypes[registre.NO_TYPE_REGISTRE];
        const auto registerName = [&] {
            return compose("\"%1\" (%2) de la collection %3", type, Periode(registre), collectionName());
        };
        Ligne_Verification(registre, registerName);
        // The same buffer serves for line after line, which spares an allocation for each.
        m_line.resize(0);
        Champs_Ajout(m_line += head, "2", type, registre.AN_DEBUT, registre.AN_FIN, registre.NOTE, registre.DATE_CRE,
                     registre.DATE_MAJ);
        // Length of the part that the lines of this register have in common. If it is 80 bytes,
        // each turn of the loop cuts the line back to 80, then adds the fields of its own range.
        const qsizetype shared = m_line.size();
        // Only the columns listed in m_ranges are loaded, so a field added to these lines must be
        // added to that list too.
        for (const Vue& vue : m_ranges.where(column(&Vue::NO_REGISTRE) == registre.NO_REGISTRE)) {
            // A range without an end is named by its start twice: view 12 alone reads "12 à 12".
            Ligne_Verification(vue, [&] {
                return compose("%1 à %2 du registre %3", vue.NO_VUE_DEBUT, vue.NO_VUE_FIN.value_or(vue.NO_VUE_DEBUT),
                               registerName());
            });
            m_line.resize(shared);
            Champs_Ajout(m_line, m_actTypes[vue.NO_TYPE_ACTE], vue.NATURE_VUE, vue.AN_DEBUT, vue.AN_FIN,
                         vue.NO_VUE_DEBUT, vue.NO_VUE_FIN, vue.NB_ACTES, vue.NOTE, vue.DATE_CRE, vue.DATE_MAJ,
                         Lien_Export(vue.ADRESSE_VUE));
            m_file.writeEncodedLine(m_line);
            ++m_counts.Nb_Vues_Listees;
        }
        // Outside the loop, so a register counts once whatever its number of lines.
        ++m_counts.Nb_Registres_Listes;
    }

    Session& m_session;
    // Must stay declared before the type names and m_ranges: members are initialised in the order
    // of declaration, and those three use it.
    Base& m_base;
    ansi::TextWriter m_file;
    QString m_archivesLink;
    Libelles m_registerTypes{m_base, mCorbelune::Type_Registre_Libelle,
                             Verification_Type(column(&TypeRegistre::TYPE_REGISTRE))};
    Libelles m_actTypes{m_base, mCorbelune::Type_Acte_Libelle, Verification_Type(column(&TypeActe::TYPE_ACTE))};
    /// The columns of the view ranges that their lines hold.
    const engine::Query<Vue> m_ranges =
        m_base.Table_Vues.walk(IDX_VUE_REGISTRE_NO)
            .only(&Vue::NO_TYPE_ACTE, &Vue::NATURE_VUE, &Vue::AN_DEBUT, &Vue::AN_FIN, &Vue::NO_VUE_DEBUT,
                  &Vue::NO_VUE_FIN, &Vue::NB_ACTES, &Vue::NOTE, &Vue::DATE_CRE, &Vue::DATE_MAJ, &Vue::ADRESSE_VUE);
    QByteArray m_line;
    QString m_lastCommune;
    std::optional<int> m_checkedCommune;
    std::map<int, Auteur> m_authors;
    // Both the list of collections to date and, when empty, the sign that the file holds none.
    std::vector<int> m_written;
    Compteurs m_counts;
};

/// What an export wrote, and the disc's error that came once its file was in place.
struct Ecrit {
    Compteurs comptes;
    std::optional<Error> disque;
};

// Writes the file from start to end. If a row is missing or a text is refused, the error leaves
// through here before Fermeture(), and `file` is destroyed without having been committed.
Ecrit Ecriture(Session& session, const QString& chemin, const Archives& archives, const std::vector<int>& numbers)
{
    // Lasts until this function returns or throws, so it is over before the caller shows its
    // closing message.
    const Busy busy(session.user);
    const Base& base = session.base();
    Fichier_Echange file(session, chemin, archives);
    std::optional<Commune> commune; // that of the collection before, which is most often the same
    for (const int number : numbers) {
        const Collection collection = base.Table_Collections.get(number);
        // The commune is read again only when its number changes, so numbers grouped by commune
        // cost one read for each.
        if (!commune || commune->NO_COMMUNE != collection.NO_COMMUNE)
            commune = base.Table_Communes.get(collection.NO_COMMUNE.value_or(0));
        file.Exportation_Collection_Lignes(collection, *commune);
    }
    std::optional<Error> disc = file.Fermeture();
    // The counters are copied into the result, as Comptes() refers to a member of `file`, which
    // ends here.
    return {file.Comptes(), std::move(disc)};
}

/// The counters from the level `premier` down.
QStringList Contenu(const Compteurs& counts, Niveau premier)
{
    const QStringList all{
        compose("%1 commune(s)", counts.Nb_Communes_Listees),
        compose("%1 collection(s)", counts.Nb_Collections_Listees),
        compose("%1 registres(s)", counts.Nb_Registres_Listes),
        compose("%1 lignes d'actes.", counts.Nb_Vues_Listees),
    };
    // The lines above must keep the order of Niveau from Commune down, one step for each level.
    // Starting one level lower drops one line from the top.
    return all.mid(int(premier) - int(Niveau::Commune));
}

bool Selection_Confirmation(User& user, const Archives& archives, const std::vector<int>& numbers, const QString& titre)
{
    return Exportation_Confirmation(
        user,
        compose("Voulez-vous exporter les %1 collections sélectionnées pour %2", numbers.size(), archives.NOM_COURT),
        titre);
}

} // namespace

void Exportation_Collections_Departement(Session& session, const std::vector<int>& Collections_Selectionnees)
{
    // The whole command runs inside Exportation_Execution, so an Error thrown at any step ends it
    // with a warning. Refusing the question or the choice of a file just returns, with nothing
    // written.
    Exportation_Execution(session.user, [&] {
        const QString title = "Exportation des collections d'un département";
        const Archives archives = session.base().Table_Archives.get(session.position.No_Archives_Courant);
        if (!Selection_Confirmation(session.user, archives, Collections_Selectionnees, title))
            return;
        const QString name = toText(archives.NOM_COURT);
        const auto path =
            Exportation_Fichier_Choix(session, "Exporter les collections validées pour " + name, name + " (v2)");
        if (!path)
            return;
        const Ecrit written = Ecriture(session, *path, archives, Collections_Selectionnees);
        Exportation_Fin(session.user, *path, Contenu(written.comptes, Niveau::Commune), title, written.disque);
    });
}

void Exportation_Collections_Commune(Session& session, const std::vector<int>& Collections_Selectionnees)
{
    Exportation_Execution(session.user, [&] {
        const QString title = "Exportation des collections d'une commune";
        const Archives archives = session.base().Table_Archives.get(session.position.No_Archives_Courant);
        const Commune commune = session.base().Table_Communes.get(session.position.No_Commune_Courant);
        // The question comes first; the commune is looked at only after a yes. Commune_Exportable
        // gives its own warning, so no other message is needed before returning.
        if (!Selection_Confirmation(session.user, archives, Collections_Selectionnees, title)
            || !Commune_Exportable(session, commune, title))
            return;
        const QString name = Commune_Designation(commune);
        const auto path = Exportation_Fichier_Choix(session, "Exporter les collections pour " + name, name + " (v2)");
        if (!path)
            return;
        const Ecrit written = Ecriture(session, *path, archives, Collections_Selectionnees);
        // Collections without registers are skipped one by one, which may leave none. The user is
        // then told so, instead of being offered a file without lines to open.
        if (written.comptes.Nb_Collections_Listees == 0)
            session.user.warn(
                "Aucune collection validée n'a été exportée pour cette commune." + discWarning(written.disque), title);
        else
            Exportation_Fin(session.user, *path, Contenu(written.comptes, Niveau::Collection), title, written.disque);
    });
}

void Exportation_Collection(Session& session)
{
    const auto command = [&] {
        const Base& base = session.base();
        // Only the collection is taken from the current position. Its commune and archive service
        // are found from the rows themselves, so they match it even if the position points
        // elsewhere.
        const Collection collection = base.Table_Collections.get(session.position.No_Collection_Courant);
        const Commune commune = base.Table_Communes.get(collection.NO_COMMUNE.value_or(0));
        const Archives archives = base.Table_Archives.get(commune.NO_ARCHIVES);
        const QString name = compose("%1 %2", Commune_Designation(commune), collection.COTE);
        const auto path = Exportation_Fichier_Choix(session, "Exporter les collections pour " + name, name + " (v2)");
        if (!path)
            return;
        const Ecrit written = Ecriture(session, *path, archives, {collection.NO_COLLECTION});
        // The counts start at the registers, since this command exports a single collection of a
        // single commune.
        Exportation_Fin(session.user, *path, Contenu(written.comptes, Niveau::Registre), Titre_Collection,
                        written.disque);
    };
    // Passes a title for failures too, which the other two commands leave empty.
    Exportation_Execution(session.user, command, Titre_Collection);
}

} // namespace exchange
