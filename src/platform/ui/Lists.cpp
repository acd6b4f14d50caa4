#include "platform/ui/Lists.h"

#include <QAbstractButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

QListWidgetItem* itemFor(const Entry& entry)
{
    auto* item = new QListWidgetItem(entry.text);
    item->setData(Qt::UserRole, entry.key);
    return item;
}

} // namespace

KeyedComboBox::KeyedComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    // Never measure every entry: a list can hold thousands.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(22);
}

void KeyedComboBox::setEntries(const Entries& entries)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const Entry& entry : entries)
        addItem(entry.text, entry.key);
    setCurrentIndex(-1);
}

std::optional<int> KeyedComboBox::key() const
{
    return currentIndex() < 0 ? std::nullopt : std::optional(currentData().toInt());
}

void KeyedComboBox::selectKey(std::optional<int> key)
{
    // Qt would signal a change from nothing to nothing.
    if (const int place = key ? findData(*key) : -1; place != currentIndex())
        setCurrentIndex(place);
}

void KeyedComboBox::wheelEvent(QWheelEvent* event)
{
    // A wheel that merely passes over the list must not change a record.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

KeyedList::KeyedList(QWidget* parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemChanged, this, &KeyedList::ticksChanged);
}

void KeyedList::setEntries(const Entries& entries, Boxes boxes)
{
    const QSignalBlocker quiet(this);
    clear();
    m_announcedKey.reset();
    for (const Entry& entry : entries) {
        QListWidgetItem* item = itemFor(entry);
        if (boxes == WithBoxes)
            item->setCheckState(Qt::Unchecked);
        addItem(item);
    }
}

void KeyedList::insertEntry(int place, const Entry& entry)
{
    insertItem(place, itemFor(entry));
}

std::optional<int> KeyedList::key() const
{
    const std::vector<int> keys = selectedKeys();
    return keys.empty() ? std::nullopt : std::optional(keys.front());
}

void KeyedList::selectKey(std::optional<int> key)
{
    int row = count() - 1;
    while (row >= 0 && keyOf(item(row)) != key)
        --row;
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_announcedKey = this->key();
}

void KeyedList::announceSelection()
{
    const std::optional<int> chosen = key();
    if (chosen != std::exchange(m_announcedKey, chosen) && chosen)
        emit keyChosen(*chosen);
}

void KeyedList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    announceSelection();
}

void KeyedList::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    announceSelection();
}

std::vector<int> KeyedList::selectedKeys() const
{
    QModelIndexList rows = selectedIndexes();
    std::ranges::sort(rows, {}, &QModelIndex::row);
    std::vector<int> keys;
    for (const QModelIndex& row : rows)
        keys.push_back(keyOf(item(row.row())));
    return keys;
}

std::vector<int> KeyedList::checkedKeys() const
{
    std::vector<int> keys;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            keys.push_back(keyOf(item(row)));
    }
    return keys;
}

void KeyedList::setCheckedKeys(const std::vector<int>& keys)
{
    tick([wanted = QSet<int>(keys.begin(), keys.end())](int key) { return wanted.contains(key); });
}

void KeyedList::setAllChecked(bool checked)
{
    tick([checked](int) { return checked; });
}

void KeyedList::tick(const std::function<bool(int key)>& wanted)
{
    {
        const QSignalBlocker quiet(this);
        for (int row = 0; row < count(); ++row) {
            if (item(row)->data(Qt::CheckStateRole).isValid())
                item(row)->setCheckState(wanted(keyOf(item(row))) ? Qt::Checked : Qt::Unchecked);
        }
    }
    emit ticksChanged();
}

RadioGroup::RadioGroup(QWidget* form, const QList<QAbstractButton*>& buttons)
    : QButtonGroup(form)
{
    for (int number = 0; QAbstractButton * button : buttons)
        addButton(button, number++);
    connect(this, &QButtonGroup::idToggled, this, [this](int number, bool checked) {
        if (checked)
            emit chosen(number);
    });
}

std::optional<int> RadioGroup::selected() const
{
    return checkedId() < 0 ? std::nullopt : std::optional(checkedId());
}

void RadioGroup::select(std::optional<int> number)
{
    if (QAbstractButton* wanted = number ? button(*number) : nullptr) {
        wanted->setChecked(true);
    } else if (QAbstractButton* current = checkedButton()) {
        setExclusive(false);
        current->setChecked(false);
        setExclusive(true);
    }
}
