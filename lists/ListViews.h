// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

#include <QObject>
#include <optional>

namespace vk {

class ControlServices;
class ListItem;
class ListView;
class MenuEntry;
class PictureBox;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// What the Files, Basket and Bookmarks lists share: sorting by a clicked column, previewing
// the clicked item, the right-press menu, the double click and the Delete key.
class ListViews : public QObject {
    Q_OBJECT
public:
    enum class Which { Files, Basket, Bookmarks };

    // Follows the three lists' events.
    ListViews(ControlState& state, ConstituentParts& parts, ControlServices& services, SharedOperations& operations);

    // Sorts by the clicked column (1-based header index); clicking the column sorted last
    // reverses the direction, any other column keeps it.
    void ColumnClick(Which which, int headerIndex);
    // Makes the item's picture the list's chosen file and paints it into the preview box. An
    // item that names no picture of the current catalogue changes nothing; a picture that
    // cannot be drawn leaves the preview blank.
    void ItemClick(Which which, const ListItem& item);
    // Paints each list's chosen picture into its preview again, at the preview's present size.
    void RedrawPreviews();
    void MouseDown(Which which, short button);
    void DblClick(Which which);
    void KeyDown(Which which, short keyCode);

private:
    struct List {
        ListView* view;
        PictureBox* preview;
        FilePtr ControlState::*chosen;
        size_t sortPair; // index of the list's first field in SortKeyState
        MenuEntry* menu;
        int tagColumn;
    };
    List list(Which which) const;
    void connectList(Which which);
    std::optional<qint32> catalogueIndexOf(const ListItem& item, int tagColumn) const;
    void followSelectedBookmark();

    ControlState& m_state;
    ConstituentParts& m_parts;
    ControlServices& m_services;
    SharedOperations& m_operations;
};

} // namespace vk
