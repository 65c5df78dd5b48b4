// SPDX-License-Identifier: MIT
#include "platform/StrictJpegDecoder.h"

#include "platform/DcCoefficientArrays.h"
#include "platform/DecodeCancellation.h"
#include "platform/RecycledImage.h"

#include <QtMath>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>

namespace vk {

namespace {

// libjpeg reports errors through a callback that must not return; it jumps back to the decode.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void failOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Level -1 is a warning about the data (it was corrupt or ended early); the other levels are
// traces, which are ignored. Nothing is printed.
void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// libjpeg reports its progress a row of blocks at a time, as it reads the scans and as it makes
// the rows: a decode nobody wants any more (DecodeCancellation) ends there, as on an error.
void stopWhenCancelled(j_common_ptr info)
{
    if (DecodeCancellation::requested())
        std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// The 32-bit layout of QImage::Format_RGB32 in memory.
constexpr J_COLOR_SPACE Rgb32ColourSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// How a decode differs between its uses.
struct DecodeChoice {
    QSize atLeast;          // the smallest scale that still covers it
    bool smoothing = true;  // libjpeg's smoothing of blocks whose coefficients are not all known
    bool keepGrey = false;  // a grey picture as 8-bit grey rather than 32 bits
    bool dcOnly = false;    // a stream without the AC scans of the components drawn a pixel a block
    long long keptTwoPointFrom = KeptTwoPointFromBytes;
};

// Holds nothing that needs destroying, so that a jump out of libjpeg back into it skips no
// destructor; the image it fills belongs to the caller.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& data, QSize declared,
                const DecodeChoice& choice, DcCoefficientArrays& arrays, QImage& out)
{
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (int(info.image_width) != declared.width() || int(info.image_height) != declared.height())
        return false;
    const double factor = qMin(double(info.image_width) / choice.atLeast.width(),
                               double(info.image_height) / choice.atLeast.height());
    info.scale_num = unsigned(qBound(1, qCeil(8 / factor), 8));
    info.scale_denom = 8;
    info.do_block_smoothing = choice.smoothing ? TRUE : FALSE;
    const bool grey = choice.keepGrey && info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : Rgb32ColourSpace;
    arrays.twoPointFromBytes = choice.keptTwoPointFrom;
    if (choice.dcOnly)
        keepDcCoefficientsOnly(info, arrays);
    jpeg_start_decompress(&info);
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    // The picture a decode from the DC scans makes is stretched to its cell and dropped.
    out = choice.dcOnly ? recycledImage(int(info.output_width), int(info.output_height), format)
                        : QImage(int(info.output_width), int(info.output_height), format);
    if (out.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

QImage decode(const QByteArray& data, QSize declared, const DecodeChoice& choice)
{
    if (data.isEmpty() || declared.isEmpty() || choice.atLeast.isEmpty())
        return {};
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failOnError;
    errors.manager.emit_message = failOnWarning;
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress {};
    progress.progress_monitor = stopWhenCancelled;
    info.progress = &progress;
    QImage image;
    DcCoefficientArrays arrays;
    const bool decoded = decodeInto(info, errors, data, declared, choice, arrays, image);
    jpeg_destroy_decompress(&info);
    giveBackDcCoefficients(arrays);
    return decoded ? image : QImage();
}

} // namespace

QImage decodeJpegStrictly(const QByteArray& data, QSize declared, QSize atLeast)
{
    return decode(data, declared, DecodeChoice{atLeast});
}

QImage decodeJpegEighthStrictly(const QByteArray& data, QSize declared)
{
    return decodeJpegEighthStrictly(data, declared, KeptTwoPointFromBytes);
}

QImage decodeJpegEighthStrictly(const QByteArray& data, QSize declared, long long keptTwoPointFrom)
{
    // One pixel a block: the smallest target there is.
    return decode(data, declared, DecodeChoice{QSize(1, 1), false, true, true, keptTwoPointFrom});
}

} // namespace vk
