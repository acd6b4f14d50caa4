// The blank grids on which view numbers are noted by hand while a register is browsed.

#include "reports/etats.h"

namespace reports {
namespace {

constexpr double Left = 10;
constexpr double Right = 195;
constexpr double LabelX = 12;
// From LabelX a label ends at 52. The dots of a shortened one may reach 54.6, still short of the
// first group at 55.
constexpr double LabelWidth = 40;
constexpr double CellWidth = 14;
constexpr double LowestBlock = 270;

constexpr Police BodyFont{12};
constexpr Police SmallFont{10};

/// A sheet made of blocks of one height: a label column, then groups of cells, with one line for each type of act.
class Sheet {
public:
    Sheet(Edition& edition, Maquette layout, int groups, QStringList actTypes)
        : out(edition.Sortie)
        , m_edition(edition)
        , m_groups(groups)
        , m_actTypes(std::move(actTypes))
    {
        // The blocks draw their own rules, so those of the layout are turned off.
        layout.Traits = false;
        out.police = BodyFont;
        edition.debut(std::move(layout));
    }

    /// Where a group starts; the first is 0.
    double groupX(int group) const { return GroupsLeft + group * (Right - GroupsLeft) / m_groups; }

    /// Makes room for one more block like the last. Returns whether it is the first of its page.
    bool nextBlock()
    {
        // Before the first block no height is known, and the page that the constructor began is
        // still empty.
        if (!m_lastHeight)
            return true;
        // The page is changed only when the block would pass the limit. With a last height of 30,
        // a block at 240 ends at 270 and stays, while one at 245 would end at 275 and goes to a
        // new page.
        return out.CurrentY + *m_lastHeight > LowestBlock && m_edition.Edition_Page(Genre::Saut);
    }

    void rule() { out.traitHorizontal(Left, Right, out.CurrentY); }

    /// The vertical rules between the groups, from `top` to the current line.
    void groupRules(double top)
    {
        out.traitVertical(Left, top, out.CurrentY);
        // The loop includes m_groups itself, whose position is the right edge of the sheet.
        for (int group = 0; group <= m_groups; ++group)
            out.traitVertical(groupX(group), top, out.CurrentY);
    }

    void label(const QString& text) { out.ecrit(LabelX, out.Edition_Texte_Ajuste(text, LabelWidth)); }

    struct Caption {
        QString text;
        double indent; ///< within its cell
    };

    /// Ends the block that began at `blockTop`: the captions of the cells, then the lines to fill in.
    void cells(double blockTop, const std::vector<Caption>& captions)
    {
        // The cell rules start here, whereas the height is measured from `blockTop`, which may lie
        // higher when the block has a line of its own above the captions.
        const double top = out.CurrentY;
        out.police = SmallFont;
        out.CurrentY += 0.5;
        forEachCell(captions, [&](double x, const Caption& caption) { out.ecrit(x + caption.indent, caption.text); });
        // Restored before the line is ended, so the caption line is as high as the others although
        // its text is smaller.
        out.police = BodyFont;
        out.finLigne();
        rule();

        for (const QString& type : m_actTypes) {
            // The prefix is shortened to fit the label column: "Table décennale des mariages"
            // becomes "- TD mariages", the blank being kept from the original text.
            const QString decennial = "Table décennale des";
            label("- " + (type.startsWith(decennial) ? "TD" + type.mid(decennial.size()) : type));
            out.finLigne();
            rule();
        }
        // The cells below draw only their left edges, so the outer edges of the block are drawn
        // here.
        for (const double x : {Left, Right})
            out.traitVertical(x, top, out.CurrentY);
        forEachCell(captions, [&](double x, const Caption&) { out.traitVertical(x, top, out.CurrentY); });
        // Read by nextBlock. It holds for the next block because the types of acts, and so the
        // number of lines, are fixed for the sheet.
        m_lastHeight = out.CurrentY - blockTop;
    }

    Surface& out;

private:
    // The groups share the 140 between here and Right. Four groups are 35 wide, so three cells
    // start at 55, 69 and 83 and the last keeps only 7 before the next group at 90. Five groups
    // are 28 wide, exactly two cells.
    static constexpr double GroupsLeft = 55;

    void forEachCell(const std::vector<Caption>& captions,
                     const std::function<void(double, const Caption&)>& draw) const
    {
        for (int group = 0; group < m_groups; ++group) {
            for (int cell = 0; const Caption& caption : captions)
                draw(groupX(group) + CellWidth * cell++, caption);
        }
    }

    Edition& m_edition;
    const int m_groups;
    const QStringList m_actTypes;
    std::optional<double> m_lastHeight;
};

// Draws the heading of a page at a fixed height and leaves the current line just below it, where
// the first block starts. With fewer collections than groups the spare columns are ruled but
// empty.
void collectionsHeader(Sheet& sheet, const std::vector<Collection>& collections)
{
    constexpr double Top = 25;
    Surface& out = sheet.out;
    const auto row = [&](const QString& caption, const std::function<void(int group, const Collection&)>& cell) {
        out.ecrit(35, caption);
        for (int group = 0; const Collection& collection : collections)
            cell(group++, collection);
        out.finLigne();
    };
    const auto fitted = [&](const QString& text) { return out.Edition_Texte_Ajuste(text, 23); };

    out.CurrentY = Top;
    sheet.rule();
    out.police = SmallFont;
    row("Collection", [&](int group, const Collection& collection) {
        out.ecritAuCentre(sheet.groupX(group), sheet.groupX(group + 1), fitted(toText(collection.COTE)));
    });
    row("Période", [&](int group, const Collection& collection) {
        out.ecrit(sheet.groupX(group) + 4, fitted(Annees(collection)));
    });
    row("Nb vues", [&](int group, const Collection& collection) {
        out.ecrit(sheet.groupX(group) + 11, toText(collection.NB_VUES));
    });
    // Labels are measured in the current font, so the body font must be back before the first
    // block.
    out.police = BodyFont;
    sheet.rule();
    sheet.groupRules(Top);
}

} // namespace

void Etat_Bordereau_Registre(Edition& edition, const Base& /*base*/, const Demande& demande)
{
    constexpr int YearsPerBlock = 4;
    const Bordereau_Registre& values = demande.bordereauRegistre;
    Sheet sheet(edition,
                {.Titre_Etat = "Bordereau de relevé des numéros de vues",
                 .Sous_Titre_Etat = compose("%1 (%2) (Cote=%3  %4-%5)", values.Commune, values.Archives, values.Cote,
                                            values.An_Debut, values.An_Fin)},
                YearsPerBlock, values.Types_Actes);
    Surface& out = edition.Sortie;
    // Years 1801 to 1810 give blocks starting at 1801, 1805 and 1809. The last names two years and
    // leaves two groups without one. Nothing is drawn when the first year is after the last.
    for (int year = values.An_Debut; year <= values.An_Fin; year += YearsPerBlock) {
        // This sheet has no heading to repeat, so the result is not needed. `top` is read
        // afterwards because the call may move to another page.
        sheet.nextBlock();
        const double top = out.CurrentY;
        sheet.rule();
        out.ecrit(15, "Années");
        for (int group = 0; group < YearsPerBlock && year + group <= values.An_Fin; ++group)
            out.ecrit(sheet.groupX(group) + 12, Nombre_Espace(year + group));
        out.finLigne();
        sheet.rule();
        sheet.groupRules(top);
        // Passing `top` counts the line of years in the height of the block.
        sheet.cells(top, {{"Debut", 2.5}, {"Fin", 5}, {"Nb", 1.5}});
        out.finLigne();
    }
}

void Etat_Bordereau_Collection(Edition& edition, const Base& base, const Demande& demande)
{
    constexpr std::size_t MostCollections = 5;
    const Bordereau_Collection& values = demande.bordereauCollection;
    std::vector<Collection> collections =
        Collections_De(base, values.No_Commune).where(column(&Collection::VALIDATION) == false).toVector();
    // The minimum only ever shortens the list; resizing straight to five would add blank
    // collections to a shorter one.
    collections.resize(std::min(collections.size(), MostCollections));

    Sheet sheet(edition,
                {.Titre_Etat = "Bordereau de relevé des numéros de vues des collections",
                 .Sous_Titre_Etat = "Communes des " + values.Archives},
                MostCollections, values.Types_Actes);
    for (const QString& commune : values.Communes) {
        // The heading is drawn on each new page, the first included.
        if (sheet.nextBlock())
            collectionsHeader(sheet, collections);
        // The label does not end its line, so the captions of the cells are written beside the
        // commune's name.
        sheet.label(commune);
        sheet.cells(edition.Sortie.CurrentY, {{"Debut", 2}, {"Fin", 5}});
    }
}

} // namespace reports
