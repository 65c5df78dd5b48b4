// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vk {

// The type description of a file, decided by its extension alone (no data is read):
// .jpg .jpeg .jpe .jfif "JPEG Image", .bmp .dib "Bitmap Image", .gif "GIF Image",
// any other extension its upper-case form followed by " File", no extension "File".
QString fileTypeText(const QString& fileName);

} // namespace vk
