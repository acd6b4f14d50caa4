// What holds for every report of the catalogue. With CORBELUNE_PICTURES set, each is also left in that folder as a PDF
// file.

#include "platform/text.h"
#include "reports/ReportTest.h"
#include "reports/printing.h"
#include "schema/labels.h"

#include <QRectF>

#include <gtest/gtest-spi.h>

#include <random>

namespace reports {
namespace {

/// Where a text leaves ink: from the top of its capitals to the foot of its descenders, blanks aside.
QRectF inkOf(const Texte& text)
{
    const QString ink = text.texte.trimmed();
    const double indent = text.police.largeur(text.texte.left(text.texte.indexOf(ink)));
    const double height = text.police.interligne();
    return {text.x + indent, text.y + 0.17 * height, text.police.largeur(ink), 0.8 * height};
}

QStringList faultsOf(const Page& page)
{
    const QRectF printable(4, 4, page.format.Largeur_Page - 8, page.format.Hauteur_Page - 24);
    QStringList faults;
    std::vector<QRectF> taken;
    for (const QLineF& rule : page.traits)
        taken.push_back(QRectF(rule.p1(), rule.p2()).adjusted(-0.05, -0.05, 0.05, 0.05));
    for (const Texte& text : page.textes) {
        const QRectF ink = inkOf(text);
        // The dots of a cut text may reach towards the next rule; any other text keeps clear of it.
        const double clearance = text.texte.endsWith("..") ? 0 : 0.5;
        if (!printable.contains(ink) || std::ranges::any_of(taken, [&](const QRectF& other) {
                return other.intersects(ink.adjusted(-clearance, 0, clearance, 0));
            }))
            faults += text.texte;
        taken.push_back(ink);
    }
    return faults;
}

using engine::ColumnDefinition;
using engine::ColumnType;
using engine::TableDefinition;
using engine::Value;

/// Every third text fills its column of the base, with wide letters first.
QString name(const QString& usual, int rank, int size)
{
    return rank % 3 ? usual : (usual + " MMWW " + QString("fil illisible ").repeated(size)).left(size);
}

/// How full a filling makes the base.
struct Crowd {
    std::size_t rows; ///< that name the first row of each table
    bool wideTexts; ///< whether every third text fills its column, with wide letters first
};
/// Several pages of each report, with texts that try its columns.
constexpr Crowd SeveralPages{100, true};
/// More lines than a preview shows, for each report: the list of the collections of one commune needs the most.
/// Plain texts draw quicker.
constexpr Crowd MoreThanAPreview{3000, false};

/// Fills every table of a new base that has a key, from the definition that its declaration gave it, so that a report
/// finds rows whichever table it reads. A table is filled after those that it names, and its rows name theirs: the
/// first rows of the crowd name the first row of each, enough for several pages of one commune or one collection, and
/// the others name each row in turn, so that a list of the whole base runs long whatever it keeps of it.
class Filling {
public:
    Filling(engine::Database& database, QDate today, Crowd crowd)
        : m_database(database)
        , m_today(today)
        , m_crowd(crowd.rows)
        , m_wideTexts(crowd.wideTexts)
    {
        for (const QString& table : database.tableNames()) {
            if (const ColumnDefinition* key = database.table(table).keyColumn())
                m_tableOfKey[key->name] = table;
        }
    }

    void fill()
    {
        QStringList pending;
        for (const auto& [key, table] : m_tableOfKey)
            pending += table;
        while (!pending.isEmpty()) {
            const auto ready = std::ranges::find_if(pending, [&](const QString& table) {
                return std::ranges::none_of(linksOf(table), [&](const auto& link) {
                    return link.second != table && pending.contains(link.second);
                });
            });
            if (ready == pending.end())
                throw std::logic_error("These tables name each other: " + pending.join(", ").toStdString());
            fill(*ready);
            pending.erase(ready);
        }
    }

private:
    /// The columns of a table that name a row of another, with that table: those that bear the name of its key, and
    /// a few that do not.
    std::map<QString, QString> linksOf(const QString& table) const
    {
        static const std::map<QString, QString> otherLinks{
            {column(&Avancement::NO_PERSONNE).name(), Auteur::mapping().definition().name},
            {column(&Vue::NO_ADMIN).name(), Auteur::mapping().definition().name},
            {column(&TypeActe::NO_TABLE).name(), TypeActe::mapping().definition().name}};
        const TableDefinition& definition = m_database.table(table);
        std::map<QString, QString> links;
        for (const ColumnDefinition& column : definition.columns) {
            if (&column == definition.keyColumn())
                continue;
            if (const auto owner = m_tableOfKey.find(column.name); owner != m_tableOfKey.end())
                links[column.name] = owner->second;
            else if (const auto other = otherLinks.find(column.name); other != otherLinks.end())
                links[column.name] = other->second;
        }
        return links;
    }

    std::vector<int> keysOf(const QString& table) const
    {
        const engine::Column key(table, m_database.table(table).keyColumn()->name);
        std::vector<int> keys;
        for (const int found : engine::Selection(m_database, table).countBy(key).keys())
            keys.push_back(found);
        std::ranges::sort(keys);
        return keys;
    }

    void fill(const QString& table)
    {
        const TableDefinition& definition = m_database.table(table);
        std::map<QString, std::vector<int>> named; // the keys of the tables that it names
        std::size_t count = m_crowd;
        for (const auto& [column, other] : linksOf(table)) {
            named[column] = keysOf(other);
            if (other != table)
                count = std::max(count, m_crowd + named[column].size());
        }
        const int first =
            engine::Selection(m_database, table).max(engine::Column(table, definition.keyColumn()->name)).value_or(0)
            + 1;
        for (std::size_t rank = 0; rank < count; ++rank) {
            engine::Record row;
            for (const ColumnDefinition& column : definition.columns) {
                if (&column == definition.keyColumn()) {
                    row[column.name] = first + int(rank);
                } else if (const auto keys = named.find(column.name); keys != named.end()) {
                    const std::vector<int>& among = keys->second;
                    row[column.name] = among[rank < m_crowd ? 0 : (rank - m_crowd) % among.size()];
                } else {
                    row[column.name] = valueOf(column, first + int(rank), row);
                }
            }
            m_database.insert(table, row);
        }
    }

    /// A value that the column accepts and that reads as its name says.
    Value valueOf(const ColumnDefinition& definition, int number, const engine::Record& row)
    {
        const QString& named = definition.name;
        switch (definition.type) {
        case ColumnType::YesNo:
            return pick(2) == 1;
        case ColumnType::Date:
            return pick(4) == 0 ? Value() : Value(m_today);
        case ColumnType::Integer:
        case ColumnType::Long:
            // The end of a span follows its start; years start with AN_.
            if (const Value start = row.value(named.chopped(3) + "DEBUT"); start.number() && named.endsWith("_FIN"))
                return *start.number() + pick(12);
            if (named.startsWith("AN_"))
                return 1600 + pick(250);
            if (named == column(&Commune::AVANCEMENT).name())
                return pick(Avancement_Termine + 1);
            return 1 + pick(3000);
        case ColumnType::Text:
        case ColumnType::Memo:
            break;
        }
        if (definition.allowsEmpty && pick(4) == 0)
            return "";
        if (named.startsWith("NATURE"))
            return mCorbelune::Natures_Vue.at(pick(mCorbelune::Natures_Vue.size())).code.toString();
        if (definition.type == ColumnType::Text && definition.size <= 5) // a code
            return zeroPadded(number, definition.size).right(definition.size);
        QString usual = compose("%1 %2", named.at(0) + named.mid(1).toLower().replace('_', ' '), number);
        if (definition.type == ColumnType::Memo)
            return text(usual + "\r\nsur deux lignes", number, 400);
        return text(usual, number, definition.size).left(definition.size);
    }

    QString text(const QString& usual, int number, int size) const
    {
        return m_wideTexts ? name(usual, number, size) : usual;
    }

    int pick(std::size_t among) { return int(m_random() % among); }

    engine::Database& m_database;
    const QDate m_today;
    const std::size_t m_crowd;
    const bool m_wideTexts;
    std::map<QString, QString> m_tableOfKey; ///< the tables that have a key, by the name of their key
    std::minstd_rand m_random;
};

class Layout : public ReportTest {
protected:
    void fill(Crowd crowd = SeveralPages)
    {
        base().transaction([&] { Filling(base().database(), today, crowd).fill(); });
    }

    static Demande request(const QString& code)
    {
        const QStringList types{"Naissances", "Table décennale des mariages", "Baptêmes-Mariages-Sépultures", "Décès"};
        return {.code = code,
                .No_Commune = 1,
                .No_Collection = 1,
                .bordereauRegistre = {name("Billom", 0, 73), name("AD", 0, 35), name("3E", 0, 25), 1700, 1761, types},
                .bordereauCollection = {"AD de l'Ain", 1, QStringList(15, "Égliseneuve-près-Billom"), types}};
    }
};

TEST_F(Layout, NothingOverlapsOrLeavesItsColumnOrThePaper)
{
    fill();
    std::vector<Demande> requests;
    for (const QString& code : Etats_Codes())
        requests.push_back(request(code));
    requests.push_back({.code = "CommuneRegistres", .No_Commune = 1, .No_Type = 1});

    const QString pictures = qEnvironmentVariable("CORBELUNE_PICTURES");
    for (const Demande& demande : requests) {
        const Pages pages = draw(demande);
        EXPECT_GT(pages.size(), 1) << demande.code
                                   << " takes one page, although fill() gives every table rows enough for several";
        for (const Page& page : pages)
            EXPECT_THAT(faultsOf(page), testing::IsEmpty()) << demande.code;
        if (!pictures.isEmpty()) {
            (void)Impression_Pdf(session, demande, compose("%1/%2-%3.pdf", pictures, demande.code, demande.No_Type),
                                 [](int) { return true; });
        }
    }
}

constexpr char Stop[] = "... arrêt de l'aperçu";

/// Fails unless a preview of some pages stops past page 50: the notice of the stop is on its last page, and on no
/// other.
void expectStopped(const QString& code, const Pages& pages)
{
    const auto stops = std::ranges::count_if(pages, [](const Page& page) { return countOf(page, Stop) > 0; });
    EXPECT_TRUE(stops == 1 && countOf(pages.back(), Stop) == 1)
        << code << ": each of its loops over rows must end when Edition_Arret_Apercu() says so (" << pages.size()
        << " pages in preview, " << stops << " with the notice of the stop)";
}

TEST_F(Layout, EachPreviewStopsPastPage50)
{
    // Shown whole, as the user checks them line by line against the views: the list of the view ranges of one
    // collection and the two tally sheets, whose pages come from the one register or commune of the entry dialog.
    const QStringList drawnWhole{"CollectionVues", "Bordereau_Registre", "Bordereau_Collection"};
    fill(MoreThanAPreview);
    for (const QString& code : Etats_Codes()) {
        Demande demande = request(code);
        // The tally sheets take their pages from the register or the communes of the entry dialog.
        demande.bordereauRegistre.An_Debut = 1;
        demande.bordereauRegistre.An_Fin = 2000;
        demande.bordereauCollection.Communes = QStringList(600, "Billom");
        const Pages pages = draw(demande);
        ASSERT_FALSE(pages.empty()) << code;
        if (drawnWhole.contains(code)) {
            EXPECT_GT(pages.size(), 51U) << code;
            EXPECT_EQ(std::ranges::count_if(pages, [](const Page& page) { return countOf(page, Stop) > 0; }), 0)
                << code << " is drawn whole in preview";
            continue;
        }
        expectStopped(code, pages);
        EXPECT_THAT(faultsOf(pages.back()), testing::IsEmpty()) << code << ", on the page of the stop";
    }
}

TEST_F(Layout, AReportThatGoesOnPastTheStopFailsIt)
{
    for (const bool asks : {false, true}) {
        Pages pages;
        Edition edition(Mode::Apercu, session.clock.now(), [&](Page page) { pages.push_back(std::move(page)); });
        edition.debut({.Titre_Etat = "Liste sans fin", .Titres_Colonnes = {"Ligne"}, .X_Colonnes = {10, 200}});
        for (int line = 0; line < 4000; ++line) {
            edition.Edition_Page(Genre::Continuer);
            edition.cellule(0, toText(line));
            edition.Sortie.finLigne();
            if (asks)
                edition.Edition_Arret_Apercu(); // but goes on
        }
        edition.Edition_Page(Genre::Fin);
        EXPECT_NONFATAL_FAILURE(expectStopped("SansFin", pages),
                                "SansFin: each of its loops over rows must end when Edition_Arret_Apercu() says so");
    }
}

TEST_F(Layout, AnEmptyBaseGivesOnePageWithItsHeader)
{
    for (const QString& code : Etats_Codes()) {
        const Pages pages = draw({.code = code, .No_Commune = 5, .No_Collection = 5});
        ASSERT_EQ(pages.size(), 1) << code;
        EXPECT_EQ(countOf(pages[0], "13/8/2016") + countOf(pages[0], "page 1"), 2) << code;
    }
    const Page page = firstPage({.code = "CommuneCollections", .No_Commune = 5});
    EXPECT_EQ(countOf(page, "Liste des collections de : inconnu (inconnu)"), 1);
    EXPECT_EQ(textOf(page, "Aucune collection.").police.style, Style::Rouge);
    EXPECT_TRUE(draw({.code = "auteursliste"}).empty());
}

/// The fixed words of a list of communes as a contributor might write it.
struct Words {
    QString title = "Liste des communes";
    QString column = "Code postal";
    QString none = "inconnu"; ///< for a commune without a postcode
};

TEST_F(Layout, AReportWhoseOwnWordsAreNotFrenchFailsNamingThem)
{
    addBillom();
    add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Trézioux-les-Vollore", .CODE_POSTAL = "63120"});
    const auto draw = [&](const Words& words) {
        std::vector<Page> pages;
        Edition edition(Mode::Apercu, session.clock.now(), [&](Page page) { pages.push_back(std::move(page)); });
        edition.debut(
            {.Titre_Etat = words.title, .Titres_Colonnes = {"Commune", words.column}, .X_Colonnes = {10, 110, 200}});
        for (const Commune& commune : base().Table_Communes.all()) {
            edition.Edition_Page(Genre::Continuer);
            edition.cellule(0, toText(commune.COMMUNE));
            const QString postcode = toText(commune.CODE_POSTAL);
            edition.cellule(1, postcode.isEmpty() ? words.none : postcode);
            edition.Sortie.finLigne();
        }
        edition.Edition_Page(Genre::Fin);
        expectFrench(pages, "CommunesListe");
    };
    draw({});
    struct Case {
        Words words;
        const char* fault;
    };
    for (const auto& [words, fault] : {
             Case{{.title = "List of communes"},
                  R"(the report CommunesListe: "List", "of" not French, in "List of communes")"},
             Case{{.column = "Postcode"}, R"(the report CommunesListe: "Postcode" not French)"},
             Case{{.none = "unknown"}, R"(the report CommunesListe: "unknown" not French)"},
         }) {
        EXPECT_NONFATAL_FAILURE(draw(words), fault);
    }
}

} // namespace
} // namespace reports
