// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace vk {

// Selects the whole text of a text box or an editable combo box; any other part is left alone.
void SelectAllText(QWidget* part);

} // namespace vk
