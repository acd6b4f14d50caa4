/*
 * Drives the platform widgets the way a person would, by keys and clicks, and checks what they
 * then hold, emit or draw. For tests on the fixture, a new user, form and driver are built in that
 * order, since the form takes the user and the driver takes the form. Modal boxes are handled by
 * two callbacks: the first opens the box, the second acts on it while it is open. The label tests
 * need no form and compare rendered pixels with those of a plain QLabel.
 */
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
    // The controls already exist here, because member initialisers run before this body. A test
    // clears `enterMovesOn` later and expects Enter to obey, so the flag has to be read at each
    // key press, not once here.
    explicit Sample(User& user)
        : Dialog(user, nullptr)
    {
        prepareForm(this);
        Touche_Entree(this, enterMovesOn);
        onClick(button, [] { throw Error(Error::FileNotFound, "Fichier introuvable"); });
    }

    // The dialog owns the control as its parent. The object name is what the driver looks it up
    // by.
    template <class Control>
    Control* place(const char* name)
    {
        auto* control = new Control(this);
        control->setObjectName(name);
        layout.addWidget(control);
        return control;
    }

    bool enterMovesOn = true;
    // Must stay declared above the controls: each `place` call adds to this layout while the
    // members are being initialised. The order of the controls is also the order in which focus
    // moves.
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
    // The three line ends go from year to note, note to type, and type to button. The button is
    // then focused but not yet pressed, so the message is expected just before the next Enter.
    driver.type("year", "1700\nune note\n\n");
    EXPECT_EQ(driver.text("note"), "une note");
    user.expectMessage("< Erreur n°53>\n<Fichier introuvable>\nAttention, ce traitement va être abandonné !");
    driver.typeKeys("\n");

    form.enterMovesOn = false;
    driver.type("year", "\n");
    // The non-breaking space is deliberate: QTextDocument::toPlainText() would return it as an
    // ordinary space.
    driver.type("note", "un\u00A0\ndeux");
    EXPECT_EQ(driver.text("note"), "un\u00A0\ndeux");
}

TEST_F(Widgets, AFieldIsSelectedByAClickAndNotLeftForAMessageBox)
{
    int leavings = 0;
    // Longer than the 32,767 characters a QLineEdit accepts by default, so a truncated text would
    // show up as a shorter selection.
    form.year->setText(QString(40'000, u'7'));
    form.note->setFocus();
    QObject::connect(form.year, &TextField::left, [&] { ++leavings; });
    driver.click("year");
    EXPECT_EQ(form.year->selectionLength(), 40'000);

    // The box takes the focus from the year field, yet `left` must stay silent until Tab really
    // moves on.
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
            // Moves from the first entry to the second. Looking the answer up by its text would
            // give 7 instead of 9.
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
            // The typed digits replace the proposed "1"; appending them would give "175".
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
    // The key changes from 7 to 4 inside the callback, and the red mark set by the previous
    // selection goes too.
    marks.showUnmarked([&] { form.type->selectKey(4); });
    EXPECT_FALSE(driver.isRed("button"));
}

TEST_F(Widgets, TheOnlyRowOfAGridIsReachedByAnArrow)
{
    form.grid->setColumns({{"Nom"}});
    form.grid->setRows({{7, {"seule"}}});
    form.grid->setFocus(Qt::TabFocusReason);
    // There is no second row to move to, but the arrow must still choose the one present.
    driver.press(Qt::Key_Down);
    EXPECT_EQ(form.grid->key(), 7);
}

TEST_F(Widgets, AGridMayBeRefilledByItsOwnClick)
{
    std::vector<int> chosen;
    form.grid->setColumns({{"Nom"}});
    form.grid->setRows({{1, {"un"}}, {2, {"deux"}}});
    // Clicking row 1 emits 2, and the refill puts key 2 in row 0. Clicking row 0 then emits
    // nothing, as that key is already selected; Down reaches key 3. `selectKey` must not emit, or
    // this handler would call itself again.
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
    // Converting from HTML makes plain and escaped tooltips comparable. An unescaped "<b>" would
    // vanish here and fail the comparison.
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
        // Guards the reference itself: without a cut, the image comparison would prove nothing
        // about the ellipsis.
        EXPECT_TRUE(cut.text().endsWith(u'…'));
        EXPECT_EQ(label->grab().toImage(), cut.grab().toImage());
    }
}

TEST(ElidedLabel, MeasuresItsRoomAsALabelDrawsItsText)
{
    struct Case {
        QFrame::Shape frame;
        int margin;
        int indent;
    };
    // A label with a frame and no indent of its own is indented by half an "x", less its margin.
    for (const auto& [frame, margin, indent] :
         {Case{QFrame::Box, 0, -1}, Case{QFrame::Panel, 1, -1}, Case{QFrame::NoFrame, 2, 7}, Case{QFrame::Box, 1, 5}}) {
        SCOPED_TRACE(compose("frame %1, margin %2, indent %3", int(frame), margin, indent).toStdString());
        QWidget window;
        const auto shaped = [&](QLabel& label) {
            label.setTextFormat(Qt::PlainText);
            label.setFrameShape(frame);
            label.setMargin(margin);
            label.setIndent(indent);
        };
        ElidedLabel label(&window);
        shaped(label);
        label.setText("Saint-Jean-de-Luz");
        const QFontMetrics metrics = label.fontMetrics();
        const int shift =
            indent < 0 ? (frame == QFrame::NoFrame ? 0 : metrics.horizontalAdvance(u'x') / 2 - margin) : indent;
        // With no frame, margin 2 and indent 7, this gives 0 + 4 + 7 = 11 pixels that the text
        // cannot use.
        const int spare = 2 * label.frameWidth() + 2 * margin + std::max(shift, 0);
        const int whole = metrics.horizontalAdvance(label.text());
        window.show();
        // What a label of that shape and place draws of `text`.
        const auto drawn = [&](const QString& text) {
            QLabel plain(text, &window);
            shaped(plain);
            plain.setGeometry(label.geometry());
            return plain.grab().toImage();
        };

        label.setGeometry(0, 0, spare + whole, 30);
        EXPECT_FALSE(label.isCut());
        EXPECT_EQ(label.grab().toImage(), drawn(label.text()));

        // One pixel short: the text ends with "…" within the room, where a label would draw it.
        label.setGeometry(0, 0, spare + whole - 1, 30);
        EXPECT_TRUE(label.isCut());
        const QImage shown = label.grab().toImage();
        bool found = false;
        // Where the cut falls depends on the font, so shorter beginnings are tried in turn, from
        // 16 letters down. A width below `whole` means the text fits the room, which is `whole -
        // 1`.
        for (qsizetype letters = label.text().size() - 1; letters > 0 && !found; --letters) {
            const QString text = label.text().first(letters) + u'…';
            found = metrics.horizontalAdvance(text) < whole && shown == drawn(text);
        }
        EXPECT_TRUE(found) << "the label does not show the beginning of its text and \"…\"";
    }
}

} // namespace
