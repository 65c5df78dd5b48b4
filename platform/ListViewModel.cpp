// SPDX-License-Identifier: MIT
#include "platform/ListViewModel.h"

#include "platform/ListItems.h"

namespace vk {

// Feeds the items to the view live, keeping no item texts of its own, only a row count that moves
// inside the begin/end pairs Qt requires. Attaching takes the current item count, detaching drops
// to zero rows, and while detached the row change methods do nothing. The items change first and
// the report follows, so each insertion or removal must be reported once for m_rows to match the
// item count again.
ListViewModel::ListViewModel(ListItems& items, QObject* parent) : QAbstractTableModel(parent), m_items(items) {}

void ListViewModel::setHeaders(const QStringList& headers)
{
    beginResetModel();
    m_headers = headers;
    endResetModel();
}

void ListViewModel::attach()
{
    if (m_attached)
        return;
    beginResetModel();
    m_attached = true;
    m_rows = m_items.Count();
    endResetModel();
}

void ListViewModel::detach()
{
    if (!m_attached)
        return;
    beginResetModel();
    m_attached = false;
    m_rows = 0;
    endResetModel();
}

void ListViewModel::reset()
{
    if (!m_attached)
        return;
    beginResetModel();
    m_rows = m_items.Count();
    endResetModel();
}

void ListViewModel::inserted(int first, int last)
{
    if (!m_attached)
        return;
    beginInsertRows({}, first, last);
    // Both ends count: first 3 and last 5 add three rows.
    m_rows += last - first + 1;
    endInsertRows();
}

void ListViewModel::removed(int first, int last)
{
    if (!m_attached)
        return;
    beginRemoveRows({}, first, last);
    m_rows -= last - first + 1;
    endRemoveRows();
}

void ListViewModel::changed(int position)
{
    if (m_attached)
        emit dataChanged(index(position, 0), index(position, columnCount() - 1));
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_attached ? 0 : m_rows;
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    // The bound is the item count, not m_rows: during a removal the view may still ask for a row
    // whose item has gone, and Item() would throw.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.Count())
        return {};
    return m_items.Item(index.row() + 1)->columnText(index.column());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers.at(section);
    return {};
}

} // namespace vk
