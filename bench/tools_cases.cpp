/*
 * Times two tools on the sample base, the consistency check and the merge of two act types, each
 * beside a floor that does the bare SQL work alone. The check is driven through its window and
 * proves its result from the report file; the merge calls the tool directly. Both floors open a
 * BareBase before the clock starts, so opening is not counted.
 */
#include "bench.h"
#include "platform/files.h"
#include "tools/merge.h"
#include "tools/ui/fControle.h"

namespace bench {
namespace {

// Mariages hold a quarter of the view ranges.
constexpr int RemovedType = 5;
constexpr int KeptType = 6;

/// Through the window, whose progress bar is part of the cost.
void check(Run& run)
{
    run.open();
    // Must be set before the click: the report is read back from this same path once the timing
    // ends.
    run.user.file = joinPath(run.folder, "Erreurs.txt");
    fControle window(run.session, nullptr);
    window.show();
    QCoreApplication::processEvents();
    run.time([&] { window.findChild<QAbstractButton*>("bControler")->click(); });
    if (!readFile(run.user.file).contains("Aucune erreur"))
        throw Error(Error::Internal, "The sample base does not pass the check.");
}

/// Only the columns that the rules look at.
void checkFloor(Run& run)
{
    BareBase bare(run.basePath);
    run.time([&] {
        for (
            const char* sql :
            {"SELECT NO_TYPE_ACTE, TYPE_ACTE, NO_TABLE, NO_AUTEUR, NO_ADMIN FROM \"Types d'actes\"",
             "SELECT NO_COMMUNE, NO_ARCHIVES, COMMUNE, CODE_INSEE, NO_AUTEUR FROM Communes",
             "SELECT NO_COLLECTION, NO_COMMUNE, COTE, AN_DEBUT, AN_FIN, NB_VUES, VALIDATION, NO_AUTEUR, NO_ADMIN FROM Collections",
             "SELECT NO_REGISTRE, NO_COLLECTION, NO_TYPE_REGISTRE, AN_DEBUT, AN_FIN FROM Registres",
             "SELECT NO_VUE, NO_REGISTRE, NO_TYPE_ACTE, NATURE_VUE, AN_DEBUT, AN_FIN, NO_VUE_DEBUT, NO_VUE_FIN FROM Vues",
             "SELECT NO_AUTEUR, NOM_AUTEUR FROM Auteurs"})
            bare.readAll(bare.prepare(sql));
    });
}

void merge(Run& run)
{
    const Base& base = run.open();
    // Fetched outside the timed lambda, while the two records are read inside it, as part of the
    // merge.
    const tools::Famille_Fusion& types = tools::Fusion_Types_Actes();
    run.time([&] {
        tools::Fusion(run.session, types, {types.fiche(base, RemovedType), types.fiche(base, KeptType)}, 0);
    });
}

void mergeFloor(Run& run)
{
    BareBase bare(run.basePath);
    // The numbers are put in before timing, giving SET NO_TYPE_ACTE = 6 WHERE NO_TYPE_ACTE = 5.
    // The update comes first, so no range still refers to type 5 when its row is deleted.
    const QByteArray sql = QByteArray("BEGIN; UPDATE Vues SET NO_TYPE_ACTE = @kept WHERE NO_TYPE_ACTE = @removed;"
                                      "DELETE FROM \"Types d'actes\" WHERE NO_TYPE_ACTE = @removed; COMMIT")
                               .replace("@kept", QByteArray::number(KeptType))
                               .replace("@removed", QByteArray::number(RemovedType));
    run.time([&] { bare.execute(sql); });
}

const Registration checkCase({.name = "check", .measure = check, .floor = checkFloor});
const Registration mergeCase({.name = "merge", .measure = merge, .floor = mergeFloor});

} // namespace
} // namespace bench
