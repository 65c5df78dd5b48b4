// SPDX-License-Identifier: MIT
#include "platform/ListItems.h"

#include <algorithm>

namespace vk {

AutomationError ListItems::outOfBounds() { return AutomationError(35600, QStringLiteral("Index out of bounds")); }

void ListItems::reserve(int count) { m_items.reserve(size_t(count)); m_byKey.reserve(count); }

ListItem* ListItems::Add(int index, const QString& key, const QString& text)
{
    if (!key.isEmpty() && m_byKey.contains(key))
        throw AutomationError(AutomationError::KeyNotUnique, {});
    ensureOrder();
    const int count = Count();
    if (index < 0 || index > count + 1)
        throw outOfBounds();
    const int position = index == 0 ? count : index - 1;
    auto item = std::make_unique<ListItem>(this, key, text);
    ListItem* raw = item.get();
    m_items.insert(m_items.begin() + position, std::move(item));
    if (!key.isEmpty())
        m_byKey.insert(key, raw);
    renumber(position);
    if (m_sortColumn >= 0)
        m_orderDirty = true;
    if (m_observer)
        m_observer->itemsReset();
    return raw;
}

void ListItems::Remove(int index)
{
    ensureOrder();
    if (index < 1 || index > Count())
        throw outOfBounds();
    const int position = index - 1;
    m_byKey.remove(m_items[size_t(position)]->Key());
    m_items.erase(m_items.begin() + position);
    renumber(position);
    if (m_observer)
        m_observer->itemsReset();
}

void ListItems::Remove(const QString& key) { Remove(Item(key)->Index()); }

void ListItems::Clear()
{
    m_items.clear();
    m_byKey.clear();
    m_orderDirty = false;
    if (m_observer)
        m_observer->itemsReset();
}

ListItem* ListItems::Item(int index) const
{
    ensureOrder();
    if (index < 1 || index > Count())
        throw outOfBounds();
    return m_items[size_t(index - 1)].get();
}

ListItem* ListItems::Item(const QString& key) const
{
    ListItem* item = find(key);
    if (!item)
        throw AutomationError(AutomationError::ElementNotFound, {});
    return item;
}

int ListItems::indexOf(const ListItem* item) const
{
    ensureOrder();
    return item->m_position + 1;
}

void ListItems::setSortRule(int column, bool descending)
{
    m_sortColumn = column;
    m_sortDescending = descending;
    m_orderDirty = true;
    if (m_observer)
        m_observer->itemsReset();
}

void ListItems::clearSortRule() { m_sortColumn = -1; }

void ListItems::itemChanged(const ListItem* item)
{
    if (m_sortColumn >= 0) {
        m_orderDirty = true;
        if (m_observer)
            m_observer->itemsReset();
    } else if (m_observer) {
        m_observer->itemChanged(item->m_position);
    }
}

void ListItems::ensureOrder() const
{
    if (!m_orderDirty || m_sortColumn < 0)
        return;
    m_orderDirty = false;
    // Every text is read once, not once per comparison.
    std::vector<std::pair<QString, size_t>> keyed;
    keyed.reserve(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i)
        keyed.emplace_back(m_items[i]->columnText(m_sortColumn), i);
    const bool descending = m_sortDescending;
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first, Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    std::vector<std::unique_ptr<ListItem>> ordered;
    ordered.reserve(m_items.size());
    for (const auto& k : keyed)
        ordered.push_back(std::move(m_items[k.second]));
    m_items = std::move(ordered);
    renumber(0);
}

void ListItems::renumber(int from) const
{
    for (size_t i = size_t(from); i < m_items.size(); ++i)
        m_items[i]->m_position = int(i);
}

} // namespace vk
