/*
 * Runs a two-panel dialog in which rows pass from one parent to another. In each panel a cascade
 * of selectors ends on the parent, and that choice loads the panel's list through m_moves.
 * Transfers change m_moves and the two list widgets together, so a row number means the same line
 * in both. Saving first has the pair of parents checked, then has m_moves write, and redraws both
 * lists from it.
 */
#include "tools/ui/fDeplacement.h"

#include "platform/text.h"
#include "schema/session.h"
#include "tools/ui/Cascade.h"
#include "ui_fDeplacement.h"

#include <QFontDatabase>

namespace {

constexpr int Left = 0;
constexpr int Right = 1;

/// The form has all four selectors; a move of registers or of collections uses the first ones.
constexpr std::array SelectorNames{"Archives", "Commune", "Collection", "Registre"};

template <class Control>
Control* inPanel(const QWidget* form, const QString& name, int panel)
{
    // The panel number ends the object name: "lbListe" in panel 1 is looked up as "lbListe_1".
    return form->findChild<Control*>(compose("%1_%2", name, panel));
}

} // namespace

fDeplacement::fDeplacement(Session& session, const tools::Famille_Deplacement& famille, QWidget* parent)
    : Dialog(session.user, parent)
    , m_kind(famille)
    , m_moves(session, famille)
    , ui(std::make_unique<Ui::fDeplacement>())
{
    setUpForm(*ui);
    setWindowTitle(m_kind.titre);
    ui->bAjout->setToolTip(m_kind.aideAjout);
    ui->bRetrait->setToolTip(m_kind.aideRetrait);
    for (const int panel : {Left, Right}) {
        setUpSelectors(session, panel);
        setUpList(panel);
    }

    // Refilling the last selector on the right leaves no parent chosen there yet, so that list is
    // loaded without one.
    on(m_panels[Right].selectors, &Cascade::lastFilled, [this] { Liste_Chargement(Right, std::nullopt); });
    onClick(ui->bAjout, [this] { Element_Deplacement(Left); });
    onClick(ui->bRetrait, [this] { Element_Deplacement(Right); });
    onClick(ui->bEnregistrer, [this] { Changement_Enregistrement(); });
    onClick(ui->bAnnuler, [this] { reject(); });

    // Started last, because a choice made during start-up reaches parentChosen, which reads the
    // last selector of both panels.
    for (const Side& side : m_panels)
        side.selectors->start();
}

fDeplacement::~fDeplacement() = default;

void fDeplacement::setUpSelectors(Session& session, int panel)
{
    std::vector<Cascade::Selector> selectors;
    for (std::size_t rank = 0; rank < SelectorNames.size(); ++rank) {
        auto* list = inPanel<KeyedComboBox>(this, compose("cb%1", SelectorNames[rank]), panel);
        // A family with two selectors takes Archives and Commune; Collection and Registre are then
        // hidden along with their labels.
        if (rank < m_kind.selecteurs.size()) {
            selectors.push_back({list, m_kind.selecteurs[rank]});
        } else {
            list->hide();
            inPanel<QLabel>(this, compose("l%1", SelectorNames[rank]), panel)->hide();
        }
    }

    Position preselected = session.position;
    // With the session's parent on both sides, parentChosen would find equal keys and warn as the
    // dialog opens.
    if (panel == Right)
        preselected[m_kind.niveauParent] = 0;
    m_panels[panel].selectors = new Cascade(session, std::move(selectors), preselected, this);
    on(m_panels[panel].selectors, &Cascade::lastChosen, [this, panel] { parentChosen(panel); });
}

void fDeplacement::setUpList(int panel)
{
    const auto named = [&]<class Control>(Control*& control, const QString& prefix) {
        control = inPanel<Control>(this, prefix, panel);
        // Renamed only after the lookup, since inPanel finds the control by the name it has in the
        // form.
        control->setObjectName(compose("%1%2_%3", prefix, m_kind.nom, panel));
    };
    Side& side = m_panels[panel];
    QLabel* caption = nullptr;
    named(caption, "lListe");
    named(side.list, "lbListe");
    named(side.count, "lnb");

    caption->setText(m_kind.titreListe);
    // Lines are laid out in columns with blanks and tabs.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    side.list->setFont(fixed);
    on(side.list, &QListWidget::itemDoubleClicked, [this, panel] { Element_Deplacement(panel); });
}

void fDeplacement::parentChosen(int panel)
{
    KeyedComboBox& selector = m_panels[panel].selectors->last();
    // A move needs two different parents. The latest choice is the one undone, and the panel's
    // list is not reloaded.
    if (selector.key() == m_panels[1 - panel].selectors->last().key()) {
        user().warn(m_kind.memeParent);
        selector.selectKey(std::nullopt);
        return;
    }
    Liste_Chargement(panel, selector.key());
}

void fDeplacement::showList(int panel)
{
    m_panels[panel].list->setEntries(m_moves.lignes(panel));
    m_panels[panel].count->setText(m_moves.compte(panel));
}

void fDeplacement::Liste_Chargement(int panel, std::optional<int> parent)
{
    m_moves.Liste_Chargement(panel, parent);
    showList(panel);
    // The other list keeps its selection, unless it has just lost its rows to this one.
    if (m_moves.compte(1 - panel).isEmpty())
        showList(1 - panel);
}

void fDeplacement::Element_Deplacement(int panel)
{
    KeyedList& source = *m_panels[panel].list;
    // With nothing selected, value(0) yields a null pointer instead of reading past the end.
    const QListWidgetItem* selected = source.selectedItems().value(0);
    if (!selected) {
        user().warn(m_kind.sansSelection);
        return;
    }

    // The row number has to be taken while the item still exists. The answer gives the line's
    // place in the other panel.
    const auto [place, line] = m_moves.Element_Deplacement(panel, source.row(selected));
    // Deleting a QListWidgetItem also takes it out of its widget, which keeps the rows in step
    // with m_moves.
    delete selected;
    // Qt may carry the selection on to a neighbouring line, which a second click would then move
    // unasked.
    source.clearSelection();
    KeyedList& destination = *m_panels[1 - panel].list;
    destination.insertEntry(place, line);
    destination.scrollToItem(destination.item(place));
    for (const int each : {Left, Right})
        m_panels[each].count->setText(m_moves.compte(each));
}

void fDeplacement::Changement_Enregistrement()
{
    const std::array parents{m_panels[Left].selectors->last().key(), m_panels[Right].selectors->last().key()};
    // Names the selector of the parent level for a refusal: three selectors give index 2, hence
    // "cbCollection".
    const QString selector = compose("cb%1", SelectorNames[m_kind.selecteurs.size() - 1]);
    // The write is not attempted when the parents are refused. After a refusal or a failed write
    // the lists stay as they are, with the pending moves.
    if (refused(m_moves.Parents_Controle(parents, selector)) || !m_moves.Changement_Enregistrement())
        return;
    showList(Left);
    showList(Right);
}
