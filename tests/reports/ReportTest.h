#pragma once

#include "reports/catalogue.h"
#include "support/SessionTest.h"
#include "support/french_words.h"

namespace reports {

using Pages = std::vector<Page>;

/// The first text of a page that reads so; an exception when there is none.
inline const Texte& textOf(const Page& page, const QString& text)
{
    const auto found = std::ranges::find(page.textes, text, &Texte::texte);
    if (found == page.textes.end())
        throw std::logic_error("Not on the page: " + text.toStdString());
    return *found;
}

inline int countOf(const Page& page, const QString& text)
{
    return int(std::ranges::count(page.textes, text, &Texte::texte));
}

inline double endOf(const Texte& text)
{
    return text.x + text.police.largeur(text.texte);
}

/// The lines under the column titles, with "|" for each rule crossed on the way to a text; "---" is a rule between
/// two groups.
inline QStringList linesOf(const Page& page)
{
    std::vector<double> rules;
    double bottom = 0;
    for (const QLineF& rule : page.traits) {
        if (rule.dx() == 0) {
            rules.push_back(rule.x1());
            bottom = rule.y2();
        }
    }
    std::map<double, QStringList> cells;
    for (const QLineF& rule : page.traits) {
        if (rule.dy() == 0 && rule.y1() > 32 && rule.y1() < bottom)
            cells[rule.y1()] = {"---"};
    }
    for (const Texte& text : page.textes) {
        if (text.y < 32 || text.y >= bottom)
            continue;
        QStringList& line = cells[text.y];
        const qsizetype column = std::ranges::lower_bound(rules, text.x) - rules.begin() - 1;
        line.resize(std::max(line.size(), column + 1));
        line[column] += text.texte;
    }
    QStringList lines;
    for (const auto& [y, line] : cells)
        lines += line.join(u'|');
    return lines;
}

/// Fails the test when a report's own words are not French: its title, the titles of its columns, its fixed cells and
/// what stands for an empty value. What it prints of the base or of its request is data.
inline void expectFrench(const std::vector<Page>& pages, const QString& report)
{
    QStringList texts;
    for (const Page& page : pages) {
        for (const Texte& text : page.textes)
            texts += text.texte;
    }
    texts.removeDuplicates();
    expectFrench(texts.join('\n'), "the report " + report);
}

/// A test that draws reports from a new base, which has no archive service and one author, Odile.
class ReportTest : public SessionTest {
protected:
    ReportTest() { openNewBase(false); }

    /// Draws a report, whose own words must be French.
    Pages draw(const Demande& request, Mode mode = Mode::Apercu)
    {
        // What the window of a report would have read from the base.
        const Bordereau_Registre& registre = request.bordereauRegistre;
        const Bordereau_Collection& collection = request.bordereauCollection;
        for (const QString& given : QStringList{registre.Commune, registre.Archives, registre.Cote, collection.Archives}
                 + registre.Types_Actes + collection.Communes + collection.Types_Actes)
            markAsData(given);
        Pages pages;
        Edition_Lancement(session, request, mode, [&](Page page) { pages.push_back(std::move(page)); });
        expectFrench(pages, request.code);
        return pages;
    }

    Page firstPage(const Demande& request) { return draw(request).at(0); }
    QStringList lines(const Demande& request) { return linesOf(firstPage(request)); }

    /// Billom, in the Puy-de-Dôme: archive service 1 and commune 1.
    void addBillom()
    {
        add(Commune{.NO_ARCHIVES = add(Archives{.DEPARTEMENT = "Puy-de-Dôme", .CODE = "63"}), .COMMUNE = "Billom"});
    }

    void times(int count, const std::function<void(int)>& work)
    {
        base().transaction([&] {
            for (int rank = 0; rank < count; ++rank)
                work(rank);
        });
    }
};

} // namespace reports
