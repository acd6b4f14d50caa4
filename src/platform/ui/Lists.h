#pragma once

#include "platform/entries.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>

#include <optional>

/// A drop-down list of rows, known by their keys.
class KeyedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit KeyedComboBox(QWidget* parent = nullptr);

    /// Fills the list quietly, with nothing chosen.
    void setEntries(const Entries& entries);

    std::optional<int> key() const;
    bool contains(int key) const { return findData(key) >= 0; }

    /// Chooses an entry, or nothing when none has this key. As with the user's choice, a change emits
    /// currentIndexChanged().
    void selectKey(std::optional<int> key);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// A list of rows, known by their keys, with or without a box to tick on each.
class KeyedList : public QListWidget {
    Q_OBJECT

public:
    enum Boxes { NoBoxes, WithBoxes };

    explicit KeyedList(QWidget* parent = nullptr);

    /// Fills the list quietly, with nothing chosen or ticked.
    void setEntries(const Entries& entries, Boxes boxes = NoBoxes);
    /// Adds one entry, without a box, and leaves the others as they are.
    void insertEntry(int place, const Entry& entry);

    static int keyOf(const QListWidgetItem* item) { return item->data(Qt::UserRole).toInt(); }

    /// The first selected entry.
    std::optional<int> key() const;
    void selectKey(std::optional<int> key);

    // In the order of the list.
    std::vector<int> selectedKeys() const;
    std::vector<int> checkedKeys() const;

    // These emit ticksChanged() once, however many boxes change.
    void setCheckedKeys(const std::vector<int>& keys);
    void setAllChecked(bool checked);

signals:
    void ticksChanged();
    /// The user has moved the selection to another entry. The click or key is over: a handler may refill the list.
    void keyChosen(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tick(const std::function<bool(int key)>& wanted);
    void announceSelection();

    std::optional<int> m_announcedKey;
};

/// Option buttons numbered from 0, of which none may be selected.
class RadioGroup : public QButtonGroup {
    Q_OBJECT

public:
    RadioGroup(QWidget* form, const QList<QAbstractButton*>& buttons);

    std::optional<int> selected() const;
    void select(std::optional<int> number);

signals:
    /// A button has become the selected one, by the user's click or by select().
    void chosen(int number);
};
