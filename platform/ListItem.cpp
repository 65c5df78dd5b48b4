// SPDX-License-Identifier: MIT
#include "platform/ListItem.h"

#include "platform/AutomationError.h"
#include "platform/DateText.h"
#include "platform/ListItems.h"

namespace vk {

// Keeps one row's texts and turns stored numbers into sub-item text on first read. Each setter
// stores its new content and then notifies the owning list, which may look up the row's sort key
// at once, so the state must be complete before that call. Reading a pending sub-item converts it
// once and caches the text, even on a const item, while the number stays available for sorting by
// value.
ListItem::ListItem(ListItems* owner, QString key, QString text)
    : m_owner(owner), m_key(std::move(key)), m_text(std::move(text))
{
}

void ListItem::setText(const QString& text)
{
    m_text = text;
    m_owner->itemChanged(this, 0);
}

// Asking for the position may first carry out a postponed sort of the whole list.
int ListItem::Index() const { return m_owner->indexOf(this); }

QString ListItem::SubItems(int index) const
{
    if (index < 1 || index > 255)
        throw AutomationError(AutomationError::InvalidProcedureCall, {});
    if (index > m_subItems.size())
        return {};
    const SubItem& s = m_subItems[index - 1];
    switch (s.pending) {
    case Pending::None: break;
    case Pending::Date: s.text = generalDateText(s.value); break;
    case Pending::Kilobytes: s.text = kilobytesText(s.value); break;
    case Pending::Number: s.text = QString::number(s.value); break;
    }
    s.pending = Pending::None;
    return s.text;
}

const QString& ListItem::columnTextRef(int column) const
{
    // Returned by reference, so it has to outlive the call.
    static const QString empty;
    if (column == 0)
        return m_text;
    if (column < 1 || column > m_subItems.size())
        return empty;
    const SubItem& s = m_subItems[column - 1];
    if (s.pending != Pending::None)
        SubItems(column); // makes the text and keeps it
    return s.text;
}

std::optional<qint64> ListItem::columnValue(int column) const
{
    if (column < 1 || column > m_subItems.size() || !m_subItems[column - 1].valued)
        return std::nullopt;
    return m_subItems[column - 1].value;
}

ListItem::SubItem& ListItem::subItem(int index)
{
    if (index < 1 || index > 255)
        throw AutomationError(AutomationError::InvalidProcedureCall, {});
    // Setting column 5 of a row that has two also creates blank columns 3 and 4.
    if (m_subItems.size() < index)
        m_subItems.resize(index);
    return m_subItems[index - 1];
}

void ListItem::setSubItem(int index, const QString& text)
{
    SubItem& s = subItem(index);
    s.text = text;
    s.pending = Pending::None;
    // With this cleared, columnValue gives none and a sort by value compares the text.
    s.valued = false;
    m_owner->itemChanged(this, index);
}

void ListItem::setPending(int index, Pending kind, qint64 value)
{
    SubItem& s = subItem(index);
    s.text.clear();
    s.value = value;
    s.pending = kind;
    s.valued = true;
    m_owner->itemChanged(this, index);
}

void ListItem::setSubItemDate(int index, qint64 msecsSinceEpoch) { setPending(index, Pending::Date, msecsSinceEpoch); }
void ListItem::setSubItemKilobytes(int index, qint64 bytes) { setPending(index, Pending::Kilobytes, bytes); }
void ListItem::setSubItemNumber(int index, qint64 number) { setPending(index, Pending::Number, number); }

QString kilobytesText(qint64 bytes)
{
    qint64 kb = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // An exact half goes to the even number: 1536 bytes (1 rest 512) gives 2 KB, and 2560 (2 rest
    // 512) stays 2 KB.
    if (rest > 512 || (rest == 512 && (kb & 1)))
        ++kb;
    return QString::number(kb) + QLatin1String(" KB");
}

} // namespace vk
