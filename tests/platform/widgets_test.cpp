#include "platform/ui/ChangeMarks.h"
#include "platform/ui/DesktopUser.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Window.h"
#include "support/Driver.h"
#include "support/ScriptedUser.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

using testing::ElementsAre;

class Sample : public Dialog {
public:
    explicit Sample(User& user)
        : Dialog(user, nullptr)
    {
        prepareForm(this);
        Touche_Entree(this, enterMovesOn);
        onClick(button, [] { throw Error(Error::FileNotFound, "Fichier introuvable"); });
    }

    template <class Control>
    Control* place(const char* name)
    {
        auto* control = new Control(this);
        control->setObjectName(name);
        layout.addWidget(control);
        return control;
    }

    bool enterMovesOn = true;
    QVBoxLayout layout{this};
    TextField* year = place<TextField>("year");
    NoteField* note = place<NoteField>("note");
    KeyedComboBox* type = place<KeyedComboBox>("type");
    QPushButton* button = place<QPushButton>("button");
    Grid* grid = place<Grid>("grid");
};

class Widgets : public testing::Test {
protected:
    ScriptedUser user;
    Sample form{user};
    Driver driver{form};
};

TEST_F(Widgets, EnterMovesOnAndPressesOnlyTheFocusedButton)
{
    driver.type("year", "1700\nune note\n\n");
    EXPECT_EQ(driver.text("note"), "une note");
    user.expectMessage("< Erreur n°53>\n<Fichier introuvable>\nAttention, ce traitement va être abandonné !");
    driver.typeKeys("\n");

    form.enterMovesOn = false;
    driver.type("year", "\n");
    driver.type("note", "un\u00A0\ndeux");
    EXPECT_EQ(driver.text("note"), "un\u00A0\ndeux");
}

TEST_F(Widgets, AFieldIsSelectedByAClickAndNotLeftForAMessageBox)
{
    int leavings = 0;
    form.year->setText(QString(40'000, u'7'));
    form.note->setFocus();
    QObject::connect(form.year, &TextField::left, [&] { ++leavings; });
    driver.click("year");
    EXPECT_EQ(form.year->selectionLength(), 40'000);

    Driver::inDialog([] { DesktopUser().confirm("<b>Vraiment ?</b>"); },
                     [](Driver& box) {
                         const auto& shown = static_cast<QMessageBox&>(box.window());
                         EXPECT_EQ(shown.textFormat(), Qt::PlainText);
                         EXPECT_EQ(shown.button(QMessageBox::Yes)->text(), "&Oui");
                     });
    EXPECT_EQ(leavings, 0);
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(leavings, 1);
}

TEST_F(Widgets, AChoiceAmongEqualTextsGivesItsOwnKey)
{
    std::optional<int> key;
    Driver::inDialog(
        [&] {
            key = DesktopUser().choose("Choix", "Lequel ?", {{7, "Même"}, {9, "Même"}});
        },
        [](Driver& dialog) {
            dialog.press(Qt::Key_Down);
            dialog.press(Qt::Key_Return);
        });
    EXPECT_EQ(key, 9);
}

TEST_F(Widgets, AnInputBoxWithALongListStaysOnTheScreen)
{
    std::optional<QString> answer;
    Driver::inDialog(
        [&] { answer = DesktopUser().input("Choix", "Lequel ?" + QString("\n\t1. Un").repeated(90), "1"); },
        [](Driver& dialog) {
            EXPECT_LT(dialog.window().height(), 700);
            dialog.picture("long_input");
            dialog.typeKeys("75\n");
        });
    EXPECT_EQ(answer, "75");
}

TEST_F(Widgets, FillingIsQuietButAWrittenValueMarks)
{
    ChangeMarks marks;
    marks.watch(form.type, form.button);
    form.type->setEntries({{4, "Mariages"}, {7, "Décès"}});
    EXPECT_EQ(form.type->key(), std::nullopt);
    EXPECT_FALSE(driver.isRed("button"));
    form.type->selectKey(7);
    EXPECT_TRUE(driver.isRed("button"));
    marks.showUnmarked([&] { form.type->selectKey(4); });
    EXPECT_FALSE(driver.isRed("button"));
}

TEST_F(Widgets, TheOnlyRowOfAGridIsReachedByAnArrow)
{
    form.grid->setColumns({{"Nom"}});
    form.grid->setRows({{7, {"seule"}}});
    form.grid->setFocus(Qt::TabFocusReason);
    driver.press(Qt::Key_Down);
    EXPECT_EQ(form.grid->key(), 7);
}

TEST_F(Widgets, AGridMayBeRefilledByItsOwnClick)
{
    std::vector<int> chosen;
    form.grid->setColumns({{"Nom"}});
    form.grid->setRows({{1, {"un"}}, {2, {"deux"}}});
    QObject::connect(form.grid, &Grid::keyChosen, [&](int key) {
        chosen.push_back(key);
        form.grid->setRows({{2, {"deux"}}, {3, {"trois"}}, {1, {"un"}}});
        form.grid->selectKey(key);
    });
    driver.clickCell("grid", 1);
    driver.clickCell("grid", 0);
    driver.press(Qt::Key_Down);
    EXPECT_THAT(chosen, ElementsAre(2, 3));
}

TEST(ElidedLabel, ATextTooLongForItsPlaceEndsWithAnEllipsisAndIsWholeInTheTooltip)
{
    QWidget window;
    auto* label = new ElidedLabel(&window);
    (new QHBoxLayout(&window))->addWidget(label);
    const auto tooltip = [&] {
        QHelpEvent help(QEvent::ToolTip, {2, 2}, label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &help);
        return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
    };
    label->setToolTip("Son rôle");
    label->setText("Court");
    window.resize(300, 40);
    window.show();
    EXPECT_FALSE(label->isCut());
    EXPECT_EQ(tooltip(), "Son rôle");

    // The second would be read as HTML by a tooltip that is not told otherwise.
    const QString path = QString("daogrp/0/layout:table/").repeated(20);
    for (const QString& address : {"https://archives.example/" + path, "https://archives.example/<b>" + path}) {
        label->setText(address);
        EXPECT_LT(window.minimumSizeHint().width(), 300) << "a long text must not widen its window";
        EXPECT_TRUE(label->isCut());
        EXPECT_EQ(tooltip(), address);
        // What is seen is what a label shows of the text cut to its width, "…" included: no letter cut through.
        QLabel cut(label->fontMetrics().elidedText(address, Qt::ElideRight, label->contentsRect().width()), &window);
        cut.setTextFormat(Qt::PlainText);
        cut.setGeometry(label->geometry());
        EXPECT_TRUE(cut.text().endsWith(u'…'));
        EXPECT_EQ(label->grab().toImage(), cut.grab().toImage());
    }
}

} // namespace
