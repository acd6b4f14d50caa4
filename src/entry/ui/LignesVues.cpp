/*
 * Builds a grid of identical entry lines under one row of titles and keeps their contents in step.
 * The number of shown lines, m_count, bounds nearly all reading and writing, so
 * Saisie_Lignes_Disposition has to run before the other calls have anything to work on. Within a
 * shown line the tick decides whether the values are visible. Leaving a view number sends it down
 * to the lines below, and changes to the titled fields go out as one signal.
 */
#include "entry/ui/LignesVues.h"

#include "entry/ui/Pave.h"
#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

/// The columns of the fields. A view number has three step buttons on each side; the columns left over are gaps.
enum Column { Type = 0, Tick = 2, FirstYear = 4, LastYear = 6, FirstView = 11, LastView = 19, Acts = 24 };
// With three steps a side, the first view at column 11 takes columns 8 to 14 and the last view at
// 19 takes 16 to 22. Another number here means moving the columns and the gaps, and resizing the
// table in addSteps.
constexpr int StepsPerSide = 3;
constexpr int Gaps[] = {1, 3, 5, 7, 15, 23};

// An empty field starts at 1 for any forward step, so +10 on it gives 1 and not 10. A result that
// does not parse as a number leaves the field alone. typeAndLeave is used because the carrying
// into the lines below hangs on the left signal.
void Vue_Deplacement(TextField* field, int step)
{
    const QString moved = field->text().isEmpty() && step > 0 ? "1" : views::Vue_Pas(field->text(), step);
    if (french::parseNumber(moved))
        field->typeAndLeave(moved);
}

} // namespace

LignesVues::LignesVues(const Session& session, Pave& pave, QWidget* parent)
    : Panel(session.user, parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins({});
    m_grid->setHorizontalSpacing(1);
    m_grid->setVerticalSpacing(4);
    m_grid->setColumnStretch(Type, 1);
    // Row 0 holds the titles and the lines follow from row 1, so this is the first empty row: it
    // takes the spare height and keeps the lines together at the top.
    m_grid->setRowStretch(entry::Nb_Lignes + 1, 1);
    for (const int gap : Gaps)
        m_grid->setColumnMinimumWidth(gap, gap > LastYear ? 14 : 5);

    // The titles come first because addControl looks them up to decide which controls to watch.
    addTitles();
    const Entries types = entry::Saisie_Types_Actes_Chargement(session.base());
    for (int line = 0; line < entry::Nb_Lignes; ++line)
        addLine(line, types, pave);
    // So that the lines stay in place whichever of their controls are shown.
    keepPlaceWhenHidden(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Connected once the lines are built, so that building them reports no change.
    connect(&m_marks, &ChangeMarks::changed, this, &LignesVues::changed);
}

void LignesVues::addTitles()
{
    const auto add = [this](Column column, const char* name, const char* text, int reach = 0) {
        auto* title = new QLabel(text, this);
        title->setObjectName(name);
        title->setAlignment(column == Type ? Qt::AlignLeft : Qt::AlignHCenter);
        // The title spans its field and the buttons on both sides: for the first view, 11 - 3 = 8
        // and 1 + 2 * 3 = 7 columns, which centres it over column 11.
        m_grid->addWidget(title, 0, column - reach, 1, 1 + 2 * reach);
        m_titles[column] = title;
    };
    add(Type, "lVueTypesActesTitre", "Types d'acte");
    add(FirstYear, "lVueAnDebutTitre", "Année initiale");
    add(LastYear, "lVueAnFinTitre", "Année finale");
    add(FirstView, "lVueNoVueDebut", "Première vue :", StepsPerSide);
    add(LastView, "lVueNoVueFin", "Dernière vue :", StepsPerSide);
    add(Acts, "lVueNbActes", "Nombre d'actes :");
}

template <class Control>
Control* LignesVues::addControl(int line, int column, const QString& name, const QString& toolTip)
{
    auto* control = new Control(this);
    // The keypad finds its target by this name, such as tVueNbActes_0, so it must be unique in the
    // window.
    control->setObjectName(compose("%1_%2", name, line));
    control->setToolTip(toolTip);
    m_grid->addWidget(control, line + 1, column, column == Type ? Qt::Alignment() : Qt::AlignHCenter);
    // The tick and the step buttons stand in columns without a title, so the lookup gives null and
    // they are not watched.
    if (QLabel* title = m_titles.value(column))
        m_marks.watch(control, title);
    return control;
}

void LignesVues::addLine(int line, const Entries& types, Pave& pave)
{
    // The handlers below keep this reference. It stays valid because m_lines is a fixed array that
    // lives as long as the panel.
    Line& l = m_lines[line];
    const auto addField = [&](Column column, const char* name, const char* toolTip) {
        auto* field = addControl<TextField>(line, column, name, toolTip);
        field->setDigits(5);
        l.values += field;
        return field;
    };
    l.cbVueTypeActe = addControl<KeyedComboBox>(line, Type, "cbVueTypeActe", {});
    l.cbVueTypeActe->setMinimumContentsLength(28);
    l.cbVueTypeActe->setEntries(types);
    l.ckSelect = addControl<QCheckBox>(line, Tick, "ckSelect", "Sélection de ce type d'acte");
    l.tVueAnDebut = addField(FirstYear, "tVueAnDebut", "Année de début des actes (obligatoire)");
    l.tVueAnFin = addField(LastYear, "tVueAnFin", "Année de fin des actes (optionnel)");
    l.tVueVueInitiale = addField(FirstView, "tVueVueInitiale", "Numéro de la vue initiale");
    l.tVueVueFinale = addField(LastView, "tVueVueFinale", "Numéro de la vue finale");
    l.tVueNbActes = addField(Acts, "tVueNbActes", "Nombre d'actes (optionnel)");
    // The order avoids a duplicate: addField has already put the last-view field into values, so
    // lastView holds only its six buttons when it is added there, and receives the field
    // afterwards.
    l.lastView = addSteps(line, l.tVueVueFinale, LastView, "bVueFin", "finale");
    l.values += addSteps(line, l.tVueVueInitiale, FirstView, "bVueDebut", "initiale") + l.lastView;
    l.lastView += l.tVueVueFinale;

    for (TextField* field : {l.tVueVueInitiale, l.tVueVueFinale, l.tVueNbActes})
        pave.serve(field);
    onClick(l.ckSelect, [this, &l] { Ligne_Affichage(l); });
    // Leaving the first view rewrites this line too, so its last view becomes the same number;
    // leaving the last view starts one line lower.
    on(l.tVueVueInitiale, &TextField::left, [this, line, &l] { Vues_Report(line, l.tVueVueInitiale->text()); });
    on(l.tVueVueFinale, &TextField::left, [this, line, &l] { Vues_Report(line + 1, l.tVueVueFinale->text()); });
}

QWidgetList LignesVues::addSteps(int line, TextField* field, int column, const char* name, const char* which)
{
    constexpr std::pair<int, const char*> lengths[StepsPerSide] = {{1, " un"}, {5, " cinq"}, {10, " dix"}};
    QWidgetList buttons;
    for (const int direction : {-1, +1}) {
        // Places count outwards from the field: around column 11, -1, -5 and -10 stand at 10, 9
        // and 8, and +1, +5 and +10 at 12, 13 and 14. The returned list is therefore not in
        // reading order, which is why steps() goes by the grid.
        for (int place = 1; const auto& [length, word] : lengths) {
            const int step = direction * length;
            const QString toolTip = compose("%1 de%2 du numéro de la vue %3", step > 0 ? "Progression" : "Diminution",
                                            step == -5 && column == FirstView ? "cinq" : word, which);
            auto* button =
                addControl<QToolButton>(line, column + direction * place++,
                                        compose("%1%2%3", name, step > 0 ? "Avance" : "Recule", length), toolTip);
            button->setText(compose("%1%2", step > 0 ? "+" : "-", length));
            // A QToolButton takes the focus by Tab only unless told otherwise. This way a click
            // takes it too, and a field being typed in is left before the step is applied.
            button->setFocusPolicy(Qt::StrongFocus);
            onClick(button, [field, step] { Vue_Deplacement(field, step); });
            buttons += button;
        }
    }
    return buttons;
}

// Also ticks again any shown line that the user had unticked. Since that brings back the last-view
// controls, a caller that wants them hidden must call Saisie_Vue_Finale_Affichage afterwards.
void LignesVues::Saisie_Lignes_Disposition(int nombre, bool Effacement_Lignes)
{
    const int formerCount = std::exchange(m_count, nombre);
    for (int line = 0; line < entry::Nb_Lignes; ++line) {
        const Line& l = m_lines[line];
        const bool shown = line < nombre;
        l.cbVueTypeActe->setVisible(shown);
        l.ckSelect->setVisible(shown);
        l.ckSelect->setChecked(shown);
        // Called directly because setChecked does not emit the clicked signal.
        Ligne_Affichage(l);
        if (!shown || (line < formerCount && !Effacement_Lignes))
            continue;
        // Going from the top down lets a copy pass through several new lines: from two lines to
        // four, the third copies the second and the fourth copies the third just filled. The first
        // line has none above it and starts empty.
        for (const auto field : {&Line::tVueAnDebut, &Line::tVueAnFin, &Line::tVueVueInitiale, &Line::tVueVueFinale})
            (l.*field)->setText(Effacement_Lignes || line == 0 ? QString() : (m_lines[line - 1].*field)->text());
        l.tVueNbActes->setText({});
    }
    Saisie_Vues_Libelles();
    emit laidOut();
}

void LignesVues::Ligne_Affichage(const Line& line)
{
    for (QWidget* control : line.values)
        control->setVisible(line.ckSelect->isChecked());
}

// The title follows the argument alone, but the controls also need their line to be ticked, or an
// unticked line would show part of its values.
void LignesVues::Saisie_Vue_Finale_Affichage(bool visible)
{
    m_titles[LastView]->setVisible(visible);
    for (const Line& line : shown()) {
        for (QWidget* control : line.lastView)
            control->setVisible(visible && line.ckSelect->isChecked());
    }
}

void LignesVues::Saisie_Annees_Recopie(const views::Bornes& annees)
{
    for (const Line& line : shown()) {
        line.tVueAnDebut->setText(annees.debut);
        line.tVueAnFin->setText(annees.fin);
    }
}

void LignesVues::Saisie_Types_Actes_Lecture(const QStringList& noms)
{
    for (int line = 0; line < m_count; ++line) {
        KeyedComboBox* types = m_lines[line].cbVueTypeActe;
        // value() gives an empty name when fewer names than lines are remembered. Such a line
        // keeps its selection without a warning, as does a line with an unknown name, after one.
        const QString name = noms.value(line);
        if (const int place = types->findText(name); place >= 0)
            types->setCurrentIndex(place);
        else if (!name.isEmpty())
            user().warn(compose("Le type d'acte : \"%1\" est inconnu.", name));
    }
}

void LignesVues::Premiere_Vue(const QString& numero)
{
    m_lines.front().tVueVueInitiale->typeAndLeave(numero);
}

// With three lines, leaving 12 as the first view of the top line puts 12 in both views of all
// three; leaving 15 as its last view then puts 15 in both views of the other two. From the bottom
// line's last view, `from` equals m_count and nothing is written.
void LignesVues::Vues_Report(int from, const QString& numero)
{
    for (int line = from; line < m_count; ++line) {
        m_lines[line].tVueVueInitiale->setText(numero);
        m_lines[line].tVueVueFinale->setText(numero);
    }
}

// Unticked lines are returned too, with their flag, so the result has one element for each shown
// line.
std::vector<entry::Ligne> LignesVues::saisie() const
{
    std::vector<entry::Ligne> lines;
    for (const Line& line : shown()) {
        // A single view is one view, whatever its hidden field still holds.
        const bool ticked = line.ckSelect->isChecked();
        // isHidden() tells whether the field itself was hidden, whereas isVisible() would also be
        // false while the dialog is not on screen. With 7 as first view and 9 left in the hidden
        // field, the entry reads 7 to 7. An unticked line hides all its values, so there hiding
        // does not mean a single view.
        const TextField* last = ticked && line.tVueVueFinale->isHidden() ? line.tVueVueInitiale : line.tVueVueFinale;
        lines.push_back({ticked,
                         {.typeActe = line.cbVueTypeActe->key(),
                          .anDebut = line.tVueAnDebut->text(),
                          .anFin = line.tVueAnFin->text(),
                          .vueInitiale = line.tVueVueInitiale->text(),
                          .vueFinale = last->text(),
                          .nbActes = line.tVueNbActes->text()}});
    }
    return lines;
}

// One name for each shown line, ticked or not: the dialog uses the length of this list to restore
// the number of lines.
QStringList LignesVues::typesActes() const
{
    QStringList names;
    for (const Line& line : shown())
        names += line.cbVueTypeActe->currentText();
    return names;
}

void LignesVues::followInTabOrder(QWidget* previous)
{
    // Hidden lines are chained as well, so the order already holds when they come into view.
    for (const Line& l : m_lines) {
        for (QWidget* field : QWidgetList{l.cbVueTypeActe, l.ckSelect, l.tVueAnDebut, l.tVueAnFin, l.tVueVueInitiale,
                                          l.tVueVueFinale, l.tVueNbActes})
            setTabOrder(std::exchange(previous, field), field);
    }
}

QList<QWidget*> LignesVues::steps() const
{
    return readingOrder(*m_grid, QToolButton::staticMetaObject);
}

void LignesVues::focusFirstYear()
{
    m_lines.front().tVueAnDebut->setFocus(Qt::TabFocusReason);
}

void LignesVues::focusFirstView()
{
    m_lines.front().tVueVueInitiale->setFocus(Qt::TabFocusReason);
}
