/*
 * Lists, checks, stores and deletes communes, together with the rows of Table_Avancement that say
 * who works on them. Commune_Controle judges a row and changes nothing; Commune_Ecriture does not
 * repeat that check, so its caller has to run it first. The commune is stored before its author
 * rows, which need its number.
 */
#include "hierarchy/communes.h"

#include "hierarchy/branches.h"
#include "hierarchy/checks.h"
#include "platform/text.h"
#include "schema/codes.h"
#include "schema/exchange_texts.h"
#include "schema/summary.h"
#include "schema/text_checks.h"

#include <algorithm>

namespace hierarchy {

// Compares with the NO_COMMUNE of the row being filtered, so it has a meaning only inside a query
// on Table_Communes.
engine::Condition Commune_Avec_Collection(const Base& base)
{
    return base.Table_Collections.where(column(&Collection::NO_COMMUNE).matches(&Commune::NO_COMMUNE)).any();
}

GridRows Communes_Liste(const Base& base, int noArchives, TriCommunes tri, std::optional<int> filtre)
{
    auto communes = base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, noArchives);
    // The named commune stays even without a collection: with 12, the list holds commune 12 and
    // those that have collections.
    if (filtre)
        communes = communes.where(Commune_Avec_Collection(base) || column(&Commune::NO_COMMUNE) == *filtre);

    // AVANCEMENT is an index into this list: 2 shows "terminée", no value counts as 0, and a
    // number outside 0 to 2 gives an empty text, because value() checks the range.
    const QStringList progress{"en attente", "en cours", "terminée"};
    GridRows rows;
    for (const Commune& row : communes) {
        const qint64 collections = Nb_Enfants(base, Niveau::Commune, row.NO_COMMUNE);
        rows.push_back({row.NO_COMMUNE,
                        {toText(row.COMMUNE), row.CODE_INSEE, progress.value(row.AVANCEMENT.value_or(0)),
                         counted(collections, {}, "1", "%1"), toText(row.NOTE)}});
    }
    // Sorts on the text of the cells, so 0 and 1 must stay the places of the name and the INSEE
    // code in the rows built above.
    std::ranges::stable_sort(rows, nameBefore,
                             [tri](const GridRow& row) { return row.cells[tri == TriCommunes::Nom ? 0 : 1]; });
    return rows;
}

std::vector<int> Commune_Auteurs(const Base& base, int noCommune)
{
    std::vector<int> authors;
    for (const Avancement& row : base.Table_Avancement.walk(IDX_AVANCE_COMMUNE_NO, noCommune))
        authors.push_back(row.NO_PERSONNE);
    return authors;
}

Verdict Commune_Controle(const Base& base, const Commune& commune)
{
    const QString title = "Contrôle de la commune";
    const auto& table = base.Table_Communes;
    if (Verdict refusal = mCorbelune::Echange_Controle(
            commune, {{&Commune::COMMUNE, "tCommuneNom"}, {&Commune::CODE_INSEE, "tCommuneInsee"}}, title))
        return refusal;
    if (Verdict refusal = mCorbelune::Textes_Controle(
            {{toText(commune.COMMUNE), "tCommuneNom", table.sizeOf(&Commune::COMMUNE),
              "Le nom de cette commune est trop long :\n%1...", "Le nom de cette commune est absent."}},
            title))
        return refusal;

    if (commune.CODE_INSEE.isEmpty())
        return Refusal{"Le code INSEE de cette commune est absent.", "tCommuneInsee", title};
    if (const char* erreur = mCorbelune::Code_Insee_Erreur(commune.CODE_INSEE))
        return Refusal{erreur, "tCommuneInsee", title};
    const auto sameCode = table.walk(IDX_COMMUNE_CODE_INSSE, commune.CODE_INSEE);
    // A code in use is refused unless this commune's own stored row bears it. If commune 7 holds
    // the code, saving 7 again passes, while a new commune, with key 0, is refused.
    if (const auto other = sameCode.first();
        other && !sameCode.where(column(&Commune::NO_COMMUNE) == commune.NO_COMMUNE).exists())
        return Refusal{
            compose("Le code INSEE %1 est déjà celui de la commune : \"%2\".", commune.CODE_INSEE, other->COMMUNE),
            "tCommuneInsee", title};

    return mCorbelune::Textes_Controle(
        {{toText(commune.CODE_POSTAL), "tCommuneCodePostal", table.sizeOf(&Commune::CODE_POSTAL),
          "Le code postal de cette commune est trop long :\n%1..."}},
        title);
}

int Commune_Ecriture(Session& session, const Commune& commune, const std::vector<int>& auteurs)
{
    Base& base = session.base();
    const int noCommune = session.store(base.Table_Communes, commune, &Commune::NO_COMMUNE);
    const auto atWork = base.Table_Avancement.walk(IDX_AVANCE_COMMUNE_NO, noCommune);
    // Only the difference is written: with 3 and 5 stored and 5 and 8 wanted, 3 is removed, 5
    // keeps its row and its stamps, and 8 is added.
    atWork.where(!column(&Avancement::NO_PERSONNE).in(auteurs)).remove();
    for (const int author : auteurs) {
        if (atWork.where(column(&Avancement::NO_PERSONNE) == author).exists())
            continue;
        // The row goes straight to insert and not through session.store, so its key and stamps are
        // set here.
        Avancement row{.NO_AVANCE = base.Table_Avancement.nextKey(), .NO_PERSONNE = author, .NO_COMMUNE = noCommune};
        session.stampNew(row);
        base.Table_Avancement.insert(row);
    }
    return noCommune;
}

bool Commune_Suppression(Session& session, int noCommune)
{
    if (!Suppression_Accord(session, Niveau::Commune, noCommune, "cette commune", {"une collection", "%1 collections"}))
        return false;
    Branche_Effacement(session.base(), Niveau::Commune, noCommune);
    return true;
}

} // namespace hierarchy
