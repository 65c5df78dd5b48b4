// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QString>
#include <QVarLengthArray>

#include <optional>

namespace vk {

class ListItems;

// One row of a list view: a key unique in its list, the text of the first column and the
// sub-item texts of the others (numbered from 1). A sub-item may hold a value whose text is
// made only when somebody reads it (a moment's date text, a size in kilobytes, a number), so
// long lists fill fast.
class VUEKIT07_EXPORT ListItem {
public:
    ListItem(ListItems* owner, QString key, QString text);

    const QString& Key() const { return m_key; }
    const QString& Text() const { return m_text; }
    void setText(const QString& text);
    // 1-based position in the list's current order.
    int Index() const;

    QString SubItems(int index) const;
    void setSubItem(int index, const QString& text);
    void setSubItemDate(int index, qint64 msecsSinceEpoch);
    void setSubItemKilobytes(int index, qint64 bytes);
    void setSubItemNumber(int index, qint64 number);
    int subItemCount() const { return int(m_subItems.size()); }

    // The text of column `column` (0 is the item's own text).
    QString columnText(int column) const { return column == 0 ? m_text : SubItems(column); }
    // The value a sub-item was given as a date, a size or a number (not as a text), which a
    // sort by value orders it by; none for the item's text and for sub-items set as text.
    std::optional<qint64> columnValue(int column) const;

private:
    friend class ListItems;
    // The text of a column without a copy; empty for a missing or out-of-range sub-item.
    const QString& columnTextRef(int column) const;
    enum class Pending : quint8 { None, Date, Kilobytes, Number };
    struct SubItem {
        mutable QString text;
        qint64 value = 0;
        mutable Pending pending = Pending::None;
        // Whether `value` is what the sub-item holds; it stays so once its text is made.
        bool valued = false;
    };
    SubItem& subItem(int index);
    void setPending(int index, Pending kind, qint64 value);

    ListItems* m_owner = nullptr;
    QString m_key;
    QString m_text;
    QVarLengthArray<SubItem, 6> m_subItems;
    int m_position = 0; // 0-based, kept by the owner
};

// A size in bytes as lists show it: kilobytes rounded half to even, then " KB".
VUEKIT07_EXPORT QString kilobytesText(qint64 bytes);

} // namespace vk
