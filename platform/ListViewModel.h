// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace vk {

class ListItems;

// Shows a list view's items to its tree view: one row per item, one column per header.
class ListViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ListViewModel(ListItems& items, QObject* parent);

    void setHeaders(const QStringList& headers);
    const QStringList& headers() const { return m_headers; }

    // The rows shown: the view is told of changes only while attached.
    void attach();
    void detach();
    bool isAttached() const { return m_attached; }

    // Follow the items' changes, told after they were made (0-based positions).
    void reset();
    void inserted(int first, int last);
    void removed(int first, int last);
    void changed(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ListItems& m_items;
    QStringList m_headers;
    bool m_attached = false;
    // The rows the view was last told of: the items have already changed when the view hears
    // of it, and between the two the view must see the count it knows.
    int m_rows = 0;
};

} // namespace vk
