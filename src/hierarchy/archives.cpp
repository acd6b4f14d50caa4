/*
 * Lists the archive services, checks a service before it is stored and deletes one that has no
 * commune. The checks run in a fixed order and stop at the first refusal, which carries the
 * message, the name of the field at fault and the title. The list and the check for a code already
 * taken both go through the index on the code.
 */
#include "hierarchy/archives.h"

#include "hierarchy/checks.h"
#include "hierarchy/communes.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "schema/codes.h"
#include "schema/exchange_texts.h"
#include "schema/summary.h"
#include "schema/text_checks.h"

#include <algorithm>

namespace hierarchy {

GridRows Archives_Liste(const Base& base, TriArchives tri, std::optional<int> filtre)
{
    auto services = base.Table_Archives.walk(IDX_ARCHIVE_CODE);
    if (filtre) {
        // The subquery is tied to the outer service by NO_ARCHIVES: a service is kept when at
        // least one of its communes has a collection. The alternative on the key keeps the named
        // service even when it has none.
        const auto itsCommunes =
            base.Table_Communes.where(column(&Commune::NO_ARCHIVES).matches(&Archives::NO_ARCHIVES));
        services = services.where(itsCommunes.where(Commune_Avec_Collection(base)).any()
                                  || column(&Archives::NO_ARCHIVES) == *filtre);
    }
    GridRows rows;
    // Only these four columns are requested, so a cell built from another field needs that field
    // added here.
    for (const Archives& row :
         services.only(&Archives::NO_ARCHIVES, &Archives::CODE, &Archives::DEPARTEMENT, &Archives::NOM_ARCHIVES)) {
        // The count takes one call for each service listed. Zero is shown as an empty cell,
        // because the text for none is empty.
        const qint64 communes = Nb_Enfants(base, Niveau::Archives, row.NO_ARCHIVES);
        rows.push_back(
            {row.NO_ARCHIVES,
             {row.CODE, toText(row.DEPARTEMENT), counted(communes, {}, "1", "%1"), toText(row.NOM_ARCHIVES)}});
    }
    // The rows come in order of code. A stable sort keeps that order between services whose
    // département has the same name.
    if (tri == TriArchives::Departement)
        std::ranges::stable_sort(rows, nameBefore, [](const GridRow& row) { return row.cells[1]; });
    return rows;
}

Verdict Archives_Controle(const Base& base, const Archives& archives)
{
    const QString title = "Contrôle des archives";
    const auto& table = base.Table_Archives;
    // Bundles a field with its size limit, read from the table, and its messages. Without a
    // message for a missing text, as in the address fields below, `missing` stays null.
    const auto typed = [&](auto member, const char* field, const char* tooLong, const char* missing = nullptr) {
        return mCorbelune::TexteSaisi{toText(archives.*member), field, table.sizeOf(member), tooLong, missing};
    };

    if (Verdict refusal = mCorbelune::Echange_Controle(archives, {{&Archives::LIEN_ARCHIVE, "tArchiveLien"}}, title))
        return refusal;

    if (Verdict refusal = mCorbelune::Textes_Controle(
            {typed(&Archives::NOM_ARCHIVES, "tArchiveNom", "Le nom de ces archives est trop long :\n%1...",
                   "Le nom de ces archives est absent."),
             typed(&Archives::NOM_COURT, "tArchiveNomCourt", "Le nom court de ces archives est trop long :\n%1...",
                   "Le nom court de ces archives est absent."),
             typed(&Archives::DEPARTEMENT, "tArchiveDepartement", "Le nom du département est trop long :\n%1...",
                   "Le nom du département est absent.")},
            title))
        return refusal;

    // Tested apart from the validity of the code, so that an empty code gets its own message.
    if (archives.CODE.isEmpty())
        return Refusal{"Le code du département est absent.", "tArchiveCode", title};
    if (!mCorbelune::Code_Departement_Valide(archives.CODE))
        return Refusal{mCorbelune::Code_Departement_Invalide, "tArchiveCode", title};
    // A code already in use is refused unless the row being checked is itself among its holders.
    // If row 7 holds code 75, saving row 7 again passes, while a new row, with key 0, is refused
    // and told the short name of the first holder.
    const auto sameCode = table.walk(IDX_ARCHIVE_CODE, archives.CODE);
    if (const auto other = sameCode.first();
        other && !sameCode.where(column(&Archives::NO_ARCHIVES) == archives.NO_ARCHIVES).exists())
        return Refusal{compose("Le code %1 est déjà celui des archives : \"%2\".", archives.CODE, other->NOM_COURT),
                       "tArchiveCode", title};

    if (Verdict refusal = mCorbelune::Textes_Controle(
            {typed(&Archives::ADRESSE1, "tArchiveAdresse1", "L'adresse de ces archives est trop longue :\n%1..."),
             typed(&Archives::ADRESSE2, "tArchiveAdresse2",
                   "Le complément de l'adresse de ces archives est trop long :\n%1..."),
             typed(&Archives::CP, "tArchiveCP", "Le code postal de ces archives est trop long :\n%1..."),
             typed(&Archives::VILLE, "tArchiveVille", "Le nom de la ville de ces archives est trop long :\n%1...")},
            title))
        return refusal;

    // An empty address is accepted; one that is filled in has to be a web address.
    const auto wrong = [](const QString& address) { return !address.isEmpty() && !desktop::isWebAddress(address); };
    if (wrong(toText(archives.SITE_ARCHIVE)))
        return Refusal{R"(L'adresse du site doit commencer par "http://" ou "https://".)", "tArchiveSite", title};
    if (wrong(toText(archives.LIEN_ARCHIVE)))
        return Refusal{R"(L'adresse du lien vers les vues doit commencer par "http://" ou "https://".)", "tArchiveLien",
                       title};
    return std::nullopt;
}

bool Archives_Suppression(Session& session, int noArchives)
{
    // Counts the communes and asks the user; the row is removed only if there are none and the
    // user agrees.
    if (!Suppression_Accord(session, Niveau::Archives, noArchives, "ces archives", {"une commune", "%1 communes"}))
        return false;
    session.base().Table_Archives.remove(noArchives);
    return true;
}

} // namespace hierarchy
