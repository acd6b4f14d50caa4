// The bases that the benchmark works on. They are the same from run to run, pass the consistency check and stay
// within the default limits, so that they can be exported and imported again.

#include "bench.h"
#include "platform/text.h"
#include "schema/creation.h"
#include "schema/texts.h"

#include <QRandomGenerator>

namespace bench {
namespace {

constexpr int Authors = 40;
/// As in a real base, one volunteer indexes most of the communes, and the others share the rest.
constexpr int Indexer = 2;
constexpr int OneCommuneIn = 10; ///< goes to the next of all the authors in turn; the indexer has the others
constexpr int CommunesPerService = 50;
constexpr int CollectionsPerCommune = 10;
constexpr int RegistersPerCollection = 4;
constexpr int RangesPerRegister = 5;
constexpr int ViewsPerRange = 12;
// Four registers of five years make 20 years, and 12 views a year make 240 views.
constexpr int YearsPerCollection = RegistersPerCollection * RangesPerRegister;

// Fills a base depth first, from the services down to the ranges. Keys come from counters that run
// on from parent to parent, from 1 without gaps, which seek() counts on. The choices come from one
// generator with a fixed seed, so one draw more or less changes all that is drawn after it. A
// hundred services give 5000 communes, 50,000 collections, 200,000 registers and 1,000,000 ranges.
class Builder {
public:
    Builder(Base& base, QDate today)
        : m_base(base)
        , m_today(today)
    {
    }

    void build(int services)
    {
        // Author 1 is not added here, though rows are given to it, so the base must hold it
        // already.
        for (int no = 2; no <= Authors; ++no) {
            m_base.Table_Auteurs.insert({no, compose("%1 %2", pick({"Hélène", "François", "Noël", "Agnès"}), no),
                                         compose("auteur%1@courriel.example", no), "",
                                         no % 3 ? "" : "Cercle généalogique du Livradois", m_today, m_today});
        }
        for (int no = 1; no <= services; ++no)
            addService(no);
    }

private:
    QString pick(std::initializer_list<const char*> words)
    {
        return words.begin()[m_random.bounded(int(words.size()))];
    }

    QString note()
    {
        // About one row in eight gets a note.
        if (m_random.bounded(8) != 0)
            return "";
        return pick({"Registre très abîmé, marges rognées", "Lacunes de février à août", "Écriture pâle du curé Mélot",
                     "Double du greffe, quelques feuillets reliés à l'envers"});
    }

    template <class Row>
    void add(engine::Table<Row>& table, Row row)
    {
        row.NO_AUTEUR = m_author;
        row.DATE_CRE = m_today.addYears(-4);
        // Lets row types without DATE_MAJ through; NO_AUTEUR and DATE_CRE are required of them
        // all.
        if constexpr (requires { row.DATE_MAJ; })
            row.DATE_MAJ = m_today;
        table.insert(row);
    }

    void addService(int no)
    {
        // The hundredth service gets "2A", because three digits would make its commune codes six
        // characters long. Service 7 gives "07", and its third commune "07021".
        const QString code = no < 100 ? zeroPadded(no, 2) : "2A";
        const QString name = compose("%1 %2", pick({"Côte-d'Or", "Ardèche", "Isère", "Rhône", "Finistère"}), code);
        // The author is still the one that the last commune left: 1 for the first service, 6 for
        // the second, after commune 50.
        add(m_base.Table_Archives,
            {.NO_ARCHIVES = no,
             .NO_LOGICIEL = 1 + no % 11,
             .NOM_ARCHIVES = "Archives départementales " + name,
             .NOM_COURT = "AD " + name,
             .DEPARTEMENT = name,
             .CODE = code,
             .SITE_ARCHIVE = compose("https://archives-%1.example", code),
             .LIEN_ARCHIVE = compose("https://archives-%1.example/visualiseur", code),
             .LIEN_ACTIF = true,
             .NOTE = note()});
        for (int rank = 1; rank <= CommunesPerService; ++rank)
            addCommune(no, code + zeroPadded(rank * 7, 3));
    }

    void addCommune(int service, const QString& insee)
    {
        const int no = ++m_communes;
        // Set before the commune is added, since add() gives this author to the commune and to
        // everything below it. Commune 7 goes to 2, commune 20 to 1 + 20 / 10 % 40 = 3, and
        // commune 400 to 1.
        m_author = no % OneCommuneIn ? Indexer : 1 + no / OneCommuneIn % Authors;
        add(m_base.Table_Communes,
            {.NO_COMMUNE = no,
             .NO_ARCHIVES = service,
             .COMMUNE =
                 pick({"Église", "Château", "Saint-Genès", "Bréville", "Œuilly", "Mézières", "La Bâtie", "Vézac"})
                 + pick({"-sur-Allier", "-près-Billom", "-le-Vieux", "-en-Forêt", "-d'Azé", "-lès-Bains", ""}),
             .CODE_INSEE = insee,
             .CODE_POSTAL = "63160",
             .PUBLI_COMMUNE = true,
             .AVANCEMENT = no % 3,
             .NOTE = note()});
        if (no % 3 == Avancement_En_Cours)
            add(m_base.Table_Avancement, {.NO_AVANCE = no, .NO_PERSONNE = m_author, .NO_COMMUNE = no});
        // The collections follow on from each other: rank 0 covers 1680 to 1699, and rank 9 covers
        // 1860 to 1879.
        for (int rank = 0; rank < CollectionsPerCommune; ++rank)
            addCollection(no, compose("3E %1-%2", insee, rank + 1), 1680 + rank * YearsPerCollection);
    }

    void addCollection(int commune, const QString& cote, int firstYear)
    {
        const int no = ++m_collections;
        // With ten collections to a commune, the one that no % 10 leaves unvalidated is its last.
        add(m_base.Table_Collections,
            {.NO_COLLECTION = no,
             .NO_COMMUNE = commune,
             .SUBDIVISION = pick({"", "", "Sacré-Cœur", "Paroisse Saint-Étienne"}),
             .COTE = cote,
             .COTE_TRI = mCorbelune::Texte_Cle(cote),
             .REFERENCE = compose("5 Mi %1", no),
             .AN_DEBUT = firstYear,
             .AN_FIN = firstYear + YearsPerCollection - 1,
             .NB_VUES = YearsPerCollection * ViewsPerRange,
             .VALIDATION = no % 10 != 0,
             .ACCES_VUE = true,
             .PUBLI_VUES = true,
             .FORMAT_NO_VUE = "0000",
             .NOTE = note(),
             .LIEN_ARCHIVE = compose("/ark/%1/vue/[NO_VUE]?mode=table&fonds=etat-civil", 290'000 + no),
             .NO_ADMIN = 0});
        // Rank 2 starts ten years in, at view 1 + 2 * 5 * 12 = 121. The four registers fill views
        // 1 to 240, which is the NB_VUES above.
        for (int rank = 0; rank < RegistersPerCollection; ++rank)
            addRegister(no, firstYear + rank * RangesPerRegister, 1 + rank * RangesPerRegister * ViewsPerRange);
    }

    void addRegister(int collection, int firstYear, int firstView)
    {
        const int no = ++m_registers;
        // The first year decides for the whole register, so the one from 1790 to 1794 counts as
        // parish.
        const bool parish = firstYear < 1793;
        add(m_base.Table_Registres,
            {.NO_REGISTRE = no,
             .NO_COLLECTION = collection,
             .NO_TYPE_REGISTRE = parish ? 6 : 7,
             .AN_DEBUT = firstYear,
             .AN_FIN = firstYear + RangesPerRegister - 1,
             .NOTE = note(),
             .NO_ADMIN = 0});
        for (int rank = 0; rank < RangesPerRegister; ++rank) {
            // Indexed by `parish`: false takes the first row, true the second.
            constexpr int actTypes[2][4] = {{1, 5, 7, 10}, {2, 5, 8, 9}};
            // Drawn once and kept, so that NOTE and PUBLI_NOTE agree.
            const QString text = note();
            // Each range takes one year and 12 views: from firstView 121, rank 1 covers views 133
            // to 144.
            add(m_base.Table_Vues,
                {.NO_VUE = ++m_ranges,
                 .NO_REGISTRE = no,
                 .NO_TYPE_ACTE = actTypes[parish][m_random.bounded(4)],
                 .NATURE_VUE = "A",
                 .AN_DEBUT = firstYear + rank,
                 .AN_FIN = firstYear + rank,
                 .NO_VUE_DEBUT = firstView + rank * ViewsPerRange,
                 .NO_VUE_FIN = firstView + (rank + 1) * ViewsPerRange - 1,
                 .NB_ACTES = m_random.bounded(60),
                 .ADRESSE_VUE = "",
                 .NOTE = text,
                 .PUBLI_NOTE = !text.isEmpty(),
                 .NO_ADMIN = 0});
        }
    }

    Base& m_base;
    QDate m_today;
    QRandomGenerator m_random{1792};
    int m_author = 1;
    int m_communes = 0;
    int m_collections = 0;
    int m_registers = 0;
    int m_ranges = 0;
};

} // namespace

void buildBase(const QString& path, const QString& password, Size size)
{
    const QDate today(2016, 8, 13);
    WorkFile work(path);
    mCreation::Base_Construction(work.path(), password, today, size == Size::Example);
    if (size != Size::Example) {
        // The base closes at the end of this block, before the file is moved.
        Base base(engine::Database::open(work.path(), password));
        base.transaction([&] { Builder(base, today).build(size == Size::Large ? 100 : 10); });
    }
    // Comes last, because the benchmark reuses a base as soon as its path exists, and would take
    // up a half-built one.
    work.moveIntoPlace();
}

} // namespace bench
