// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

class HostEvents;
class InputBoxService;
class MessageBoxService;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// The bookmarks: named references to a page and a cell, listed and framed on the grid.
class Bookmarks {
public:
    Bookmarks(ControlState& state, ConstituentParts& parts, HostEvents& events, InputBoxService& inputBox,
              MessageBoxService& messageBox, SharedOperations& operations);

    // Asks for a name and bookmarks the selected cell of the current page; nothing while
    // bookmarks are off, without a selected picture, or when the user gives no name. A name
    // holding "^" or a line break is refused with a message, as the bookmark file could not
    // keep it.
    void AddBookmark();
    // Empties the bookmark list, blanks its preview and hides every frame.
    void BookmarksClear();
    // Frames the cells of the current page that a bookmark names; a bookmark whose page or
    // cell text is not a number frames nothing.
    void ShowBookmarkFrames();
    void HideBookmarkFrames();

private:
    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    InputBoxService& m_inputBox;
    MessageBoxService& m_messageBox;
    SharedOperations& m_operations;
};

} // namespace vk
