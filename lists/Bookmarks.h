// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

struct ConstituentParts;
struct ControlState;

// The bookmarks: named references to a page and a cell, listed and framed on the grid.
class Bookmarks {
public:
    Bookmarks(const ControlState& state, ConstituentParts& parts) : m_state(state), m_parts(parts) {}

    // Empties the bookmark list.
    void BookmarksClear();
    // Frames the cells of the current page that a bookmark names; a bookmark whose page or
    // cell text is not a number frames nothing.
    void ShowBookmarkFrames();
    void HideBookmarkFrames();

private:
    const ControlState& m_state;
    ConstituentParts& m_parts;
};

} // namespace vk
