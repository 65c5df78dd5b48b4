// SPDX-License-Identifier: MIT
// Forwards to platform/ColourValue.h under the old names, until every file includes that.
#pragma once

#include "platform/ColourValue.h"

namespace vk {

inline QColor oleColor(quint32 value, const QPalette& palette = QPalette()) { return colourFromValue(value, palette); }

inline constexpr quint32 oleRgb(int red, int green, int blue) { return rgbValue(red, green, blue); }

} // namespace vk
