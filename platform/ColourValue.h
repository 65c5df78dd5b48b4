// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

namespace vk {

// Colours as the design settings store them: 0x00BBGGRR (red in the low byte), or, with the
// top bit set, the index of a system colour in the low byte.
inline constexpr quint32 SystemColourFlag = 0x80000000;
inline constexpr quint32 SystemScrollBarColour = 0x80000000;
inline constexpr quint32 SystemDesktopColour = 0x80000001;
inline constexpr quint32 SystemActiveTitleBarColour = 0x80000002;
inline constexpr quint32 SystemInactiveTitleBarColour = 0x80000003;
inline constexpr quint32 SystemMenuBarColour = 0x80000004;
inline constexpr quint32 SystemWindowColour = 0x80000005;
inline constexpr quint32 SystemWindowFrameColour = 0x80000006;
inline constexpr quint32 SystemMenuTextColour = 0x80000007;
inline constexpr quint32 SystemWindowTextColour = 0x80000008;
inline constexpr quint32 SystemTitleBarTextColour = 0x80000009;
inline constexpr quint32 SystemActiveBorderColour = 0x8000000A;
inline constexpr quint32 SystemInactiveBorderColour = 0x8000000B;
inline constexpr quint32 SystemApplicationWorkspaceColour = 0x8000000C;
inline constexpr quint32 SystemHighlightColour = 0x8000000D;
inline constexpr quint32 SystemHighlightTextColour = 0x8000000E;
inline constexpr quint32 SystemButtonFaceColour = 0x8000000F;
inline constexpr quint32 SystemButtonShadowColour = 0x80000010;
inline constexpr quint32 SystemGrayTextColour = 0x80000011;
inline constexpr quint32 SystemButtonTextColour = 0x80000012;
inline constexpr quint32 SystemInactiveTitleBarTextColour = 0x80000013;
inline constexpr quint32 SystemButtonHighlightColour = 0x80000014;
inline constexpr quint32 System3DDarkShadowColour = 0x80000015;
inline constexpr quint32 System3DLightColour = 0x80000016;
inline constexpr quint32 SystemToolTipTextColour = 0x80000017;
inline constexpr quint32 SystemToolTipBackgroundColour = 0x80000018;

// The stored form of an RGB colour.
inline constexpr quint32 rgbValue(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

// The colour a stored value means; system colours come from the palette's roles.
QColor colourFromValue(quint32 value, const QPalette& palette = QPalette());

} // namespace vk
