// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QString>
#include <optional>

namespace vk {

class ListItems;
class ListItem;
struct ControlState;

// The column of the catalogue lists that holds the picture's catalogue index.
inline constexpr int CatalogueTagColumn = 6;

// The key of a list item that stands for catalogue picture `index`: "KEY" and the index.
QString catalogueKey(qint32 index);
// The catalogue index a key of that form names; nothing for any other key.
std::optional<qint32> catalogueIndexFromKey(const QString& key);
// The picture at catalogue `index`, or none when the index lies outside the catalogue or
// names an empty entry.
FilePtr catalogueEntry(const ControlState& state, qint32 index);
// The same for an index written as text (a cell's Tag); none for a text that is no number.
FilePtr catalogueEntry(const ControlState& state, const QString& index);
// Adds the seven-column row of the catalogue lists ("File Name", "Created", "Modified",
// "Accessed", "Size", "Type", "Tag") for picture `index`. Reads the file's attributes.
ListItem* addCatalogueListItem(ListItems& items, const File& file, qint32 index);

} // namespace vk
