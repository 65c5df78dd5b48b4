// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringView>

namespace vk {

/// The kinds of picture file the control can list, each known by the extensions of its name.
enum class PictureKind : unsigned {
    None = 0,
    Jpeg = 1 << 0, ///< .jpg .jpeg .jpe .jfif
    Bmp = 1 << 1,  ///< .bmp .dib
    Gif = 1 << 2,  ///< .gif
    Png = 1 << 3,  ///< .png
    WebP = 1 << 4, ///< .webp
    Tiff = 1 << 5, ///< .tif .tiff
    Heif = 1 << 6, ///< .heic .heif .hif
    Avif = 1 << 7, ///< .avif
    Raw = 1 << 8,  ///< camera raw files: .dng .cr2 .cr3 .nef .arw .orf .rw2 .raf .pef
};
Q_DECLARE_FLAGS(PictureKinds, PictureKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(PictureKinds)

/// What the control lists unless a host asks for more: JPEG, BMP and GIF.
inline constexpr PictureKinds DefaultPictureKinds =
    PictureKinds(PictureKind::Jpeg) | PictureKind::Bmp | PictureKind::Gif;
/// Every kind there is.
inline constexpr PictureKinds AllPictureKinds = DefaultPictureKinds | PictureKind::Png | PictureKind::WebP
    | PictureKind::Tiff | PictureKind::Heif | PictureKind::Avif | PictureKind::Raw;

/// The kind a file name's extension names, compared without regard to case; None when the
/// extension is no picture kind's (or there is none).
VUEKIT07_EXPORT PictureKind pictureKindOfName(QStringView fileName);
/// The kind's description in the Files list's Type column ("JPEG Image", "PNG Image", ...);
/// empty for None.
VUEKIT07_EXPORT const QString& pictureKindTypeText(PictureKind kind);
/// The kind's short name, lower case ("jpeg", "png", "raw"), as settings files write it.
VUEKIT07_EXPORT QString pictureKindName(PictureKind kind);
/// The kind of that short name, compared without regard to case; None when no kind has it.
VUEKIT07_EXPORT PictureKind pictureKindNamed(QStringView name);
/// The kinds one by one, in the order of their values.
VUEKIT07_EXPORT QList<PictureKind> eachPictureKind();

} // namespace vk
