/*
 * Drives a window the way a user's hands and eyes would, for tests that name controls by their
 * object names. Most actions pass through usable(), which lets pending events run, makes the
 * window active and expects the control to be visible and enabled. The state readers skip those
 * checks and ask the objects directly, so they also work on hidden or disabled controls.
 * inDialog() puts a second Driver on a modal window while the call that opened it is still
 * blocked.
 */
#include "support/Driver.h"

#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "support/french_words.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Qt's text matching ignores case unless told otherwise, hence the added flag. The first match in
// the list wins, and a miss throws, so callers always get a real item.
QListWidgetItem& itemOf(QListWidget& list, const QString& text, Qt::MatchFlags match)
{
    const auto items = list.findItems(text, match | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        throw std::logic_error("No such entry: " + text.toStdString());
    return *items.front();
}

QPoint centreOf(Grid& grid, int row, int column)
{
    const QModelIndex cell = grid.model()->index(row, column);
    // Scrolling comes first because visualRect() is relative to the viewport as it stands; a
    // rectangle taken earlier would point at the wrong place.
    grid.scrollTo(cell);
    return grid.visualRect(cell).center();
}

} // namespace

Driver::Driver(QWidget& window)
    : m_window(window)
{
    m_window.show();
    activate();
}

void Driver::activate() const
{
    QCoreApplication::processEvents();
    // What Qt deletes later, such as the finished animations of a layout, goes once an event loop has control again.
    // None runs here: without this it would pile up under the window, and every look-up and paint would walk it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A hidden window can't become active, so waiting for it would only end in a timeout.
    if (!m_window.isVisible() || m_window.isActiveWindow())
        return;
    m_window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
}

QWidget& Driver::usable(const QString& name) const
{
    activate();
    QWidget& control = get(name);
    EXPECT_TRUE(control.isVisible()) << name << " is hidden";
    EXPECT_TRUE(control.isEnabled()) << name << " is disabled";
    return control;
}

void Driver::click(const QString& name) const
{
    // A menu entry is triggered without opening its menu. It is no widget, so the checks of
    // usable() are repeated here: trigger() on a disabled action does nothing, and the test would
    // carry on unaware.
    if (auto* entry = m_window.findChild<QAction*>(name)) {
        activate();
        EXPECT_TRUE(entry->isVisible() && entry->isEnabled()) << name << " is not available";
        entry->trigger();
        return;
    }
    // Near the left edge, where a check box has its box.
    QWidget& button = usable(name);
    // The control being left loses the focus before the click lands, so its leaving work comes
    // first. A button that takes no focus by clicking leaves it where it was.
    if (button.focusPolicy() & Qt::ClickFocus)
        button.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

void Driver::setChecked(const QString& name, bool checked) const
{
    // A click flips the state, so it is sent only when the state differs; repeating the call
    // changes nothing.
    if (isChecked(name) != checked)
        click(name);
}

void Driver::type(const QString& name, const QString& text) const
{
    QWidget& field = usable(name);
    field.setFocus(Qt::TabFocusReason);
    // Selecting all and deleting empties the field even when the text to type is empty.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    typeKeys(text);
}

void Driver::typeKeys(const QString& keys) const
{
    markAsData(keys);
    // The focus is looked up again for each key, so "a\tb" puts a in the current control and b in
    // the one that Tab leads to. A space carries its real key code because controls such as
    // buttons react to the key and not to the character.
    for (const QChar key : keys) {
        if (key == u'\n' || key == u'\t')
            press(key == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, m_window.focusWidget(), key == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                                key, {});
    }
}

void Driver::press(Qt::Key key) const
{
    activate();
    // With no focused control, the window itself gets the key.
    QTest::keyClick(m_window.focusWidget() ? m_window.focusWidget() : &m_window, key);
}

void Driver::choose(const QString& name, const QString& text) const
{
    markAsData(text);
    QWidget& control = usable(name);
    control.setFocus(Qt::MouseFocusReason);
    if (auto* choices = qobject_cast<QComboBox*>(&control)) {
        const int place = choices->findText(text);
        EXPECT_GE(place, 0) << name << " does not offer " << text;
        choices->setCurrentIndex(place);
        // setCurrentIndex() doesn't emit activated(), which Qt keeps for choices made by a user,
        // so slots connected to it would otherwise not run.
        emit choices->activated(place);
        return;
    }
    auto& list = get<QListWidget>(name);
    QListWidgetItem& item = itemOf(list, text, Qt::MatchFixedString);
    list.scrollToItem(&item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&item).center());
}

void Driver::toggle(const QString& name, const QString& text) const
{
    markAsData(text);
    usable(name).setFocus(Qt::MouseFocusReason);
    auto& list = get<QListWidget>(name);
    // The space key ticks the current item, so the item has to be made current first.
    list.setCurrentItem(&itemOf(list, text, Qt::MatchStartsWith));
    QTest::keyClick(&list, Qt::Key_Space);
}

void Driver::clickCell(const QString& grid, int row, int column) const
{
    usable(grid).setFocus(Qt::MouseFocusReason);
    auto& view = get<Grid>(grid);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
}

void Driver::doubleClickCell(const QString& grid, int row, int column) const
{
    clickCell(grid, row, column);
    auto& view = get<Grid>(grid);
    // The first click brought the checks and the focus. The centre is worked out afresh, since
    // whatever that click set off may have moved the cell.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
}

QString Driver::text(const QString& name) const
{
    const auto& control = get<QObject>(name);
    if (const auto* note = qobject_cast<const NoteField*>(&control))
        return note->text();
    // The first property the control has wins. One that is present but empty is still valid, so it
    // returns an empty text and the search stops.
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant value = control.property(property); value.isValid())
            return value.toString();
    }
    throw std::logic_error("No text in " + name.toStdString());
}

QStringList Driver::entries(const QString& name) const
{
    const auto* choices = qobject_cast<QComboBox*>(&get(name));
    // Cells come from the model, not from the screen, so columns hidden in a view are listed too.
    // A row with the cells x and y reads "x|y".
    const QAbstractItemModel& model = *(choices ? choices->model() : get<QAbstractItemView>(name).model());
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells += model.index(row, column).data().toString();
        lines += cells.join(u'|');
    }
    return lines;
}

bool Driver::isChecked(const QString& name) const
{
    // Going through a property serves actions and widgets alike. An object without it yields an
    // invalid value, which reads as false; the two readers below work the same way.
    return get<QObject>(name).property("checked").toBool();
}

bool Driver::isEnabled(const QString& name) const
{
    return get<QObject>(name).property("enabled").toBool();
}

bool Driver::isVisible(const QString& name) const
{
    return get<QObject>(name).property("visible").toBool();
}

bool Driver::isRed(const QString& name) const
{
    // The colour group is fixed, so the answer doesn't depend on whether the window is active.
    return get(name).palette().color(QPalette::Active, QPalette::WindowText) == Qt::red;
}

QString Driver::focus() const
{
    return m_window.focusWidget() ? m_window.focusWidget()->objectName() : QString();
}

void Driver::inDialog(const std::function<void()>& open, const std::function<void(Driver&)>& work)
{
    // Remembering the modal window already open lets calls nest: the inner one waits until a
    // different window is on top.
    const QWidget* const former = QApplication::activeModalWidget();
    bool worked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == former)
            return;
        // The work below may run event loops of its own, in which a running timer would fire again
        // and start the work twice.
        watch.stop();
        worked = true;
        expectFrenchCaptions(*window); // as it opens, whatever the test does with it
        // An error must not travel through Qt's event loop, so it is caught and reported here. The
        // window is then hidden all the same, which lets a blocked open() return. The QPointer
        // turns null if the work has already destroyed the window.
        const auto error = attempt([&] {
            Driver dialog(*window);
            work(dialog);
        });
        EXPECT_FALSE(error) << error->text();
        if (window)
            window->hide();
    });
    // A zero interval fires as soon as an event loop runs, which is the dialog's own loop inside
    // open().
    watch.start(0);
    open();
    EXPECT_TRUE(worked) << "No window was opened";
}

void Driver::inDialog(const QString& name, const std::function<void(Driver&)>& work) const
{
    inDialog([&] { click(name); }, work);
}

void Driver::picture(const QString& name) const
{
    if (const QString folder = qEnvironmentVariable("CORBELUNE_PICTURES"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        m_window.grab().save(QDir(folder).filePath(name + ".png"));
    }
}
