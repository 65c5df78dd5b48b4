// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

// Lets screen readers see every picture box in the role its owner gave it
// (PictureBox::setAccessibleRole), read when asked, so a role given after the box was first
// looked at still counts. Installing it again does nothing.
void installPictureBoxAccessibility();

} // namespace vk
