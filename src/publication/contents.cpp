/*
 * Reads what is to be published into a tree of services, communes and collections, and writes the
 * PUBLICATION marks back from such a tree. The reading works from the bottom up: ranges are
 * counted by register, registers by collection, then collections are grouped by commune and
 * communes by service. The marks follow the tree that is passed in, so they agree with the pages
 * made from that same tree.
 */
#include "publication/contents.h"

#include "schema/base.h"

#include <algorithm>
#include <unordered_map>

namespace mPublication {
namespace {

/// The validated collections, by commune.
std::unordered_map<int, std::vector<Collection_Publiee>> Collections_Lecture(const Base& base)
{
    const QHash<int, qint64> rangesByRegister = base.Table_Vues.all().countBy(&Vue::NO_REGISTRE);
    struct Counts {
        qint64 registers = 0;
        qint64 ranges = 0;
    };
    QHash<int, Counts> counts;
    // A register without ranges adds 0 to the ranges but still counts as a register: two registers
    // with 4 and 0 ranges give their collection 2 registers and 4 ranges.
    for (const Registre& registre : base.Table_Registres.all().only(&Registre::NO_REGISTRE, &Registre::NO_COLLECTION)) {
        Counts& count = counts[registre.NO_COLLECTION];
        ++count.registers;
        count.ranges += rangesByRegister.value(registre.NO_REGISTRE);
    }

    std::unordered_map<int, std::vector<Collection_Publiee>> byCommune;
    // Leaving out null communes here is what makes the dereference of NO_COMMUNE in the loop
    // valid.
    const auto validated = column(&Collection::VALIDATION) == true && !column(&Collection::NO_COMMUNE).isNull();
    // Walking by shelf-mark and appending keeps that order within each commune. A collection
    // without registers is kept, with zero counts.
    for (const Collection& collection : base.Table_Collections.walk(IDX_COLLECTION_COTE).where(validated)) {
        const Counts count = counts.value(collection.NO_COLLECTION);
        byCommune[*collection.NO_COMMUNE].push_back({collection, count.registers, count.ranges});
    }
    return byCommune;
}

template <class Row>
void markOnly(engine::Table<Row>& table, int Row::*key, const std::vector<int>& keys)
{
    // Clearing must come first: in the other order it would wipe the marks just set.
    table.all().update({assign(&Row::PUBLICATION, false)});
    table.where(column(key).in(keys)).update({assign(&Row::PUBLICATION, true)});
}

} // namespace

qint64 Service::Nb_Communes_Avec_Page() const
{
    return std::ranges::count_if(communes, &Commune_Publiee::aSaPage);
}

// Counts communes without collections too, so it can exceed the number of communes that have a
// page.
qint64 Service::Nb_Communes_En_Cours() const
{
    return std::ranges::count_if(communes, &Commune_Publiee::estEnCours);
}

std::vector<Service> Services_Lecture(const Base& base)
{
    auto collections = Collections_Lecture(base);
    std::unordered_map<int, std::vector<Commune_Publiee>> communes;
    // The lookup creates an empty list for a commune without validated collections, which
    // therefore stays in the tree but has no page.
    for (const Commune& commune : base.Table_Communes.where(column(&Commune::PUBLI_COMMUNE) == true))
        communes[commune.NO_ARCHIVES].push_back({commune, std::move(collections[commune.NO_COMMUNE])});

    std::vector<Service> services;
    for (const Archives& archives : base.Table_Archives.all())
        services.push_back({archives, std::move(communes[archives.NO_ARCHIVES])});
    return services;
}

void Marques_Ecriture(Base& base, const std::vector<Service>& services)
{
    std::vector<int> archives;
    std::vector<int> communes;
    for (const Service& service : services) {
        if (service.Nb_Communes_Avec_Page() > 0)
            archives.push_back(service.NO_ARCHIVES);
        for (const Commune_Publiee& commune : service.communes) {
            if (commune.aSaPage())
                communes.push_back(commune.NO_COMMUNE);
        }
    }
    base.transaction([&] {
        markOnly(base.Table_Archives, &Archives::NO_ARCHIVES, archives);
        markOnly(base.Table_Communes, &Commune::NO_COMMUNE, communes);
    });
}

} // namespace mPublication
