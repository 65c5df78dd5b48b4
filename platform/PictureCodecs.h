// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureHeader.h"
#include "platform/PictureKinds.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

class QImageReader;

namespace vk {

class ContentBytes;
class DescriptorReader;

// How one kind of picture content is read: the one place where each kind's header reader and
// decoder are chosen. A kind whose entry has no header reader yet is never recognised, and so its
// files load as no picture (an empty cell).
struct PictureCodec {
    PictureFormat format = PictureFormat::Unknown;
    PictureKind kind = PictureKind::None;
    // Qt's name of the decoder it is read with, where Qt's image plugins read it.
    const char* qtFormat = nullptr;
    // As the shared thumbnail store records the original's type.
    const char* mimeType = nullptr;
    // As the file properties window names it.
    const char* displayName = nullptr;
    // Recognised by its first bytes whatever the file is called; otherwise only a file whose
    // name is of this kind is asked about (camera raw files hold TIFF directories, but are not
    // drawn as TIFF pictures).
    bool byContent = true;
    // Whether Qt's reader tells how the picture is turned (read as the file loads); for the
    // others, the EXIF data the header reader located does (PNG, WebP).
    bool oriented = false;

    // The header when the content starts as this kind's does; an invalid one otherwise.
    PictureHeader (*readHeader)(ContentBytes& bytes) = nullptr;
    // Whether the content, `size` bytes, is whole as far as its layout tells before any decode;
    // none: the decode alone tells.
    bool (*isComplete)(ContentBytes& bytes, qint64 size) = nullptr;
    // Decodes what `device` holds, turned as `transformation` says: at exactly `pixels` (the size
    // before the turn), or at its own size for the caller to stretch on its own thread (BMP,
    // GIF); a null image when it does not decode whole.
    QImage (*decode)(DescriptorReader& device, const PictureHeader& header, QSize pixels,
                     QImageIOHandler::Transformations transformation) = nullptr;
};

// The entry of a content format; null for Unknown.
const PictureCodec* pictureCodec(PictureFormat format);
// The entry of a kind; null for None.
const PictureCodec* pictureCodecOfKind(PictureKind kind);

// A reader that hands the bytes to the decoder of `format` alone, within the decode limit, and
// turns the picture as the file says.
void restrictReader(QImageReader& reader, PictureFormat format);

} // namespace vk
