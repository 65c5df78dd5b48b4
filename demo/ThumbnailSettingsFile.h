// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

class QSettings;

// The "thumbnails" group of the demo's settings file: how the control keeps, makes and draws its
// thumbnails. A key that is missing keeps the control's own default.
vk::ThumbnailSettings readThumbnailSettings(QSettings& settings);
