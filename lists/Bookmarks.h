// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMimeData;
class QRect;

namespace vk {

class HostEvents;
class InputBoxService;
class MessageBoxService;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// The Bookmarks list's columns after the name: the page, the cell on it, the catalogue index.
namespace BookmarkColumn {
enum : int { Page = 1, Thumbnail = 2, Tag = 3 };
}

// The bookmarks: named references to a page and a cell, listed and framed on the grid.
class Bookmarks : public QObject {
    Q_OBJECT
public:
    // Takes a thumbnail dropped on the grid between the cells, and follows the bookmark menu's
    // Remove and Clear.
    Bookmarks(ControlState& state, ConstituentParts& parts, HostEvents& events, InputBoxService& inputBox,
              MessageBoxService& messageBox, SharedOperations& operations);

    // Asks for a name and bookmarks the selected cell of the current page; nothing while
    // bookmarks are off, without a selected picture, or when the user gives no name. A name
    // holding "^" or a line break is refused with a message, as the bookmark file could not
    // keep it. A picture that has a bookmark already keeps that one, under the new name and
    // place.
    void AddBookmark();
    // Removes the selected bookmark and tells the host; with none selected nothing is removed
    // and nothing is told. The preview is blanked and the frames follow either way.
    void RemoveBookmark();
    // Empties the bookmark list, blanks its preview and hides every frame.
    void BookmarksClear();
    // Frames the cells of the current page that a bookmark names; a bookmark whose page or
    // cell text is not a number frames nothing.
    void ShowBookmarkFrames();
    void HideBookmarkFrames();

private:
    // Whether this control's thumbnail dropped at (x, y), twips in the grid, lies between the
    // cells; when it does not, `refusedArea` (if given) becomes the part under it, in twips.
    bool dropsOnTheGrid(const QMimeData* data, float x, float y, QRect* refusedArea = nullptr) const;

    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    InputBoxService& m_inputBox;
    MessageBoxService& m_messageBox;
    SharedOperations& m_operations;
};

} // namespace vk
