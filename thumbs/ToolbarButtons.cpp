// SPDX-License-Identifier: MIT
#include "thumbs/ToolbarButtons.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/SharedOperations.h"

namespace vk {

// Keeps only the reference to `operations`, which must outlive this object; `parts` is used just
// here, so its toolbar must already exist.
ToolbarButtons::ToolbarButtons(ConstituentParts& parts, SharedOperations& operations) : m_operations(operations)
{
    // With `this` as context, Qt drops the connection when this object is destroyed, before the
    // captured pointer could dangle.
    connect(parts.tbThumbToolbar, &Toolbar::ButtonClick, this,
            partHandler([this](const QString& key) { ButtonClick(key); }));
}

void ToolbarButtons::ButtonClick(const QString& key)
{
    // The chain runs at most one operation per click.
    if (key == ToolbarKey::Magnifier)
        m_operations.ToggleMagnifierMode();
    else if (key == ToolbarKey::Sounds)
        m_operations.ToggleSounds();
    else if (key == ToolbarKey::SlideShow)
        m_operations.ToggleSlideShow();
}

} // namespace vk
