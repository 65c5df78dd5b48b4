// SPDX-License-Identifier: MIT
#include "platform/ListView.h"

#include "platform/InputTranslation.h"
#include "platform/ListViewModel.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

namespace vk {

// Joins the keyed items to a Qt tree view and turns the view's clicks, mouse presses and keys into
// the list's own signals. A change to the items arrives through the observer methods, which pass
// it to the model and then put the selection back; while the list is hidden they detach the model
// instead, and showEvent attaches it again. The selection is held as a key, not a row, so it
// outlasts sorting, inserting and detaching.
ListView::ListView(QWidget* parent) : TwipsGeometry(parent)
{
    m_model = new ListViewModel(m_items, this);
    m_view = new QTreeView(this);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setItemsExpandable(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setModel(m_model);
    m_view->header()->setSectionsClickable(true);
    m_view->header()->setSortIndicatorShown(false);
    m_view->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this](int section) { emit ColumnClick(section + 1); });
    connect(m_view, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < m_items.Count())
            emit ItemClick(m_items.Item(index.row() + 1));
    });
    // Connected after setModel, which gives the view a new selection model; an earlier connection
    // would hang on the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!m_rowsChanging && current.isValid() && current.row() < m_items.Count())
            m_selectedKey = m_items.Item(current.row() + 1)->Key();
    });
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
}

ListView::~ListView()
{
    // The items go before the widget's children do: the view must not read them on its way out.
    QTreeView* view = m_view;
    // Cleared before the delete, because eventFilter tests it and may still be called while the
    // view is torn down.
    m_view = nullptr;
    delete view;
}

void ListView::addColumnHeader(const QString& text, int widthTwips)
{
    QStringList headers = m_model->headers();
    headers.append(text);
    m_columnWidths.append(widthTwips);
    m_model->setHeaders(headers);
    applyColumnWidths();
}

void ListView::applyColumnWidths()
{
    m_columnScale = layoutScale(this);
    for (int i = 0; i < m_columnWidths.size(); ++i)
        m_view->setColumnWidth(i, twipsToPixels(m_columnWidths[i], m_columnScale));
}

void ListView::resizeEvent(QResizeEvent* event)
{
    // The columns keep the widths they were given until the layout's scale changes.
    if (layoutScale(this) != m_columnScale)
        applyColumnWidths();
    QWidget::resizeEvent(event);
}

QStringList ListView::columnHeaders() const { return m_model->headers(); }

ListItem* ListView::SelectedItem() const { return m_selectedKey.isEmpty() ? nullptr : m_items.find(m_selectedKey); }

void ListView::setSelectedItem(ListItem* item)
{
    m_selectedKey = item ? item->Key() : QString();
    showSelection();
}

void ListView::showSelection()
{
    if (!m_model->isAttached())
        return;
    const ListItem* item = SelectedItem();
    // Item positions are 1-based and rows 0-based: the item at Index 3 is row 2. With nothing
    // selected, or a key no longer in the list, the invalid index clears the current row.
    const QModelIndex index = item ? m_model->index(item->Index() - 1, 0) : QModelIndex();
    QSignalBlocker block(m_view->selectionModel());
    m_view->setCurrentIndex(index);
}

void ListView::setSorted(bool sorted)
{
    m_sorted = sorted;
    applySortRule();
}

void ListView::setSortKey(int column)
{
    m_sortKey = column;
    applySortRule();
}

void ListView::setSortOrder(int order)
{
    m_sortOrder = order;
    applySortRule();
}

void ListView::setSortKind(SortKind kind)
{
    m_sortKind = kind;
    applySortRule();
}

bool ListView::isSortIndicatorShown() const { return m_view->header()->isSortIndicatorShown(); }

void ListView::setSortIndicatorShown(bool shown)
{
    m_view->header()->setSortIndicatorShown(shown);
    applySortRule();
}

void ListView::applySortRule()
{
    if (m_sorted)
        m_items.setSortRule(m_sortKey, m_sortOrder == 1, m_sortKind);
    else
        m_items.clearSortRule();
    // The view never sorts by itself (sorting is not enabled on it): the indicator only shows
    // the rule the items follow; section -1 marks no column.
    m_view->header()->setSortIndicator(m_sorted ? m_sortKey : -1,
                                       m_sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}


void ListView::showEvent(QShowEvent* event)
{
    // Attached first, because showSelection does nothing on a detached model.
    m_model->attach();
    showSelection();
    QWidget::showEvent(event);
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    // A handler may delete the list, and its owner with it: the event then goes nowhere.
    const QPointer<ListView> alive(this);
    if (!m_view)
        return QWidget::eventFilter(watched, event);
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            MouseArguments a = mouseArguments(*static_cast<QMouseEvent*>(event), layoutScale(this));
            emit MouseDown(a.button, a.shift, a.x, a.y);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit DblClick();
        }
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        short keyCode = keyCodeFor(*e);
        short shift = shiftMaskFor(*e);
        emit KeyDown(keyCode, shift);
    }
    if (!alive)
        return true;
    return QWidget::eventFilter(watched, event);
}

// A hidden list lets go of its rows, so a long fill costs the view nothing; it takes them up
// again when shown. A shown one is told of the rows added and removed, so it keeps its scroll
// position and its selection.
bool ListView::followsRows() const { return isVisible(); }

void ListView::itemsInserted(int first, int last)
{
    if (!isVisible()) {
        m_model->detach();
        return;
    }
    // Stays set until the method returns, so a current row that Qt moves during the insert does
    // not overwrite m_selectedKey.
    const QScopedValueRollback<bool> changing(m_rowsChanging, true);
    m_model->inserted(first, last);
    showSelection();
}

// If the selected item was removed, its key is no longer found and showSelection clears the
// current row, where Qt alone would move it to a neighbour.
void ListView::itemsRemoved(int first, int last)
{
    if (!isVisible()) {
        m_model->detach();
        return;
    }
    const QScopedValueRollback<bool> changing(m_rowsChanging, true);
    m_model->removed(first, last);
    showSelection();
}

void ListView::itemsReset()
{
    if (!isVisible()) {
        m_model->detach();
        return;
    }
    const QScopedValueRollback<bool> changing(m_rowsChanging, true);
    m_model->reset();
    showSelection();
}

void ListView::itemChanged(int position)
{
    // Needs no detach while hidden: the row count stays the same, and data() reads the text afresh
    // when asked.
    if (isVisible())
        m_model->changed(position);
}

} // namespace vk
