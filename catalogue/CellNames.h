// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

struct ConstituentParts;
struct ControlState;

// What a screen reader calls a cell that shows no picture.
inline constexpr QLatin1String EmptyCellName{"empty"};

// What a screen reader calls a cell with this Tag: "<file name>, picture <n> of <total>, page
// <p> of <pages>", from the catalogue entry the tag names and the page in the state; the empty
// name when the tag names none. Reads nothing from disk.
QString cellName(const ControlState& state, const QString& tag);

// Names cells 1 to 25 after what they show now. A cell whose name changes tells screen readers
// so (the focused cell is read again after a page turn); an unchanged name costs nothing more.
void nameCells(const ControlState& state, ConstituentParts& parts);

} // namespace vk
