// SPDX-License-Identifier: MIT
#include "catalogue/CatalogueListItem.h"

#include "core/ControlState.h"
#include "platform/ListItems.h"
#include "platform/PictureKinds.h"

namespace vk {

namespace {
const QLatin1String CatalogueKeyPrefix("KEY");
}

QString catalogueKey(qint32 index) { return CatalogueKeyPrefix + QString::number(index); }

// Turns "KEY12" into 12. A key without the prefix never reaches toInt, so ok stays false and the
// result is empty; "KEY" alone or "KEYx" fails in toInt. The number is not range-checked here:
// "KEY0" gives 0, which catalogueEntry then refuses.
std::optional<qint32> catalogueIndexFromKey(const QString& key)
{
    bool ok = false;
    const qint32 index = key.startsWith(CatalogueKeyPrefix) ? key.mid(CatalogueKeyPrefix.size()).toInt(&ok) : 0;
    return ok ? std::optional<qint32>(index) : std::nullopt;
}

FilePtr catalogueEntry(const ControlState& state, qint32 index)
{
    // Index 0 is refused because the scan stores pictures from 1 up. With a catalogue of size 4,
    // indexes 1 to 3 are read, and a slot not yet filled comes back as a null pointer.
    const auto& catalogue = state.PicArray;
    if (!catalogue || index < 1 || index >= catalogue->size())
        return {};
    return catalogue->at(index);
}

FilePtr catalogueEntry(const ControlState& state, const QString& index)
{
    bool ok = false;
    const qint32 number = index.toInt(&ok);
    return ok ? catalogueEntry(state, number) : FilePtr();
}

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
    // A picture's kind describes it; the kinds listed by default read as the file's own type.
    const QString& kindText = pictureKindTypeText(pictureKindOfName(file.Name()));
    // An empty kind text is the sign to fall back on the file's own type.
    item->setSubItem(5, kindText.isEmpty() ? file.Type() : kindText);
    item->setSubItemNumber(CatalogueTagColumn, index);
    return item;
}

} // namespace vk
