// What holds for every report of the catalogue. With CORBELUNE_PICTURES set, each is also left in that folder as a PDF
// file.

#include "platform/text.h"
#include "reports/ReportTest.h"
#include "reports/printing.h"

#include <QRectF>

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

class Layout : public ReportTest {
protected:
    /// Every third text fills its column of the base, with wide letters first.
    static QString name(const QString& usual, int rank, int size)
    {
        return rank % 3 ? usual : (usual + " MMWW " + QString("fil illisible ").repeated(size)).left(size);
    }

    void fill()
    {
        times(60, [&](int rank) {
            add(Auteur{0, name(compose("Noël %1", rank), rank, 35), name("noel@courriel.example", rank, 50),
                       name("Relevés\r\nde 1700", rank, 900), name("Cercle du Livradois", rank, 50)});
            add(TypeActe{.TYPE_ACTE = name(compose("Acte %1", rank), rank, 35), .NO_TABLE = 18});
            base().Table_Types_Registres.insert({20 + rank, name(compose("Registre %1", rank), rank, 35)});
        });
        times(12, [&](int rank) {
            add(Archives{.NOM_COURT = name("AD du Puy-de-Dôme", rank, 35),
                         .DEPARTEMENT = name("Puy-de-Dôme", rank, 40),
                         .CODE = toText(40 - rank),
                         .LIEN_ARCHIVE = rank % 2 ? "" : name("https://archives.example/visu", rank, 300)});
        });
        times(120, [&](int rank) {
            const int no = add(Commune{.NO_ARCHIVES = 1 + rank / 10,
                                       .COMMUNE = name("Égliseneuve-près-Billom", rank, 40),
                                       .AVANCEMENT = rank % 3});
            times(2, [&](int other) { add(Avancement{.NO_PERSONNE = 1 + (rank + other) % 60, .NO_COMMUNE = no}); });
            times(no == 1 ? 60 : 2, [&](int) { addCollection(no); });
        });
    }

    void addCollection(int commune)
    {
        const int rank = base().Table_Collections.nextKey() - 1;
        const int no = add(Collection{.NO_COMMUNE = commune,
                                      .SUBDIVISION = name("Sacré-Cœur", rank, 30),
                                      .COTE = name(compose("3E 146-%1", rank), rank, 25),
                                      .NB_VUES = 2665 / (1 + rank),
                                      .VALIDATION = rank % 2 == 1,
                                      .ACCES_VUE = rank % 3 > 0,
                                      .PUBLI_VUES = rank % 5 > 0,
                                      .NOTE = name("", rank, 700),
                                      .LIEN_ARCHIVE = name("/ark/[NO_VUE]", rank, 400),
                                      .DATE_EXPORT = rank % 4 ? std::nullopt : std::optional<DateTime>(today),
                                      .NO_AUTEUR = 1 + rank % 50});
        times(no == 1 ? 20 : rank % 3, [&](int place) {
            const int registre = add(Registre{0, no, 1 + place % 11, 1700 + place, 1710 + place, name("", place, 400)});
            times(no == 1 ? 5 : place, [&](int range) {
                add(Vue{0, registre, 1 + (place + range) % 9, "A", 1700 + range, 1701 + range, 1 + 90 * place + range,
                        1800, range * 417, "", name("", range + 1, 300)});
            });
        });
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
    requests.push_back({.code = "CommuneRegistres", .No_Commune = 1, .No_Type = 6});

    const QString pictures = qEnvironmentVariable("CORBELUNE_PICTURES");
    for (const Demande& demande : requests) {
        const Pages pages = draw(demande);
        EXPECT_GT(pages.size(), 1) << demande.code << " takes one page: fill() lacks its rows";
        for (const Page& page : pages)
            EXPECT_THAT(faultsOf(page), testing::IsEmpty()) << demande.code;
        if (!pictures.isEmpty()) {
            Impression_Pdf(session, demande, compose("%1/%2-%3.pdf", pictures, demande.code, demande.No_Type),
                           [](int) { return true; });
        }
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

} // namespace
} // namespace reports
