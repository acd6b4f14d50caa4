#include "platform/ui/Window.h"
#include "support/MainWindowTest.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>

#include <ranges>

namespace {

class Look : public ExampleWindowTest {
protected:
    /// Turns on every aid of the Vues tab, and shows its options for the next range.
    void showEveryAid()
    {
        main.inDialog("mOutilsOptions", [](Driver& options) {
            for (int page = 0; page < 3; ++page) {
                options.get<QTabWidget>("tsOptions").setCurrentIndex(page);
                options.picture(compose("fOptions_%1", page));
            }
            for (const char* box : {"ckCalendrier", "ckBoutonAn", "ckBoutonVue", "ckBoutonCopieVue", "ckCalculette"})
                options.click(box);
            options.click("bOk");
        });
        showTab(Niveau::Vue);
        main.click("ckVueMemoriseAnnee");
        main.click("ckVueEnchaineVue");
    }
};

TEST_F(Look, EveryTabFitsASmallScreenWithAllItsButtons)
{
    window.resize(1180, 690);
    showEveryAid();
    for (int tab = 1; tab <= Nb_Onglets; ++tab) {
        showTab(Niveau(tab));
        main.picture(compose("fCorbelune_%1", tab));
    }
    EXPECT_LE(window.minimumSizeHint().width(), 1366);
    EXPECT_LE(window.minimumSizeHint().height(), 700);
}

/// How a control is known in a failure.
QString nameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
}

/// Whether the control is a part of another, such as the field of a drop-down list or the header of a grid, which Tab
/// reaches as a whole.
bool isPart(const QWidget* control, const QWidget* window)
{
    if (qobject_cast<const QScrollBar*>(control))
        return true; // the keys of its area move it
    for (const QWidget* above = control->parentWidget(); above && above != window; above = above->parentWidget()) {
        if (qobject_cast<const QComboBox*>(above) || qobject_cast<const QAbstractSpinBox*>(above)
            || qobject_cast<const QAbstractItemView*>(above) || qobject_cast<const QTabBar*>(above))
            return true;
    }
    return false;
}

/// Whether the user works the control: a button or a box, a field that can be typed in, a list, a grid or a strip of
/// tabs.
bool takesInput(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return !field->isReadOnly();
    if (const auto* field = qobject_cast<const QPlainTextEdit*>(control))
        return !field->isReadOnly();
    if (const auto* field = qobject_cast<const QTextEdit*>(control))
        return !field->isReadOnly();
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QAbstractSlider*>(control)
        || qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QTabBar*>(control);
}

/// The controls of the window that the keyboard must reach: those that take input, whether or not they accept Tab,
/// and the others that accept it.
QList<QWidget*> focusable(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window && control->isVisible() && control->isEnabled()
            && (takesInput(control) || control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()
            && !isPart(control, &window))
            controls += control;
    }
    return controls;
}

/// Of option buttons that exclude each other, Tab stops on one only: the others are reached by the arrow keys.
bool sharesAStop(const QWidget* control, const QList<QWidget*>& reached)
{
    const auto* option = qobject_cast<const QRadioButton*>(control);
    return option && option->autoExclusive() && std::ranges::any_of(reached, [&](const QWidget* other) {
               return qobject_cast<const QRadioButton*>(other) && other->parentWidget() == option->parentWidget();
           });
}

QStringList namesOf(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names += nameOf(control);
    return names;
}

/// The pixels by which two places may overlap and still read as one after the other, or start level.
constexpr int Slack = 3;

/// Where a control, a frame or a layout stands in its window.
QRect placeOf(const QWidget& widget, const QRect& place, const QWidget& window)
{
    return {widget.mapTo(&window, place.topLeft()), place.size()};
}

/// A part of a window that is read as a whole: a control, a frame, or a layout that sets controls in a row, a column
/// or a grid.
struct Block {
    const QObject* part;
    QRect place; ///< in the window
};

/// Finds the layouts within `layout` that hold `widget`, from the outermost, into `inner`.
bool holds(const QLayout& layout, const QWidget& widget, QList<const QLayout*>& inner)
{
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem& item = *layout.itemAt(index);
        if (item.widget() == &widget)
            return true;
        if (const QLayout* below = item.layout(); below && holds(*below, widget, inner)) {
            inner.prepend(below);
            return true;
        }
    }
    return false;
}

/// The blocks that hold a control, from the window down to the control itself.
QList<Block> blocksOf(const QWidget& control, const QWidget& window)
{
    QList<Block> blocks;
    for (const QWidget* widget = &control; widget != &window; widget = widget->parentWidget()) {
        blocks.prepend({widget, placeOf(*widget, widget->rect(), window)});
        const QWidget& above = *widget->parentWidget();
        QList<const QLayout*> layouts;
        if (above.layout() && holds(*above.layout(), *widget, layouts)) {
            for (const QLayout* layout : layouts | std::views::reverse)
                blocks.prepend({layout, placeOf(above, layout->geometry(), window)});
        }
    }
    return blocks;
}

using Held = QList<std::pair<QWidget*, QList<Block>>>; ///< controls, each with the blocks that hold it

/// The controls in the order of reading, row by row from the top, each row from the left, a block at a time: the
/// controls of a frame, or of a column of buttons, are read together as one item of the rows around them. A row
/// takes in the items whose middle is level with the tallest of those that start highest, so that a tall list comes
/// before the fields beside it, and a group of fields before the column of buttons beside it, whose top the title of
/// the group leaves a little higher than its first field.
QList<QWidget*> readingOrder(const Held& controls, qsizetype depth = 0)
{
    QList<Block> items;
    std::map<const QObject*, Held> held;
    for (const auto& control : controls) {
        const Block& block = control.second[depth];
        if (!held.contains(block.part))
            items += block;
        held[block.part] += control;
    }
    std::ranges::stable_sort(items, {}, [](const Block& item) { return item.place.top(); });
    QList<QWidget*> order;
    while (!items.isEmpty()) {
        int bottom = items.front().place.bottom();
        for (const Block& item : items) {
            if (item.place.top() <= items.front().place.top() + Slack)
                bottom = std::max(bottom, item.place.bottom());
        }
        QList<Block> row;
        items.removeIf([&](const Block& item) {
            const bool level = item.place.center().y() <= bottom;
            if (level)
                row += item;
            return level;
        });
        std::ranges::stable_sort(row, {}, [](const Block& item) { return item.place.left(); });
        for (const Block& item : row) {
            Held inner;
            for (const auto& [control, blocks] : held[item.part]) {
                if (blocks.size() == depth + 1)
                    order += control; // a box that takes the focus, before what it holds
                else
                    inner += {control, blocks};
            }
            if (!inner.isEmpty())
                order += readingOrder(inner, depth + 1);
        }
    }
    return order;
}

/// Whether `next` may follow `control` when the window is read top to bottom, left to right: below it, or on its
/// right, or at the top of a column further right.
bool readsAfter(const QRect& control, const QRect& next)
{
    if (next.top() >= control.bottom() - Slack)
        return true;
    return next.left() >= control.right() - Slack;
}

/// Walks the window with Tab from the control that has the focus, all the way round, and checks that the walk meets
/// every control that takes the focus, in the order of reading. Where Enter moves as Tab does, the fields lead to the
/// button that saves them, and the aids that typing skips follow, from one of `aids`, in a second reading.
void expectTabOrder(const Driver& driver, const QString& which, const QStringList& aids = {})
{
    SCOPED_TRACE(which.toStdString());
    QWidget& window = driver.window();
    if (!window.focusWidget())
        driver.press(Qt::Key_Tab);
    QList<QWidget*> reached;
    for (QWidget* control = window.focusWidget(); control && !reached.contains(control);
         control = window.focusWidget()) {
        reached += control;
        driver.press(Qt::Key_Tab);
    }
    ASSERT_FALSE(reached.isEmpty()) << "nothing takes the focus";
    EXPECT_EQ(window.focusWidget(), reached.front()) << "Tab is caught after " << nameOf(reached.back());

    QStringList missed;
    QStringList refused; // by their focus policy
    for (const QWidget* control : focusable(window)) {
        if (!reached.contains(control) && !sharesAStop(control, reached))
            (control->focusPolicy() & Qt::TabFocus ? missed : refused) += nameOf(control);
    }
    EXPECT_TRUE(missed.isEmpty()) << "Tab never reaches " << missed.join(", ");
    EXPECT_TRUE(refused.isEmpty()) << "Tab never reaches " << refused.join(", ") << ", whose focus policy refuses it";

    // The walk is a ring: it is read from the first control in the order of reading.
    const auto place = [&](const QWidget* control) { return placeOf(*control, control->rect(), window); };
    Held held;
    std::map<const QWidget*, QSet<const QObject*>> holders; // of each control, the blocks that hold it
    for (QWidget* control : reached) {
        held += {control, blocksOf(*control, window)};
        for (const Block& block : held.back().second)
            holders[control] += block.part;
    }
    const QList<QWidget*> reading = readingOrder(held);
    std::ranges::rotate(reached, std::ranges::find(reached, reading.front()));
    // Each control may follow the one before it, and none comes after one that it must precede. Nor does Tab come
    // back into a frame or a layout that it has left: a field that Tab left for the buttons beside its group would
    // read after them, but the reading takes the group whole before the column.
    const auto precedes = [&](const QWidget* control, const QWidget* other) {
        return readsAfter(place(control), place(other)) && !readsAfter(place(other), place(control));
    };
    qsizetype begin = 0; // of the current reading
    QSet<const QObject*> left; // the blocks that the current reading has left
    for (qsizetype index = 1; index < reached.size(); ++index) {
        if (aids.contains(reached[index]->objectName())) {
            begin = index;
            left.clear();
            continue;
        }
        left += holders[reached[index - 1]] - holders[reached[index]];
        const bool back = holders[reached[index]].intersects(left);
        const QWidget* wrong =
            !back && readsAfter(place(reached[index - 1]), place(reached[index])) ? nullptr : reached[index - 1];
        for (qsizetype earlier = begin; !wrong && earlier < index - 1; ++earlier) {
            if (precedes(reached[index], reached[earlier]))
                wrong = reached[earlier];
        }
        if (wrong) {
            ADD_FAILURE() << which << ": " << nameOf(reached[index]) << " comes after " << nameOf(wrong)
                          << (back ? ", back in a frame or column that Tab had left" : "") << ".\nTab walks "
                          << namesOf(reached).join(", ")
                          << ".\nRead row by row from the top, each row from the left, a frame or a column at a time: "
                          << namesOf(reading).join(", ");
            return;
        }
    }
}

/// A dialog as a contributor draws one: a group of three fields, and beside it a column of two buttons, which the
/// title of the group puts a little higher than the first field. Tab walks the controls in `order`, and some of them
/// may be given another focus policy.
void expectTabOrderOfAGroupAndAColumn(const QStringList& order, const std::map<QString, Qt::FocusPolicy>& policies = {})
{
    QDialog dialog;
    auto* group = new QGroupBox("Personne");
    auto* fields = new QFormLayout(group);
    for (const char* name : {"tNom", "tPrenom", "tVille"}) {
        auto* field = new QLineEdit;
        field->setObjectName(name);
        fields->addRow(name, field);
    }
    auto* buttons = new QVBoxLayout;
    for (const char* name : {"bEnregistrer", "bFermer"}) {
        auto* button = new QPushButton(name);
        button->setObjectName(name);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addLayout(buttons);
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(dialog.findChild<QWidget*>(order[index - 1]), dialog.findChild<QWidget*>(order[index]));
    for (const auto& [name, policy] : policies)
        dialog.findChild<QWidget*>(name)->setFocusPolicy(policy);
    const Driver driver(dialog);
    driver.get(order.front()).setFocus();
    expectTabOrder(driver, "a group of fields and a column of buttons");
}

TEST(TabOrder, ReadsAColumnOfButtonsBesideAGroupOfFieldsAfterThem)
{
    expectTabOrderOfAGroupAndAColumn({"tNom", "tPrenom", "tVille", "bEnregistrer", "bFermer"});
    // A failure names the window, the control out of its place and the order of reading.
    struct Case {
        QStringList order;
        const char* fault;
    };
    for (const auto& [order, fault] : {
             Case{{"tPrenom", "tNom", "tVille", "bEnregistrer", "bFermer"}, "tPrenom comes after bFermer"},
             Case{{"tNom", "tPrenom", "tVille", "bFermer", "bEnregistrer"}, "bEnregistrer comes after bFermer"},
             // Each field reads after the button beside it, but the group is read whole before the column.
             Case{{"tNom", "bEnregistrer", "tPrenom", "bFermer", "tVille"},
                  "tPrenom comes after bEnregistrer, back in a frame or column that Tab had left"},
         }) {
        SCOPED_TRACE(order.join(", ").toStdString());
        EXPECT_NONFATAL_FAILURE(expectTabOrderOfAGroupAndAColumn(order),
                                std::string("a group of fields and a column of buttons: ") + fault);
        EXPECT_NONFATAL_FAILURE(expectTabOrderOfAGroupAndAColumn(order),
                                "at a time: tNom, tPrenom, tVille, bEnregistrer, bFermer");
    }
}

TEST(TabOrder, ReachesEveryButtonAndEveryField)
{
    // What the mouse alone reaches is out of reach of whoever works with the keyboard.
    const QStringList order{"tNom", "tPrenom", "tVille", "bEnregistrer", "bFermer"};
    for (const auto& [name, policy] : {std::pair("bFermer", Qt::NoFocus), std::pair("tPrenom", Qt::ClickFocus)}) {
        EXPECT_NONFATAL_FAILURE(expectTabOrderOfAGroupAndAColumn(order, {{name, policy}}),
                                std::string("Tab never reaches ") + name + ", whose focus policy refuses it");
    }
}

using Captions = std::vector<std::pair<QString, QString>>; ///< the name of a control or an entry, and its caption

/// The captions that give a key with Alt in the window as it stands: those of its buttons, of the labels of its
/// fields, of its tabs and of its menus.
Captions captionsOf(const QWidget& window)
{
    Captions captions;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            captions.emplace_back(nameOf(button), button->text());
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            captions.emplace_back(nameOf(label), label->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(control); box && box->isCheckable())
            captions.emplace_back(nameOf(box), box->title());
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions.emplace_back(compose("%1 %2", nameOf(tabs), tab), tabs->tabText(tab));
        }
        if (qobject_cast<const QMenuBar*>(control)) {
            for (const QAction* entry : control->actions())
                captions.emplace_back(entry->menu()->objectName(), entry->text());
        }
    }
    return captions;
}

/// Fails for each letter that two of the captions mark with "&": Alt and that letter would only move between them.
void expectOwnLetters(const Captions& captions, const QString& where)
{
    std::map<QString, QStringList> owners;
    for (const auto& [name, caption] : captions) {
        if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
            owners[key.toString()] += name;
    }
    for (const auto& [key, names] : owners) {
        if (names.size() > 1)
            ADD_FAILURE() << where << ": " << key << " marks " << names.join(", ");
    }
}

/// Names of the base that hold an "&", as the windows of EveryWindow show them: it is only text wherever it is shown.
const QStringList namesWithAnAmpersand{"Saint-Jean & Co", "AD Allier & Cher", "Saint-Pierre & Saint-Paul",
                                       "Vanisse & Fils"};

/// The text less the names of the base that it holds.
QString withoutNames(QString text)
{
    for (const QString& name : namesWithAnAmpersand)
        text.remove(name);
    return text;
}

bool isPlain(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

/// Fails for each letter that two controls of the window share, and for each label that marks a letter but has no
/// field to lead to, whether its caption comes from its form or from the code. A label without a buddy shows its "&"
/// as it stands, which in a name from the base is only text.
void expectLetters(const QWidget& window, const QString& where)
{
    expectOwnLetters(captionsOf(window), where);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->window() != &window || !label->isVisible() || label->buddy() || !isPlain(*label))
            continue;
        if (const QKeySequence key = QKeySequence::mnemonic(withoutNames(label->text())); !key.isEmpty()) {
            ADD_FAILURE() << where << ": " << nameOf(label) << " marks " << key.toString()
                          << " with \"&\" but has no buddy: the key leads nowhere, and the \"&\" shows";
        }
    }
}

TEST(Letters, ALabelThatMarksALetterLeadsToAField)
{
    QDialog dialog;
    auto* layout = new QFormLayout(&dialog);
    // Captions as a form or the code gives them, and a name from the base, with no buddy.
    const auto row = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(caption);
        label->setObjectName(name);
        auto* field = new QLineEdit;
        layout->addRow(label, field);
        return std::pair(label, field);
    };
    const auto [nom, field] = row("lNom", QCoreApplication::translate("fPersonne", "&Nom :"));
    auto* commune = new QLabel;
    commune->setObjectName("lCommune");
    commune->setText("Saint-Jean & Co");
    layout->addRow(commune);
    const Driver driver(dialog);
    EXPECT_NONFATAL_FAILURE(expectLetters(dialog, "a dialog"), "a dialog: lNom marks Alt+N");
    nom->setBuddy(field);
    expectLetters(dialog, "a dialog");

    const auto [liste, its] = row("lListe", compose("&%1", "Types d'acte :"));
    liste->show();
    EXPECT_NONFATAL_FAILURE(expectLetters(dialog, "a dialog"), "a dialog: lListe marks Alt+T");
    liste->setBuddy(its);
    const auto [numero, itsNumber] = row("lNumero", "&Numéro :");
    numero->setBuddy(itsNumber);
    numero->show();
    EXPECT_NONFATAL_FAILURE(expectLetters(dialog, "a dialog"), "a dialog: Alt+N marks lNom, lNumero");
}

/// A text that a control shows, and whether the control reads an "&" in it as the mark of a letter.
struct Shown {
    QString control;
    QString text;
    bool marksLetters;
};

/// What the window shows as text: its title, and the captions, texts and choices of its controls.
QList<Shown> textsOf(const QWidget& window)
{
    QList<Shown> texts{{nameOf(&window), window.windowTitle(), false}};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible())
            continue;
        const QString name = nameOf(control);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts += {name, button->text(), true};
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts += {name, label->text(), label->buddy() && isPlain(*label)};
        if (const auto* group = qobject_cast<const QGroupBox*>(control))
            texts += {name, group->title(), true};
        if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts += {compose("%1 %2", name, tab), tabs->tabText(tab), true};
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(control))
            texts += {name, field->text(), false};
        if (const auto* field = qobject_cast<const QPlainTextEdit*>(control))
            texts += {name, field->toPlainText(), false};
        if (const auto* box = qobject_cast<const QComboBox*>(control)) {
            for (int entry = 0; entry < box->count(); ++entry)
                texts += {name, box->itemText(entry), false};
        }
    }
    return texts;
}

/// The places of the "&" that mark a letter in a caption, where "&&" shows one "&".
QList<qsizetype> marksIn(const QString& caption)
{
    QList<qsizetype> marks;
    for (qsizetype place = caption.indexOf(u'&'); place >= 0 && place + 1 < caption.size();
         place = caption.indexOf(u'&', place + 2)) {
        if (caption[place + 1] != u'&')
            marks += place;
    }
    return marks;
}

/// Fails for each name of the base that the window does not show as it stands: where an "&" marks a letter, the
/// name's own must be doubled, as literalCaption() does, and elsewhere it must not.
void expectNamesAsTheyStand(const QWidget& window, const QString& where)
{
    for (const auto& [control, text, marksLetters] : textsOf(window)) {
        const QList<qsizetype> marks = marksLetters ? marksIn(text) : QList<qsizetype>();
        for (const QString& name : namesWithAnAmpersand) {
            if (!marksLetters && text.contains(literalCaption(name))) {
                ADD_FAILURE() << where << ": " << control << " shows \"" << literalCaption(name)
                              << "\": a name of the base with its \"&\" doubled, where it marks no letter";
            }
            for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
                if (std::ranges::any_of(marks, [&](qsizetype mark) { return mark >= at && mark < at + name.size(); }))
                    ADD_FAILURE() << where << ": " << control << " takes the \"&\" of \"" << name
                                  << "\", a name of the base, for the mark of a letter: it hides it, and underlines "
                                     "what follows";
            }
        }
    }
}

TEST(Letters, ANameOfTheBaseShowsItsAmpersandAsItStands)
{
    // Each kind of control that reads an "&" as the mark of a letter, and a label that does not.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    const auto place = [&]<class Control>(Control* control, const char* name) {
        control->setObjectName(name);
        layout->addWidget(control);
        return control;
    };
    auto* label = place(new QLabel, "lCommune");
    label->setBuddy(place(new QLineEdit, "tCommune"));
    auto* group = place(new QGroupBox, "frCommune");
    auto* button = place(new QPushButton, "bCommune");
    auto* box = place(new QCheckBox, "ckCommune");
    auto* tabs = place(new QTabBar, "tsCommune");
    tabs->addTab({});
    auto* plain = place(new QLabel, "lNom");
    prepareForm(&dialog);
    const Driver driver(dialog);
    const std::vector<std::pair<std::string, std::function<void(const QString&)>>> captions{
        {"lCommune", [&](const QString& text) { label->setText(text); }},
        {"frCommune", [&](const QString& text) { group->setTitle(text); }},
        {"bCommune", [&](const QString& text) { button->setText(text); }},
        {"ckCommune", [&](const QString& text) { box->setText(text); }},
        {"tsCommune 0", [&](const QString& text) { tabs->setTabText(0, text); }},
    };
    const QString name = "Saint-Jean & Co";
    for (const auto& [control, show] : captions) {
        show("Commune " + name);
        EXPECT_NONFATAL_FAILURE(expectNamesAsTheyStand(dialog, "a dialog"),
                                "a dialog: " + control + " takes the \"&\" of \"Saint-Jean & Co\"");
        show("Commune " + literalCaption(name));
        expectNamesAsTheyStand(dialog, "a dialog");
    }
    plain->setText(literalCaption(name));
    EXPECT_NONFATAL_FAILURE(expectNamesAsTheyStand(dialog, "a dialog"), "a dialog: lNom shows \"Saint-Jean && Co\"");
}

/// What is looked at in every window that a menu entry opens.
class EveryWindow : public Look {
protected:
    EveryWindow()
    {
        // Enough for every move and export, and every aid of the Vues tab. The names of the branch that is shown hold
        // an "&", which is only text.
        base().Table_Communes.withKey(1).update({assign(&Commune::COMMUNE, namesWithAnAmpersand[0])});
        base().Table_Archives.withKey(4).update({assign(&Archives::NOM_COURT, namesWithAnAmpersand[1])});
        base().Table_Collections.withKey(1).update({assign(&Collection::SUBDIVISION, namesWithAnAmpersand[2])});
        base()
            .Table_Auteurs.where(column(&Auteur::NOM_AUTEUR) == "Vanisse")
            .update({assign(&Auteur::NOM_AUTEUR, namesWithAnAmpersand[3])});
        add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 4, .AN_DEBUT = 1690, .AN_FIN = 1690, .NO_AUTEUR = 2});
        add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom", .CODE_INSEE = "63040"});
        add(Collection{.NO_COMMUNE = 2, .COTE = "B", .VALIDATION = true, .NO_AUTEUR = 2, .NO_ADMIN = 0});
        goTo(Niveau::Vue, 1);
        showEveryAid();
    }

    /// Shows each tab of the main window in turn, from the tab strip; `look` gets its number and its name.
    void forEachTab(const std::function<void(int tab, const QString& name)>& look)
    {
        for (int tab = 1; tab <= Nb_Onglets; ++tab) {
            showTab(Niveau(tab));
            main.get<QWidget>("tsOnglet").setFocus();
            look(tab, compose("fCorbelune_%1", tab));
        }
    }

    /// Opens in turn the window of each entry of the menus and the popup menus, save those that open none of their
    /// own, then the calendar, whose closing empties its year; `look` gets the window and what opened it.
    void forEachWindow(const std::function<void(Driver& dialog, const QString& control)>& look)
    {
        QList<QAction*> entries = commandsOf(*window.menuBar());
        for (const QMenu* popup : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            entries += commandsOf(*popup);
        QStringList controls;
        for (const QAction* entry : entries) {
            if (!opensNoWindow(*entry))
                controls += entry->objectName();
        }
        controls += "bVueAnRevolution_0";
        user.answerEveryInput("Pour quel département", "01");
        showTab(Niveau::Vue);
        for (const QString& control : controls) {
            SCOPED_TRACE(control.toStdString());
            main.inDialog(control, [&](Driver& dialog) { look(dialog, control); });
        }
    }

    /// Shows each page of a window that has pages; `look` gets the names of the entry, the window and the page.
    static void forEachPage(const Driver& dialog, const QString& control,
                            const std::function<void(const QString&)>& look)
    {
        auto* pages = dialog.window().findChild<QTabWidget*>();
        for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
            if (pages)
                pages->setCurrentIndex(page);
            look(compose("%1 (%2) %3", control, nameOf(&dialog.window()), page));
        }
    }

    /// Shows each tab, then each page of every window; `look` gets the window and what it shows.
    void forEachView(const std::function<void(const QWidget& window, const QString& where)>& look)
    {
        forEachTab([&](int, const QString& name) { look(window, name); });
        forEachWindow([&](const Driver& dialog, const QString& control) {
            forEachPage(dialog, control, [&](const QString& page) { look(dialog.window(), page); });
        });
    }
};

QString sizeText(QSize size)
{
    return compose("%1 x %2", size.width(), size.height());
}

TEST_F(EveryWindow, FitsAScreenOf1366By768)
{
    // Below the title bar. A window that may be maximised takes the room of the screen it has: only its least size
    // must fit.
    const QSize screen(1366, 728);
    forEachWindow([&](const Driver& dialog, const QString& control) {
        const QWidget& shown = dialog.window();
        const bool takesItsScreen = shown.isMaximized() || shown.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
        const QSize least = shown.minimumSizeHint();
        const QString what = takesItsScreen ? compose("at least %1 once it is no longer maximised", sizeText(least))
                                            : compose("%1, and at least %2", sizeText(shown.size()), sizeText(least));
        const QSize size = takesItsScreen ? least : least.expandedTo(shown.size());
        EXPECT_TRUE(size.boundedTo(screen) == size)
            << control << " opens " << nameOf(&shown) << " of " << what << ": more than the " << sizeText(screen)
            << " that a screen of 1366 x 768 leaves below the title bar";
    });
}

TEST_F(EveryWindow, TabWalksItInTheOrderOfReading)
{
    // After a tab's own buttons come the commands that the main window adds, then the aids.
    const QStringList aids[] = {
        {"bExporter_0", "bArchiveSite"}, {"bExporter_1"}, {"bExporter_2", "bNoVue"}, {}, {"bVueAnRecule_0"}};
    forEachTab([&](int tab, const QString& name) { expectTabOrder(main, name, aids[tab - 1]); });

    forEachWindow([](Driver& dialog, const QString& control) {
        forEachPage(dialog, control, [&](const QString& page) {
            // The aids and options of the entry dialogs come after their buttons.
            expectTabOrder(dialog, page, {"bRegistreAnRecule_0", "bNoVue"});
        });
        if (control == "mOutilsAuteur") {
            // Its buttons, in a column beside two groups, take the focus once another author is chosen.
            dialog.choose("lbAuteur", "Odile");
            EXPECT_TRUE(dialog.isEnabled("bEnregistrer"));
            dialog.get<QWidget>("cbArchives").setFocus();
            expectTabOrder(dialog, "fAuteurChangement with an author chosen");
        }
        if (control == "mEditionRecherche") {
            dialog.choose("cbTypeActe", "Mariages");
            dialog.type("tAnChercher", "1680");
            dialog.click("bChercher");
            dialog.get<QWidget>("cbArchives").setFocus();
            expectTabOrder(dialog, "fChercher with results");
        }
        if (control == "mEtatCommuneActesDetail_1") {
            dialog.choose("lbTypeActe", "Mariages");
            dialog.inDialog("bImprimer", [](Driver& preview) { expectTabOrder(preview, "fEdition"); });
        }
    });
}

TEST_F(EveryWindow, EachControlHasALetterOfItsOwn)
{
    forEachView(expectLetters);
}

TEST_F(EveryWindow, ShowsTheNamesOfTheBaseAsTheyStand)
{
    QStringList unseen = namesWithAnAmpersand;
    forEachView([&](const QWidget& window, const QString& where) {
        expectNamesAsTheyStand(window, where);
        for (const Shown& shown : textsOf(window))
            unseen.removeIf([&](const QString& name) {
                return shown.text.contains(name) || shown.text.contains(literalCaption(name));
            });
    });
    EXPECT_TRUE(unseen.isEmpty()) << "No window shows " << unseen.join(", ") << ": the test has lost some of its reach";
}

TEST_F(Look, EachEntryOfAMenuHasALetterOfItsOwn)
{
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        Captions captions;
        for (const QAction* entry : menu->actions())
            captions.emplace_back(entry->menu() ? entry->menu()->objectName() : entry->objectName(), entry->text());
        expectOwnLetters(captions, menu->objectName());
    }
}

} // namespace
