// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QString>

namespace vk {

class ListItems;
class ListItem;

// The key of a list item that stands for catalogue picture `index`: "KEY" and the index.
QString catalogueKey(qint32 index);
// The catalogue index a list item's key names: everything after its first three characters.
qint32 catalogueIndexFromKey(const QString& key);
// Adds the seven-column row of the catalogue lists ("File Name", "Created", "Modified",
// "Accessed", "Size", "Type", "Tag") for picture `index`. Reads the file's attributes.
ListItem* addCatalogueListItem(ListItems& items, const File& file, qint32 index);

} // namespace vk
