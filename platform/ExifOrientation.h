// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"

#include <QImageIOHandler>

namespace vk {

// How the EXIF data the header located in the file (PNG's eXIf chunk, WebP's EXIF chunk) says
// the picture is turned; none when there is none, it is larger than an EXIF block may be, or it
// cannot be read. The data may start with the "Exif\0\0" of a JPEG segment or without it.
QImageIOHandler::Transformations exifOrientation(int fd, const PictureHeader& header);

} // namespace vk
