// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AutomationError.h"
#include "platform/Export.h"
#include "platform/ListItem.h"

#include <QHash>
#include <memory>
#include <vector>

namespace vk {

// Told of every change to a list's items, after it was made, so a view can follow. Positions
// are 0-based.
class VUEKIT07_EXPORT ListItemsObserver {
public:
    virtual ~ListItemsObserver() = default;
    // Whether the observer shows the rows now. While it does not, the list tells it of every
    // change with itemsReset() alone and leaves a sorted order to be made when next read, so
    // a long fill costs nothing per item.
    virtual bool followsRows() const { return true; }
    // Items now at positions first..last were added.
    virtual void itemsInserted(int first, int last) = 0;
    // The items that were at positions first..last were removed.
    virtual void itemsRemoved(int first, int last) = 0;
    // The list was cleared, reordered or changed in bulk: every row may differ.
    virtual void itemsReset() = 0;
    // The texts of the item at this position changed; it kept its place.
    virtual void itemChanged(int position) = 0;
};

// How a sort rule compares a column: by its texts alone, or by value (a sub-item given as a
// date, size or number by that value, texts naturally: "img2" before "img10").
enum class SortKind { Text, Value };

// The items of a list view: 1-based, keyed, in insertion order or, while a sort rule is set, in
// the order of one column's texts.
//
// The sort order is the one people expect of file names and captions: texts compare without
// regard to case (Unicode case folding, so "b.jpg" and "B.JPG" are equal), character by
// character and not by number ("10" before "9"), and the sort is stable: items whose texts are
// equal keep the order they had before, descending or ascending. Each sort folds every text once
// into a key and compares the keys as plain strings, which is much cheaper than folding inside
// each comparison.
//
// Sorted by value, a sub-item that holds a value (a date, a size, a number) orders by it, before
// any text of the same column; texts still compare without regard to case, but a run of digits
// compares by the number it spells, so "img2" comes before "img10". The keys are still plain
// strings: a value is written as fixed-width code units and a digit run as its length and digits.
class VUEKIT07_EXPORT ListItems {
public:
    explicit ListItems(ListItemsObserver* observer = nullptr) : m_observer(observer) {}
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;

    // Appends, or inserts at the 1-based position `index` (0 appends); in a sorted list the item
    // goes to its sorted place instead, `index` deciding only among items of equal text. Throws
    // 35602 when the key is already used and 35600 when the position is out of range.
    ListItem* Add(const QString& key, const QString& text) { return Add(0, key, text); }
    ListItem* Add(int index, const QString& key, const QString& text);
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();
    int Count() const { return int(m_items.size()); }
    // Throw 35600 (index out of bounds) or 35601 (element not found).
    ListItem* Item(int index) const;
    ListItem* Item(const QString& key) const;
    ListItem* find(const QString& key) const { return m_byKey.value(key, nullptr); }
    int indexOf(const ListItem* item) const;

    // Orders the items by the text of `column` (0 the item text; a missing sub-item counts as
    // empty), ascending or descending, as described above.
    void setSortRule(int column, bool descending, SortKind kind = SortKind::Text);
    // The items keep the order they have now.
    void clearSortRule();
    bool isSorted() const { return m_sortColumn >= 0; }

    // Reserves room ahead of a long fill.
    void reserve(int count);

    // Internal: called by an item whose texts changed; `column` is the column changed, or -1
    // when unknown.
    void itemChanged(const ListItem* item, int column);

private:
    bool followsRows() const { return m_observer && m_observer->followsRows(); }
    QString sortKey(const ListItem& item) const;
    template <typename Out>
    void appendSortKey(Out& out, const ListItem& item) const;
    // The range [first, last) of positions whose sort key equals `key`, among all items but the
    // one at `skip` (-1 for none), positions counted as if that one were gone.
    std::pair<int, int> equalRange(const QString& key, int skip) const;
    void ensureOrder() const;
    void renumber(int from, int to) const;
    static AutomationError outOfBounds();

    ListItemsObserver* m_observer = nullptr;
    mutable std::vector<std::unique_ptr<ListItem>> m_items;
    QHash<QString, ListItem*> m_byKey;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    SortKind m_sortKind = SortKind::Text;
    mutable bool m_orderDirty = false;
};

} // namespace vk
