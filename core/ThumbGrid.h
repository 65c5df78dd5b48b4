// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace vk {

// The thumbnail page: 25 cells, five to a row, numbered 1 to 25 row by row.
inline constexpr int ThumbsPerPage = 25;
inline constexpr int CellsPerRow = 5;

// Cell geometry in twips, inside the thumbnail area.
inline constexpr int CellWidth = 2000;
inline constexpr int CellHeight = 1800;
inline constexpr int CellGap = 100;
inline constexpr int CellPitchX = CellWidth + CellGap;
inline constexpr int CellPitchY = CellHeight + CellGap;
inline constexpr int FirstCellLeft = 120;
inline constexpr int FirstCellTop = 100;
// Where the hidden cell template sits.
inline constexpr int CellTemplateTop = 120;
// How far a bookmark frame reaches out around its cell.
inline constexpr int FrameMargin = 50;
// A focused cell grows by this much at its top and left; the focus mark reaches this far
// around the grown cell.
inline constexpr int FocusGrowth = 30;
inline constexpr int FocusMarkMargin = 50;

// The first catalogue index a page shows: the one its range starts at, 1 for the first page.
inline constexpr qint64 firstThumbOfPage(qint64 page)
{
    const qint64 first = page * ThumbsPerPage - ThumbsPerPage;
    return first == 0 ? 1 : first;
}

inline constexpr int cellRow(int cell) { return (cell - 1) / CellsPerRow; }
inline constexpr int cellColumn(int cell) { return (cell - 1) % CellsPerRow; }
inline constexpr int cellLeft(int cell) { return FirstCellLeft + cellColumn(cell) * CellPitchX; }
inline constexpr int cellTop(int cell) { return FirstCellTop + cellRow(cell) * CellPitchY; }

} // namespace vk
