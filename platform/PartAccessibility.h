// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Lets screen readers see the parts that draw themselves: a picture box in the role its owner
// gave it (PictureBox::setAccessibleRole, read when asked, so a role given after the box was
// first looked at still counts), and a status bar as one, named by the texts of its panels.
// Installing it again does nothing.
void installPartAccessibility();

} // namespace vk
