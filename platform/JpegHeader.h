// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size and scan layout of JPEG content, walking its segments up to the first scan.
PictureHeader readJpegHeader(ContentBytes& bytes);

} // namespace vk
