// The rules of the consistency check for every table but the view ranges. What a row is compared with is read once,
// before the walk.

#include "schema/labels.h"
#include "tools/inspection.h"

namespace tools {
namespace {

/// Gives the author of all changes to the columns of a row that name nobody. `subject` opens the findings.
template <class Row, class Subject>
void checkAuthors(Inspection& check, const engine::Table<Row>& table, int key, const Row& row, const Subject& subject)
{
    // The member pointer lets one body serve both columns. Only the column at fault is replaced;
    // correct() adds the date.
    const auto require = [&](std::optional<int> Row::*link, const char* role) {
        // A Null link is no author either, since Keys::contains() is false for it, so an absent
        // NO_AUTEUR is a finding.
        if (check.isAuthor(row.*link))
            return;
        if (check.correctIfAsked(subject() + compose("contient un %1 n°%2 inconnu.", role, row.*link), [&] {
                check.correct(table.withKey(key), {assign(link, check.session.No_Auteur_Courant)});
            }))
            ++check.Nb_Corrections;
    };
    require(&Row::NO_AUTEUR, "auteur");
    // Compiled only for rows that have a NO_ADMIN column. Null or 0 there means that there is no
    // administrator, which is allowed, whereas NO_AUTEUR gets no such exception.
    if constexpr (requires { row.NO_ADMIN; }) {
        if (row.NO_ADMIN.value_or(0) != 0)
            require(&Row::NO_ADMIN, "administrateur");
    }
}

// Reads from the inside out: a register counts when it has at least one view range, and a
// validated collection is kept when none of its registers counts. A collection with two registers
// and no range in either is therefore among the keys; a single range in one of them takes it out.
Keys validatedWithoutRanges(const Base& base)
{
    const auto ranges = base.Table_Vues.where(column(&Vue::NO_REGISTRE).matches(&Registre::NO_REGISTRE));
    const auto registers = base.Table_Registres.where(
        column(&Registre::NO_COLLECTION).matches(&Collection::NO_COLLECTION) && ranges.any());
    return {base.Table_Collections.where(column(&Collection::VALIDATION) == true && !registers.any()),
            &Collection::NO_COLLECTION};
}

// Either end may be Null, which leaves that side open in checkYears().
struct Years {
    std::optional<int> first;
    std::optional<int> last;
};

void checkYears(Inspection& check, const Registre& registre, const Years& collection)
{
    const auto require = [&](std::optional<int> year, const char* afterType, const char* which) {
        // Both ends are included: for a collection of 1800-1850, the years 1800 and 1850 pass
        // while 1799 and 1851 are reported. isLess() is false when a side is Null, so a missing
        // year or bound gives no finding.
        if (!isLess(year, collection.first) && !isLess(collection.last, year))
            return;
        check.Traitement_Message(
            Majeure,
            compose(
                "Le registre n°%1 : %2%3 (%4-%5) a une année %6 : \"%7\" qui n'est pas incluse dans la plage des années de la collection (%8-%9).",
                registre.NO_REGISTRE, mCorbelune::Type_Registre_Libelle(check.base, registre.NO_TYPE_REGISTRE),
                afterType, registre.AN_DEBUT, registre.AN_FIN, which, year, collection.first, collection.last));
    };
    require(registre.AN_DEBUT, "", "initiale");
    require(registre.AN_FIN, "\"", "finale");
}

} // namespace

void Controle_Types_Actes(Inspection& check)
{
    const auto& table = check.base.Table_Types_Actes;
    check.walk(table.all(), table.count(), [&](TypeActe& type) {
        // Null and 0 both mean that there is no linked table. isLess() is true only when NO_TABLE
        // holds a value, so it must come before the dereference.
        if (isLess(0, type.NO_TABLE) && !table.contains(*type.NO_TABLE)) {
            check.correctIfAsked(
                compose("La table n°\"%1\" associée au type d'acte : \"%2\" est inconnue.", type.NO_TABLE,
                        type.TYPE_ACTE),
                [&] {
                    check.correct(table.withKey(type.NO_TYPE_ACTE),
                                  {assign(&TypeActe::NO_TABLE, 0),
                                   assign(&TypeActe::NO_AUTEUR, check.session.No_Auteur_Courant)});
                    // Keeps the row in memory in step with the one just written, so that
                    // checkAuthors() below judges the new author and does not report the one that
                    // was replaced.
                    type.NO_AUTEUR = check.session.No_Auteur_Courant;
                },
                "La référence à cette table a été supprimée automatiquement.");
        }
        checkAuthors(check, table, type.NO_TYPE_ACTE, type,
                     [&] { return compose("Le type d'acte \"%1\" : ", type.TYPE_ACTE); });
    });
}

void Controle_Commune(Inspection& check)
{
    QHash<int, QString> codes;
    for (const Archives& archives : check.base.Table_Archives.all().only(&Archives::NO_ARCHIVES, &Archives::CODE))
        codes.insert(archives.NO_ARCHIVES, archives.CODE);

    const auto& table = check.base.Table_Communes;
    check.walk(table.all(), table.count(), [&](const Commune& commune) {
        // A lambda, so that the text is composed only for a row that has a finding.
        const auto subject = [&] { return compose("La commune n°%1 : %2 : ", commune.NO_COMMUNE, commune.COMMUNE); };
        // Missing archives give an empty code, with which any INSEE code agrees.
        if (const QString code = codes.value(commune.NO_ARCHIVES); !commune.CODE_INSEE.startsWith(code)) {
            check.Traitement_Message(
                Majeure,
                compose("%1a un code INSEE : \"%2\" incompatible avec le code département des archives : \"%3\".",
                        subject(), commune.CODE_INSEE, code));
        }
        checkAuthors(check, table, commune.NO_COMMUNE, commune, subject);
    });
}

void Controle_Collections(Inspection& check)
{
    const Keys communes(check.base.Table_Communes.all(), &Commune::NO_COMMUNE);
    const Keys wronglyValidated = validatedWithoutRanges(check.base);

    auto& table = check.base.Table_Collections;
    // VALIDATION is not among these columns: `wronglyValidated` answers for it. A rule that needs
    // another column has to add it here.
    const auto rows = table.all().only(&Collection::NO_COLLECTION, &Collection::NO_COMMUNE, &Collection::COTE,
                                       &Collection::NO_AUTEUR, &Collection::NO_ADMIN);
    check.walk(rows, table.count(), [&](Collection& collection) {
        const int no = collection.NO_COLLECTION;
        const auto subject = [&] { return compose("La collection n°%1 : %2 : ", no, collection.COTE); };
        // Both cases lead to the same deletion and differ only in the wording of the finding.
        if (collection.NO_COMMUNE == 0 || !communes.contains(collection.NO_COMMUNE)) {
            const char* fault = collection.NO_COMMUNE == 0 ? "ne fait pas référence à une commune."
                                                           : "fait référence à une commune inexistante.";
            // A deleted row must not reach the rules below, which would go on to update it. When
            // nothing is corrected the row is still there, and its other faults are looked for as
            // well.
            if (check.correctIfAsked(
                    subject() + fault, [&] { table.remove(no); }, "La collection a été supprimée automatiquement."))
                return;
        }
        // The set has to be asked first, because correctIfAsked() reports a finding as soon as it
        // is called.
        if (wronglyValidated.contains(no)
            && check.correctIfAsked(subject() + "est validée à tort du fait qu'elle ne contient aucun registre.", [&] {
                   // Stamping comes before the write, as the NO_ADMIN that is stored is taken from
                   // the stamped row. checkAuthors() then sees that same value.
                   check.session.stampChanged(collection);
                   check.correct(
                       table.withKey(no),
                       {assign(&Collection::VALIDATION, false), assign(&Collection::NO_ADMIN, collection.NO_ADMIN)});
               }))
            ++check.Nb_Corrections;
        checkAuthors(check, table, no, collection, subject);
    });
}

void Controle_Registres(Inspection& check)
{
    // Filled when this check starts. As collections are checked before registers, one that a
    // correcting run has removed by then is absent here, and a register that still points to it is
    // treated as an orphan.
    QHash<int, Years> collections;
    for (const Collection& collection : check.base.Table_Collections.all().only(
             &Collection::NO_COLLECTION, &Collection::AN_DEBUT, &Collection::AN_FIN))
        collections.insert(collection.NO_COLLECTION, {collection.AN_DEBUT, collection.AN_FIN});

    auto& table = check.base.Table_Registres;
    const auto rows = table.all().only(&Registre::NO_REGISTRE, &Registre::NO_COLLECTION, &Registre::NO_TYPE_REGISTRE,
                                       &Registre::AN_DEBUT, &Registre::AN_FIN);
    check.walk(rows, table.count(), [&](const Registre& registre) {
        const auto collection = collections.constFind(registre.NO_COLLECTION);
        // Number 0 stands for no collection, so it is turned away even before the result of the
        // search counts.
        if (registre.NO_COLLECTION != 0 && collection != collections.cend()) {
            // Year findings are only reported. Deletion, below, is for registers without a
            // collection, whose years have nothing to be compared with.
            checkYears(check, registre, *collection);
            return;
        }
        const char* fault = registre.NO_COLLECTION == 0 ? "ne fait pas référence à une collection."
                                                        : "ne fait pas référence à une collection inexistante.";
        check.correctIfAsked(
            compose("Le registre n°%1 : %2", registre.NO_REGISTRE, fault), [&] { table.remove(registre.NO_REGISTRE); },
            "Le registre a été supprimé automatiquement.");
    });
}

void Controle_Auteurs(Inspection& check)
{
    const auto& table = check.base.Table_Auteurs;
    check.walk(table.all(), table.count(), [&](const Auteur& auteur) {
        // An absent name has no value to put in its place, so this is reported and not offered for
        // correction. Only a text of length zero counts: a name made of blanks passes.
        if (auteur.NOM_AUTEUR.isEmpty())
            check.Traitement_Message(Moyenne, compose("Le nom de l'acteur n°%1 est absent.", auteur.NO_AUTEUR));
    });
}

} // namespace tools
