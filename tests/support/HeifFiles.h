// SPDX-License-Identifier: MIT
// HEIC and AVIF files encoded with libheif at test time (x265 and aom), with a stored thumbnail
// and an orientation when asked. Header-only, so the benchmarks and the fuzz seed maker use the
// same writer as the tests.
#pragma once

#include <QByteArray>
#include <QImage>

#include <libheif/heif.h>

#include <cstring>

namespace vk::test {

struct HeifEncoding {
    heif_compression_format codec = heif_compression_HEVC;
    heif_orientation orientation = heif_orientation_normal; // stored as the file's irot and imir boxes
    int quality = 80;
    // A stored thumbnail of this picture, fitted in a square of thumbnailSide (none when 0 or
    // when the picture fits it already).
    QImage thumbnail = {};
    int thumbnailSide = 0;
};

namespace heif_detail {

inline heif_error appendTo(heif_context*, const void* data, size_t size, void* user)
{
    static_cast<QByteArray*>(user)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The picture as libheif's interleaved 8-bit RGB; null when it cannot be made.
inline heif_image* rgbImage(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_image* image = nullptr;
    if (heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code
        != heif_error_Ok)
        return nullptr;
    if (heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code != heif_error_Ok) {
        heif_image_release(image);
        return nullptr;
    }
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    return image;
}

} // namespace heif_detail

// Whether libheif here can write files of `codec`.
inline bool canEncode(heif_compression_format codec) { return heif_have_encoder_for_format(codec) != 0; }

// `picture` encoded as HEIC (HEVC) or AVIF (AV1); empty when the encoder is missing or fails.
inline QByteArray heifOf(const QImage& picture, const HeifEncoding& how = {})
{
    QByteArray bytes;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = heif_detail::rgbImage(picture);
    heif_image* thumbnail = how.thumbnail.isNull() ? nullptr : heif_detail::rgbImage(how.thumbnail);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = how.orientation;
    heif_image_handle* handle = nullptr;
    bool ok = image && heif_context_get_encoder_for_format(context, how.codec, &encoder).code == heif_error_Ok;
    if (ok) {
        heif_encoder_set_lossy_quality(encoder, how.quality);
        // The fastest settings of each: fixtures are made by the dozen.
        if (how.codec == heif_compression_HEVC)
            heif_encoder_set_parameter_string(encoder, "preset", "ultrafast");
        else
            heif_encoder_set_parameter_integer(encoder, "speed", 9);
        ok = heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok;
    }
    if (ok && thumbnail && how.thumbnailSide > 0) {
        heif_image_handle* thumbnailHandle = nullptr;
        ok = heif_context_encode_thumbnail(context, thumbnail, handle, encoder, options, how.thumbnailSide,
                                           &thumbnailHandle)
                 .code
            == heif_error_Ok;
        if (thumbnailHandle)
            heif_image_handle_release(thumbnailHandle);
    }
    heif_writer writer {1, heif_detail::appendTo};
    if (ok && heif_context_write(context, &writer, &bytes).code != heif_error_Ok)
        bytes.clear();
    if (!ok)
        bytes.clear();
    if (handle)
        heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    if (thumbnail)
        heif_image_release(thumbnail);
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

} // namespace vk::test
