// SPDX-License-Identifier: MIT
#include "control/DispatchTable.h"

#include <QByteArray>
#include <array>

namespace vk {

namespace {
using K = MemberKind;
constexpr qint32 AboutBoxDispId = -552; // the standard about-box identifier

// A property's get and let rows share one identifier, so identifiers are unique per member and not
// per row. Property identifiers fall as the slots advance, from 0x68030015 for Path to 0x68030000
// for SlideShowMode, while method identifiers rise, apart from the about box. The three list view
// objects have only a get. The size is fixed at 53: an extra row does not compile, but a missing
// one would leave a blank entry with a null name, so change the number together with the rows.
constexpr std::array<DispatchMember, 53> members = {{
    {"Path", 0x68030015, K::PropertyGet},           {"Path", 0x68030015, K::PropertyLet},
    {"Value", 0x68030014, K::PropertyGet},          {"Value", 0x68030014, K::PropertyLet},
    {"Parameter1", 0x68030013, K::PropertyGet},     {"Parameter1", 0x68030013, K::PropertyLet},
    {"Parameter2", 0x68030012, K::PropertyGet},     {"Parameter2", 0x68030012, K::PropertyLet},
    {"GoToThumbNail", 0x60030020, K::Method},       {"BookmarksClear", 0x60030023, K::Method},
    {"GetPathAndDisplay", 0x60030063, K::Method},   {"ProcessingCancel", 0x60030071, K::Method},
    {"Clear", 0x6003007B, K::Method},               {"ShowAboutBoxProc", AboutBoxDispId, K::Method},
    {"BasketClear", 0x60030083, K::Method},         {"BasketRemoveItem", 0x60030084, K::Method},
    {"UserMenuItems", 0x60030085, K::Method},
    {"Count", 0x68030011, K::PropertyGet},          {"Count", 0x68030011, K::PropertyLet},
    {"Pages", 0x68030010, K::PropertyGet},          {"Pages", 0x68030010, K::PropertyLet},
    {"Sounds", 0x6803000F, K::PropertyGet},         {"Sounds", 0x6803000F, K::PropertyLet},
    {"HoverSelection", 0x6803000E, K::PropertyGet}, {"HoverSelection", 0x6803000E, K::PropertyLet},
    {"TabFiles", 0x6803000D, K::PropertyGet},       {"TabFiles", 0x6803000D, K::PropertyLet},
    {"TabBasket", 0x6803000C, K::PropertyGet},      {"TabBasket", 0x6803000C, K::PropertyLet},
    {"TabBookmarks", 0x6803000B, K::PropertyGet},   {"TabBookmarks", 0x6803000B, K::PropertyLet},
    {"MenuThumbnail", 0x6803000A, K::PropertyGet},  {"MenuThumbnail", 0x6803000A, K::PropertyLet},
    {"Zoom", 0x68030009, K::PropertyGet},           {"Zoom", 0x68030009, K::PropertyLet},
    {"TabThumbnailsCaption", 0x68030008, K::PropertyGet}, {"TabThumbnailsCaption", 0x68030008, K::PropertyLet},
    {"TabFilesCaption", 0x68030007, K::PropertyGet},      {"TabFilesCaption", 0x68030007, K::PropertyLet},
    {"TabBasketCaption", 0x68030006, K::PropertyGet},     {"TabBasketCaption", 0x68030006, K::PropertyLet},
    {"TabBookmarksCaption", 0x68030005, K::PropertyGet},  {"TabBookmarksCaption", 0x68030005, K::PropertyLet},
    {"FilesListviewObject", 0x68030004, K::PropertyGet},
    {"BasketListviewObject", 0x68030003, K::PropertyGet},
    {"BookmarksListviewObject", 0x68030002, K::PropertyGet},
    {"GetFileFromPicArray", 0x6003008C, K::Method},
    {"TabHeight", 0x68030001, K::PropertyGet},      {"TabHeight", 0x68030001, K::PropertyLet},
    {"SlideShowMode", 0x68030000, K::PropertyGet},  {"SlideShowMode", 0x68030000, K::PropertyLet},
    {"ToolTipCreate", 0x6003008D, K::Method},       {"ToolTipDestroy", 0x6003008E, K::Method},
}};

// The rows follow the order in which HostEvents declares its events, and the numbers run from 1
// without gaps, so a member number is its index plus one: KeyDown sits at index 20 and has number
// 21.
constexpr std::array<EventMember, 26> events = {{
    {"OnThumbNailClick", 1},     {"OnThumbNailDoubleClick", 2}, {"OnThumbNailGotGocus", 3},
    {"OnThumbNailLostGocus", 4}, {"OnThumbNailMouseDown", 5},   {"OnThumbNailMouseMove", 6},
    {"OnThumbNailMouseUp", 7},   {"OnThumbNailKeyDown", 8},     {"OnThumbNailKeyPress", 9},
    {"OnThumbNailKeyUp", 10},    {"SelectedThumbNailImage", 11}, {"OnPageSelection", 12},
    {"BeforProcessing", 13},     {"WhileProcessing", 14},       {"AfterProcessing", 15},
    {"AddToBasket", 16},         {"RemoveFromBasket", 17},      {"AddToBookmarks", 18},
    {"RemoveFromBookmarks", 19}, {"UserMenuItemClick", 20},     {"KeyDown", 21},
    {"KeyPress", 22},            {"KeyUp", 23},                 {"MouseDown", 24},
    {"MouseMove", 25},           {"MouseUp", 26},
}};
} // namespace

// Both spans view arrays with static storage, so they stay valid for the whole run and callers
// need not copy them.
std::span<const DispatchMember> dispatchSlots() { return members; }
std::span<const EventMember> eventMembers() { return events; }

// Scans the slots in order and returns the first match. For a property that is the get row, whose
// identifier also serves the let: "path" stops at slot 0 and gives 0x68030015. Event names are not
// searched, so "KeyDown" gives 0.
qint32 dispIdOf(const char* name)
{
    for (const DispatchMember& m : members) {
        // A null name matches no row, because qstricmp ranks null apart from a real string.
        if (qstricmp(m.name, name) == 0)
            return m.dispId;
    }
    // No row uses 0, so it cannot be mistaken for a member's identifier.
    return 0;
}

} // namespace vk
