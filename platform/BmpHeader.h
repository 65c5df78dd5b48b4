// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

namespace vk {

class ContentBytes;

// The declared size of BMP content and the bytes its pixel data must fill.
PictureHeader readBmpHeader(ContentBytes& bytes);

} // namespace vk
