// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"
#include "platform/ListItems.h"
#include "platform/Twips.h"

#include <QStringList>
#include <QWidget>

class QTreeView;

namespace vk {

class ListViewModel;

// A report-style list view: column headers, keyed 1-based items with sub-items, sorting by a
// column's text, and the events hosts of such lists know. Items are kept apart from the Qt
// view, which is told of them only while the list is visible, so filling a hidden list costs
// no view work.
class VUEKIT07_EXPORT ListView : public TwipsGeometry<QWidget>, private ListItemsObserver {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    void addColumnHeader(const QString& text, int widthTwips = 1440);
    QStringList columnHeaders() const;

    ListItems& listItems() { return m_items; }
    const ListItems& listItems() const { return m_items; }

    // The item the user selected, or none.
    ListItem* SelectedItem() const;
    void setSelectedItem(ListItem* item);

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int SortKey() const { return m_sortKey; }
    void setSortKey(int column);
    int SortOrder() const { return m_sortOrder; } // 0 ascending, 1 descending
    void setSortOrder(int order);
    // How a sorted list compares its column: by text (the default) or by value.
    SortKind sortKind() const { return m_sortKind; }
    void setSortKind(SortKind kind);
    // Whether the header marks the sorted column and its direction while the list is sorted.
    bool isSortIndicatorShown() const;
    void setSortIndicatorShown(bool shown);

    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }


    QTreeView* view() const { return m_view; }

signals:
    void ColumnClick(int columnIndex); // 1-based header index
    void ItemClick(vk::ListItem* item);
    void MouseDown(short& button, short& shift, float& x, float& y);
    void DblClick();
    void KeyDown(short& keyCode, short& shift);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool followsRows() const override;
    void itemsInserted(int first, int last) override;
    void itemsRemoved(int first, int last) override;
    void itemsReset() override;
    void itemChanged(int position) override;
    void applySortRule();
    void applyColumnWidths();
    void showSelection();

    ListItems m_items{this};
    ListViewModel* m_model = nullptr;
    QTreeView* m_view = nullptr;
    QList<int> m_columnWidths;
    // The layout scale the columns' widths were last given at.
    double m_columnScale = 1.0;
    QString m_selectedKey;
    // While the rows change, the view moves its current row by itself; that is not the user
    // choosing another item.
    bool m_rowsChanging = false;
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = 0;
    SortKind m_sortKind = SortKind::Text;
};

} // namespace vk
