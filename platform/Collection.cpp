// SPDX-License-Identifier: MIT
#include "platform/Collection.h"

#include "platform/AutomationError.h"

namespace vk {

// Checks each index against 1 to Count() before moving it to the list's 0-based positions, so an
// empty collection refuses every index.
QVariant Collection::Item(int index) const
{
    if (index < 1 || index > Count())
        throw AutomationError::subscriptOutOfRange();
    return m_items.at(index - 1);
}

void Collection::setItem(int index, const QVariant& value)
{
    if (index < 1 || index > Count())
        throw AutomationError::subscriptOutOfRange();
    m_items[index - 1] = value;
}

void Collection::Remove(int index)
{
    if (index < 1 || index > Count())
        throw AutomationError::subscriptOutOfRange();
    // Later items move down by one, so a loop that removes several must allow for the shift.
    m_items.removeAt(index - 1);
}

} // namespace vk
