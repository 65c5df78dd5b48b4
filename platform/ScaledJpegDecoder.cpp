// SPDX-License-Identifier: MIT
#include "platform/ScaledJpegDecoder.h"

#include "platform/ContentBytes.h"
#include "platform/JpegMappedArrays.h"
#include "platform/MappedImage.h"
#include "platform/PictureHeader.h"
#include "platform/RowShrinker.h"
#include "platform/ThreadScaling.h"

#include <QIODevice>
#include <QtMath>

#include <csetjmp>
#include <cstdio>
#include <vector>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jerror.h>
#include <jpeglib.h>

namespace vk {

namespace {

constexpr qint64 InputBytes = 4096;
// The 32-bit layout of QImage::Format_RGB32 in memory.
constexpr J_COLOR_SPACE Rgb32ColourSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The smallest n/8 that covers `pixels`, reckoned as Qt's reader reckons it.
int scaleNumerator(QSize size, QSize pixels)
{
    const double factor = qMin(double(size.width()) / pixels.width(), double(size.height()) / pixels.height());
    return qBound(1, qCeil(8 / factor), 8);
}

struct Source {
    jpeg_source_mgr manager;
    QIODevice* device;
    JOCTET buffer[InputBytes];
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    qint64 read = source->device->read(reinterpret_cast<char*>(source->buffer), InputBytes);
    if (read <= 0) {
        // Data that ends early gets an end marker, as libjpeg's own sources give it, and a
        // warning; the device has noted the read past its end.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = JOCTET(0xFF);
        source->buffer[1] = JOCTET(JPEG_EOI);
        read = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(read);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr& manager = reinterpret_cast<Source*>(info->src)->manager;
    while (count > long(manager.bytes_in_buffer)) {
        count -= long(manager.bytes_in_buffer);
        fillInput(info);
    }
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= size_t(count);
    }
}

// libjpeg reports errors through a callback that must not return; it jumps back to the decode.
// Warnings (corrupt or short data) are let pass, as Qt's reader lets them, and nothing is printed.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void failOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

struct Decompression {
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    Source source {};
    JpegMappedArrays arrays;
};

// Reads the header and starts the decode at the scale for `pixels`. Holds nothing that needs
// destroying, so that a jump out of libjpeg back into it skips no destructor.
ScaledJpegDecoder::Outcome start(Decompression& d, QSize pixels)
{
    if (setjmp(d.errors.jump) != 0)
        return ScaledJpegDecoder::Outcome::Failed;
    jpeg_read_header(&d.info, TRUE);
    if (d.info.out_color_space != JCS_RGB && d.info.out_color_space != JCS_GRAYSCALE)
        return ScaledJpegDecoder::Outcome::NotHandled;
    d.info.scale_num = unsigned(scaleNumerator(QSize(int(d.info.image_width), int(d.info.image_height)), pixels));
    d.info.scale_denom = 8;
    d.info.out_color_space = Rgb32ColourSpace;
    jpeg_start_decompress(&d.info);
    return ScaledJpegDecoder::Outcome::Decoded;
}

// Reads every row, into `into` when given, else through `row` into `shrinker`. The same holds.
bool readRows(Decompression& d, QImage* into, JSAMPLE* row, RowShrinker* shrinker)
{
    if (setjmp(d.errors.jump) != 0)
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW target = into ? into->scanLine(int(d.info.output_scanline)) : row;
        jpeg_read_scanlines(&d.info, &target, 1);
        if (!into)
            shrinker->addRow(reinterpret_cast<const QRgb*>(row));
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// What each worker thread keeps from one decode to the next: the row libjpeg writes into, and the
// scaled-down picture of the last small decode, taken again when the next one has its size.
struct ThreadBuffers {
    std::vector<JSAMPLE> row;
    QImage picture;
};

ThreadBuffers& threadBuffers()
{
    thread_local ThreadBuffers buffers;
    return buffers;
}

} // namespace

QSize ScaledJpegDecoder::decodedSize(QSize size, QSize pixels)
{
    if (size.isEmpty() || pixels.isEmpty())
        return {};
    const qint64 numerator = scaleNumerator(size, pixels);
    return QSize(int(divUp(size.width() * numerator, 8)), int(divUp(size.height() * numerator, 8)));
}

bool ScaledJpegDecoder::streamsRows(QSize size, QSize pixels)
{
    const QSize decoded = decodedSize(size, pixels);
    return qsizetype(decoded.width()) * decoded.height() >= QtSplitsScalingFrom;
}

ScaledJpegDecoder::Outcome ScaledJpegDecoder::decode(QIODevice& device, QSize pixels, QImage& out)
{
    out = QImage();
    if (pixels.isEmpty())
        return Outcome::Failed;
    Decompression d;
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = failOnError;
    d.errors.manager.emit_message = ignoreMessage;
    jpeg_create_decompress(&d.info);
    d.arrays.install(d.info);
    d.info.mem->max_memory_to_use = long(2 * PictureDecodeLimitBytes);
    d.source.device = &device;
    d.source.manager.init_source = initSource;
    d.source.manager.fill_input_buffer = fillInput;
    d.source.manager.skip_input_data = skipInput;
    d.source.manager.resync_to_restart = jpeg_resync_to_restart;
    d.source.manager.term_source = termSource;
    d.info.src = &d.source.manager;

    Outcome outcome = start(d, pixels);
    if (outcome == Outcome::Decoded) {
        const QSize decoded(int(d.info.output_width), int(d.info.output_height));
        ThreadBuffers& buffers = threadBuffers();
        bool read = false;
        if (qsizetype(decoded.width()) * decoded.height() >= QtSplitsScalingFrom) {
            buffers.row.resize(size_t(decoded.width()) * 4);
            RowShrinker shrinker(decoded, pixels.boundedTo(decoded), QImage::Format_RGB32);
            read = readRows(d, nullptr, buffers.row.data(), &shrinker);
            if (read)
                out = scaledInThisThread(shrinker.result(), pixels);
        } else {
            if (buffers.picture.size() != decoded)
                buffers.picture = mappedImage(decoded, QImage::Format_RGB32);
            read = !buffers.picture.isNull() && readRows(d, &buffers.picture, nullptr, nullptr);
            if (read)
                out = scaledInThisThread(buffers.picture, pixels);
        }
        outcome = read && !out.isNull() ? Outcome::Decoded : Outcome::Failed;
    }
    jpeg_destroy_decompress(&d.info);
    return outcome;
}

} // namespace vk
