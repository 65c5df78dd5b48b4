// SPDX-License-Identifier: MIT
#pragma once

#include "platform/SharedThumbnailStore.h"

namespace vk::fuzz {

// The photo whose stored thumbnail the store target reads, and the cell it is read for (the
// "large" class covers it). The seed maker writes its thumbnails for the same photo.
inline SharedThumbnailStore::Original storedThumbnailOriginal()
{
    return {QByteArrayLiteral("/photos/harbour at dusk.jpg"), 1700000000, 2345678, QSize(4000, 3000),
            QByteArrayLiteral("image/jpeg")};
}
inline constexpr QSize StoredThumbnailCell(133, 120);

} // namespace vk::fuzz
