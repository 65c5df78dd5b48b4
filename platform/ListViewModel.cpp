// SPDX-License-Identifier: MIT
#include "platform/ListViewModel.h"

#include "platform/ListItems.h"

namespace vk {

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
    endResetModel();
}

void ListViewModel::detach()
{
    if (!m_attached)
        return;
    beginResetModel();
    m_attached = false;
    endResetModel();
}

// The items change before the view hears of it, so every change of rows is a reset; lists
// long enough for that to matter are filled while their view is hidden and detached.
void ListViewModel::reset()
{
    if (!m_attached)
        return;
    beginResetModel();
    endResetModel();
}

void ListViewModel::changed(int position)
{
    if (m_attached)
        emit dataChanged(index(position, 0), index(position, columnCount() - 1));
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_attached ? 0 : m_items.Count();
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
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
