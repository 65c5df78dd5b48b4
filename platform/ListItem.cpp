// SPDX-License-Identifier: MIT
#include "platform/ListItem.h"

#include "platform/AutomationError.h"
#include "platform/DateText.h"
#include "platform/ListItems.h"

namespace vk {

ListItem::ListItem(ListItems* owner, QString key, QString text)
    : m_owner(owner), m_key(std::move(key)), m_text(std::move(text))
{
}

void ListItem::setText(const QString& text)
{
    m_text = text;
    m_owner->itemChanged(this);
}

int ListItem::Index() const { return m_owner->indexOf(this); }

QString ListItem::SubItems(int index) const
{
    if (index < 1 || index > 255)
        throw AutomationError(AutomationError::InvalidProcedureCall, {});
    if (index > m_subItems.size())
        return {};
    const SubItem& s = m_subItems[index - 1];
    if (s.pendingDate) {
        s.text = generalDateText(s.stamp);
        s.pendingDate = false;
    }
    return s.text;
}

ListItem::SubItem& ListItem::subItem(int index)
{
    if (index < 1 || index > 255)
        throw AutomationError(AutomationError::InvalidProcedureCall, {});
    if (m_subItems.size() < index)
        m_subItems.resize(index);
    return m_subItems[index - 1];
}

void ListItem::setSubItem(int index, const QString& text)
{
    SubItem& s = subItem(index);
    s.text = text;
    s.pendingDate = false;
    m_owner->itemChanged(this);
}

void ListItem::setSubItemDate(int index, qint64 msecsSinceEpoch)
{
    SubItem& s = subItem(index);
    s.text.clear();
    s.stamp = msecsSinceEpoch;
    s.pendingDate = true;
    m_owner->itemChanged(this);
}

} // namespace vk
