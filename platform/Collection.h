// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QList>
#include <QSharedPointer>
#include <QVariant>

namespace vk {

/// An ordered, 1-based collection of values, shared by reference: whoever holds it sees the
/// same items.
class VUEKIT07_EXPORT Collection {
public:
    void Add(const QVariant& item) { m_items.append(item); }
    int Count() const { return int(m_items.size()); }
    /// Throws AutomationError 9 when the index is out of range.
    QVariant Item(int index) const;
    void setItem(int index, const QVariant& value);
    void Remove(int index);

private:
    QList<QVariant> m_items;
};

using CollectionPtr = QSharedPointer<Collection>;

} // namespace vk

Q_DECLARE_METATYPE(vk::CollectionPtr)
