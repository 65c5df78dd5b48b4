// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace vk {

// Gives `root`'s contents a new layout scale (see Twips.h) and places again, at it, every part
// inside that was last placed in twips and has not been moved by other means since.
void setLayoutScale(QWidget& root, double scale);

} // namespace vk
