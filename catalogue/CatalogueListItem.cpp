// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueListItem.h"

#include "platform/Automation.h"
#include "platform/ListItems.h"

namespace vk {

QString catalogueKey(qint32 index) { return QLatin1String("KEY") + QString::number(index); }

qint32 catalogueIndexFromKey(const QString& key) { return toLong(key.mid(3)); }

ListItem* addCatalogueListItem(ListItems& items, const File& file, qint32 index)
{
    // Attributes first: a file that vanished fails here, before any row is added.
    const qint64 created = file.createdMSecs();
    const qint64 modified = file.modifiedMSecs();
    const qint64 accessed = file.accessedMSecs();
    const qint64 size = file.Size();
    ListItem* item = items.Add(catalogueKey(index), file.Name());
    item->setSubItemDate(1, created);
    item->setSubItemDate(2, modified);
    item->setSubItemDate(3, accessed);
    item->setSubItemKilobytes(4, size);
    item->setSubItem(5, file.Type());
    item->setSubItemNumber(6, index);
    return item;
}

} // namespace vk
