// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AutomationError.h"
#include "platform/ListItem.h"

#include <QHash>
#include <memory>
#include <vector>

namespace vk {

// Told of every change to a list's items, so a view can follow.
class ListItemsObserver {
public:
    virtual ~ListItemsObserver() = default;
    // Items were added, removed, cleared or reordered.
    virtual void itemsReset() = 0;
    // The texts of the item at this 0-based position changed.
    virtual void itemChanged(int position) = 0;
};

// The items of a list view: 1-based, keyed, in insertion order or, while a sort rule is set, in
// the order of one column's texts.
class ListItems {
public:
    explicit ListItems(ListItemsObserver* observer = nullptr) : m_observer(observer) {}
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;

    // Appends, or inserts at the 1-based position `index` (0 appends). Throws 35602 when the
    // key is already used and 35600 when the position is out of range.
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

    // Orders the items by the text of `column` (0 the item text), ascending or descending,
    // comparing without regard to case; items equal in that column keep their order.
    void setSortRule(int column, bool descending);
    void clearSortRule();

    // Reserves room ahead of a long fill.
    void reserve(int count);

    // Internal: called by an item whose texts changed.
    void itemChanged(const ListItem* item);

private:
    void ensureOrder() const;
    void renumber(int from) const;
    static AutomationError outOfBounds();

    ListItemsObserver* m_observer = nullptr;
    mutable std::vector<std::unique_ptr<ListItem>> m_items;
    QHash<QString, ListItem*> m_byKey;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    mutable bool m_orderDirty = false;
};

} // namespace vk
