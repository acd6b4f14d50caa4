// The title of a report: where it stands in the header, and the name it gives to its PDF file.

#include "reports/ReportTest.h"
#include "reports/printing.h"
#include "reports/ui/fEdition.h"
#include "support/Driver.h"

namespace reports {
namespace {

// Title lines are recognised by this size and style alone, so it has to match the font used by the
// header; otherwise titleLines() finds nothing. It also measures their width.
constexpr Police TitleFont{12, Style::Gras};

class Titles : public ReportTest {
protected:
    /// The first page of a report that has only a title and one column.
    Page headerOf(const QString& title, Format format)
    {
        Pages pages;
        // The callback writes to pages, which is declared first so that it outlives the edition.
        // The page has to be ended before it is read, and at(0) throws if none was handed over.
        Edition edition(Mode::Apercu, session.clock.now(), [&](Page page) { pages.push_back(std::move(page)); });
        edition.debut({.format = format, .Titre_Etat = title, .Titres_Colonnes = {"Nom"}, .X_Colonnes = {10, 100}});
        edition.Edition_Page(Genre::Fin);
        return pages.at(0);
    }
};

std::vector<Texte> titleLines(const Page& page)
{
    std::vector<Texte> lines;
    std::ranges::copy_if(page.textes, std::back_inserter(lines), [](const Texte& text) {
        return text.police.taille == TitleFont.taille && text.police.style == TitleFont.style;
    });
    return lines;
}

TEST_F(Titles, AreCentredAndWrappedOnlyWhenOneLineCannotHoldThem)
{
    const QString thiers = "Liste des registres de type \"Baptêmes-Mariages-Sépultures\" sur : Thiers (Puy-de-Dôme)";
    const QString billom = "Liste des actes de type \"Baptêmes-Mariages-Sépultures\" pour la collection : 3E 146-1 "
                           "(1644-1700) de Égliseneuve-près-Billom (Puy-de-Dôme)";
    const struct {
        QString title;
        Format format;
        size_t lines;
    } cases[]{
        {"Liste des auteurs", A4V, 1},
        {"Liste des registres de type \"Mariages\" sur : Thiers (Puy-de-Dôme)", A4V, 1},
        {thiers, A4V, 2},
        {thiers, A4H, 1},
        {billom, A4H, 2},
    };
    for (const auto& [title, format, count] : cases) {
        const Page page = headerOf(title, format);
        const std::vector<Texte> lines = titleLines(page);
        // Stops the test on a wrong count, because front() and back() below need at least one
        // line.
        ASSERT_EQ(lines.size(), count) << title;
        // Joining the two halves with one space must give the title back, so wrapping replaces a
        // single space and loses no word.
        EXPECT_EQ(lines.front().texte + (count == 2 ? " " + lines.back().texte : ""), title);
        EXPECT_EQ(page.titre, title);

        // The version on the left of the first line, the date and the time on the right of the two.
        for (const Texte& line : lines) {
            const double width = TitleFont.largeur(line.texte);
            // Tells whether the line, placed at x, keeps a gap of 1.5 from the smaller texts at
            // the same height. If such a text ends at 50, then 51.5 is clear and 51.4 is not; the
            // 1e-6 lets an exact gap pass despite rounding.
            const auto clear = [&](double x) {
                return std::ranges::none_of(page.textes, [&](const Texte& other) {
                    return other.y == line.y && other.police.taille < TitleFont.taille && endOf(other) + 1.5 > x + 1e-6
                        && other.x < x + width + 1.5 - 1e-6;
                });
            };
            EXPECT_TRUE(clear(line.x)) << line.texte;
            // Centred on the paper, unless that would bring it too near another text.
            const double centred = (format.Largeur_Page - 15 - width) / 2;
            // Where the centre is not clear, the exact place is left open and only the gap checked
            // above counts.
            if (clear(centred)) {
                EXPECT_DOUBLE_EQ(line.x, centred) << line.texte;
            }
        }
    }
}

TEST_F(Titles, NameThePdfFileThatIsProposed)
{
    // Characters such as quotes, slashes, colons and bars become "_", and runs of spaces shrink to
    // one. In the fifth case the leading dots go, the backslash, the bar and the control character
    // turn into "_", and the tab into a space. An empty title falls back on a fixed name.
    const struct {
        QString title;
        QString name;
    } cases[]{
        {"Liste des types d'actes", "Liste des types d'actes.pdf"},
        {"Liste des collections ", "Liste des collections.pdf"},
        {"Communes  terminées", "Communes terminées.pdf"},
        {"Vues de la collection \"3E 1/2\" (1700-1710) : Billom",
         "Vues de la collection _3E 1_2_ (1700-1710) _ Billom.pdf"},
        {"..\\Liste|des\tauteurs\x01", "_Liste_des auteurs_.pdf"},
        {"", "Corbelune.pdf"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(Nom_Fichier_Pdf(title), name) << title;

    // The limit counts bytes, not characters: é takes two in UTF-8, so this title needs 16 + 600 =
    // 616. The cut must fall between whole characters and keep the extension.
    const QString long_ = Nom_Fichier_Pdf("Liste des actes " + QString(300, u'é'));
    EXPECT_LE(long_.toUtf8().size(), 255);
    EXPECT_TRUE(long_.endsWith("éé.pdf"));

    // Saved before the window is used, so that its print button asks for a PDF file.
    Destination{.pdf = true}.write(settings);
    addBillom();
    fEdition window(session, {.code = "CommuneRegistres", .No_Commune = 1, .No_Type = 3}, nullptr);
    const Driver preview(window);
    // Registered before the click, which raises the request. It answers with no file, yet the
    // proposed name is still recorded.
    user.expectFile("PDF", std::nullopt);
    preview.click("bImprimer");
    EXPECT_EQ(user.lastFileRequest.name, "Liste des registres de type _Mariages_ sur _ Billom (Puy-de-Dôme).pdf");
}

} // namespace
} // namespace reports
