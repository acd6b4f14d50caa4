// The check of the view ranges. Their table is read once: the pass that compares each range with its register and its
// collection also gathers what the coverage pass needs.

#include "schema/labels.h"
#include "tools/coverage.h"
#include "tools/inspection.h"

#include <map>
#include <unordered_map>

namespace tools {
namespace {

// Filled in two steps: readCollections() sets the first two fields, then checkRange() adds the
// ranges that checkCoverage() uses up. When `views` is Null, neither checkView() nor
// checkCoverage() finds anything.
struct CollectionFacts {
    std::optional<int> views;
    bool validated = false;
    std::vector<Plage> ranges; ///< gathered only when it is not validated
};

using Collections = std::map<int, CollectionFacts>;

// `collection` points into the map made by readCollections(), which must therefore outlive these
// facts and keep its entries.
struct RegisterFacts {
    int firstYear = 0;
    std::optional<int> lastYear;
    CollectionFacts* collection = nullptr; ///< null when it is missing
};

Collections readCollections(const Base& base)
{
    Collections collections;
    // The hint makes each insertion cheap when rows come by ascending number; another order gives
    // the same map, only more slowly.
    for (const Collection& row :
         base.Table_Collections.all().only(&Collection::NO_COLLECTION, &Collection::NB_VUES, &Collection::VALIDATION))
        collections.emplace_hint(collections.end(), row.NO_COLLECTION, CollectionFacts{row.NB_VUES, row.VALIDATION});
    return collections;
}

std::unordered_map<int, RegisterFacts> readRegisters(const Base& base, Collections& collections)
{
    // As many buckets as rows, so that the table need not rehash while it fills.
    std::unordered_map<int, RegisterFacts> registers(base.Table_Registres.count());
    for (const Registre& row : base.Table_Registres.all().only(&Registre::NO_REGISTRE, &Registre::NO_COLLECTION,
                                                               &Registre::AN_DEBUT, &Registre::AN_FIN)) {
        // The address of a std::map element stays valid until that element is erased, so it can be
        // kept in the facts of the register.
        const auto parent = collections.find(row.NO_COLLECTION);
        registers[row.NO_REGISTRE] = {row.AN_DEBUT, row.AN_FIN,
                                      parent == collections.end() ? nullptr : &parent->second};
    }
    return registers;
}

// The last two numbers are years when checkYear() calls and view numbers when checkView() does.
QString subject(const Base& base, const Vue& vue, std::optional<int> from, std::optional<int> to)
{
    return compose("L'ensemble de vues n°%1 : %2 (%3) (%4-%5)", vue.NO_VUE,
                   mCorbelune::Type_Acte_Libelle(base, vue.NO_TYPE_ACTE), mCorbelune::Nature_Libelle(vue.NATURE_VUE),
                   from, to);
}

void checkYear(Inspection& check, const Vue& vue, const RegisterFacts& registre, std::optional<int> year,
               const char* which)
{
    // A year of 0 counts as unknown and is not held against the first year. For a register of
    // 1800-1850, 0 passes while 1799 and 1851 are outside. A Null last year leaves the end open.
    const bool outside = (isLess(0, year) && isLess(year, registre.firstYear)) || isLess(registre.lastYear, year);
    // Only ranges of nature "A" or "T" are held to the years of their register.
    if (!outside || (vue.NATURE_VUE != "A" && vue.NATURE_VUE != "T"))
        return;
    check.Traitement_Message(
        Majeure,
        compose("%1 a une année %2 : \"%3\" non incluse dans la plage des années du registre : %4-%5.",
                subject(check.base, vue, vue.AN_DEBUT, vue.AN_FIN), which, year, registre.firstYear,
                registre.lastYear));
}

void checkView(Inspection& check, const Vue& vue, const CollectionFacts& collection, std::optional<int> view,
               const char* which)
{
    // The last view is included: in a collection of 120 views, number 120 passes and 121 is
    // reported.
    if (!isLess(collection.views, view))
        return;
    check.Traitement_Message(
        Moyenne,
        compose("%1 a un numéro de vue %2 : \"%3\" supérieur au nombre de vue de la collection : %4.",
                subject(check.base, vue, vue.NO_VUE_DEBUT, vue.NO_VUE_FIN), which, view, collection.views));
}

void checkRange(Inspection& check, const Vue& vue, const RegisterFacts& registre)
{
    checkYear(check, vue, registre, vue.AN_DEBUT, "initiale");
    checkYear(check, vue, registre, vue.AN_FIN, "finale");
    if (CollectionFacts* collection = registre.collection) {
        checkView(check, vue, *collection, vue.NO_VUE_DEBUT, "initiale");
        checkView(check, vue, *collection, vue.NO_VUE_FIN, "finale");
        // A range without an end view is kept as 1-0, which covers nothing but makes the list
        // non-empty, so the coverage pass still examines the collection. If it is the only range
        // of a collection of 10 views, the gap found is 1-10.
        if (!collection->validated)
            collection->ranges.push_back(vue.NO_VUE_FIN ? Plage{vue.NO_VUE_DEBUT, *vue.NO_VUE_FIN} : Plage{1, 0});
    }
}

QString gapMessage(const Base& base, int noCollection, const Plage& gap)
{
    // COTE and NO_COMMUNE are not held in CollectionFacts, so they are read here, for a gap that
    // is going to be reported. The commune may be missing, and the message then says so.
    const Collection collection = base.Table_Collections.get(noCollection);
    const std::optional<Commune> commune = base.Table_Communes.find(collection.NO_COMMUNE);
    const QString place = commune ? toText(commune->COMMUNE) : "inconnue";
    if (gap.debut == gap.fin) {
        return compose(
            "Pour la commune : \"%1\", lLa collection n°%2 : %3 a une vue \"%4\" non définies ou la collection n'est pas validée sur le nombre total de vues  : %5.",
            place, noCollection, collection.COTE, gap.debut, collection.NB_VUES);
    }
    return compose(
        "Pour la commune : \"%1\", la collection n°%2 : %3 a un ensemble de vues \"%4-%5\" non définies ou la collection n'est pas validée sur le nombre total de vues : %6.",
        place, noCollection, collection.COTE, gap.debut, gap.fin, collection.NB_VUES);
}

void checkCoverage(Inspection& check, int noCollection, CollectionFacts& collection)
{
    // A collection without a single range is passed over rather than reported as one large gap.
    // This also lets validated ones through, since checkRange() gathers nothing for them.
    if (collection.ranges.empty() || !collection.views)
        return;
    // The ranges are moved out, so this can be done only once for each collection.
    for (const Plage& gap : Vues_Non_Couvertes(std::move(collection.ranges), *collection.views)) {
        // The length of the gap picks the option that can silence it. With 10 views and the ranges
        // 1-4 and 6-8, the gaps are 5-5, subject to `ignorerVuesUniques`, and 9-10, subject to
        // `ignorerCollectionsIncompletes`.
        const bool ignored =
            gap.debut == gap.fin ? check.demande.ignorerVuesUniques : check.demande.ignorerCollectionsIncompletes;
        if (!ignored)
            check.Traitement_Message(Mineure, gapMessage(check.base, noCollection, gap));
    }
}

} // namespace

void Controle_Vues(Inspection& check)
{
    // Must be complete before the registers are read, and must lose no entry afterwards, because
    // they point into it.
    Collections collections = readCollections(check.base);
    const auto registers = readRegisters(check.base, collections);

    const auto& table = check.base.Table_Vues;
    const auto rows = table.all().only(&Vue::NO_VUE, &Vue::NO_REGISTRE, &Vue::NO_TYPE_ACTE, &Vue::NATURE_VUE,
                                       &Vue::AN_DEBUT, &Vue::AN_FIN, &Vue::NO_VUE_DEBUT, &Vue::NO_VUE_FIN);
    auto registre = registers.end(); // that of the range before, which is most often the same
    check.walk(rows, table.count(), [&](const Vue& vue) {
        // Searches again only when the number changes or the last search found nothing. The
        // iterator can be kept from row to row because `registers` is const.
        if (registre == registers.end() || registre->first != vue.NO_REGISTRE)
            registre = registers.find(vue.NO_REGISTRE);
        // A correcting run deletes registers and leaves their ranges behind.
        if (registre != registers.end())
            checkRange(check, vue, registre->second);
    });

    // Has to wait for the end of the first walk: the ranges of one collection may come from
    // several registers, met in whatever order the rows have. The map gives the gaps by ascending
    // collection number.
    check.walk(collections, std::ssize(collections),
               [&](auto& entry) { checkCoverage(check, entry.first, entry.second); });
}

} // namespace tools
