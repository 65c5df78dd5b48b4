// SPDX-License-Identifier: MIT
#include "platform/HeifPicture.h"

#include "platform/ContentBytes.h"
#include "platform/EmbeddedThumbnail.h"
#include "platform/PictureHeader.h"
#include "platform/ThreadScaling.h"

#include <QIODevice>
#include <QList>

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vk {

namespace {

// libheif decodes the coded planes (4:2:0 at 8 bits is 1.5 bytes a pixel, 3 at 10 bits), assembles
// the tiles of a grid image into one picture and converts that to interleaved RGB or RGBA while
// it still holds the planes: this much a pixel covers both at once.
constexpr qint64 DecodeBytesPerPixel = 8;
// The stretched result, and a second copy while it is converted.
constexpr qint64 ResultBytesPerPixel = 8;

struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsDeleter {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;

// libheif reads through these, from the device alone, and learns where the data ends.
QIODevice* deviceOf(void* user) { return static_cast<QIODevice*>(user); }
int64_t position(void* user) { return deviceOf(user)->pos(); }
int readBytes(void* data, size_t size, void* user)
{
    return deviceOf(user)->read(static_cast<char*>(data), qint64(size)) == qint64(size) ? 0 : 1;
}
int seekTo(int64_t at, void* user)
{
    QIODevice* device = deviceOf(user);
    return at >= 0 && at <= device->size() && device->seek(at) ? 0 : 1;
}
heif_reader_grow_status growTo(int64_t target, void* user)
{
    return target <= deviceOf(user)->size() ? heif_reader_grow_status_size_reached
                                            : heif_reader_grow_status_size_beyond_eof;
}
const heif_reader DeviceReader {1, position, readBytes, seekTo, growTo};

Context openContext(QIODevice& device)
{
    if (!device.isReadable() || !device.seek(0))
        return {};
    Context context(heif_context_alloc());
    if (!context)
        return {};
    // Tiles are decoded on the calling thread: the page's decodes are the parallelism.
    heif_context_set_max_decoding_threads(context.get(), 0);
    if (heif_context_read_from_reader(context.get(), &DeviceReader, &device, nullptr).code != heif_error_Ok)
        return {};
    return context;
}

Handle primaryOf(heif_context* context)
{
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context, &handle).code != heif_error_Ok)
        return {};
    return Handle(handle);
}

QSize sizeOf(const heif_image_handle* handle)
{
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// The primary image's thumbnails of its own shape (a thumbnail not turned as the primary image is
// has the other shape), smallest first.
std::vector<Handle> thumbnailsOf(const heif_image_handle* primary)
{
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    if (count <= 0)
        return {};
    std::vector<heif_item_id> ids(size_t(count), 0);
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    std::vector<Handle> thumbnails;
    for (int i = 0; i < listed; ++i) {
        heif_image_handle* handle = nullptr;
        if (heif_image_handle_get_thumbnail(primary, ids[i], &handle).code != heif_error_Ok)
            continue;
        Handle thumbnail(handle);
        const QSize size = sizeOf(thumbnail.get());
        if (!size.isEmpty() && sameShape(size, sizeOf(primary)))
            thumbnails.push_back(std::move(thumbnail));
    }
    std::sort(thumbnails.begin(), thumbnails.end(), [](const Handle& a, const Handle& b) {
        const QSize sa = sizeOf(a.get());
        const QSize sb = sizeOf(b.get());
        return qint64(sa.width()) * sa.height() < qint64(sb.width()) * sb.height();
    });
    return thumbnails;
}

// The handle's image decoded whole into 8-bit RGB (RGBA where it has alpha) and stretched.
QImage decodeHandle(const heif_image_handle* handle, QSize pixels)
{
    const QSize size = sizeOf(handle);
    if (size.isEmpty() || heifDecodeBytes(size, pixels) > PictureDecodeLimitBytes)
        return {};
    std::unique_ptr<heif_decoding_options, OptionsDeleter> options(heif_decoding_options_alloc());
    if (!options)
        return {};
    options->convert_hdr_to_8bit = 1;
    options->strict_decoding = 1;
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* decoded = nullptr;
    const heif_error error = heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                                               alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                               options.get());
    const std::unique_ptr<heif_image, ImageDeleter> image(decoded);
    if (error.code != heif_error_Ok || !image)
        return {};
    const QSize planeSize(heif_image_get_width(image.get(), heif_channel_interleaved),
                          heif_image_get_height(image.get(), heif_channel_interleaved));
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || planeSize != size || stride < size.width() * (alpha ? 4 : 3))
        return {};
    // Libheif's pixels, read in place.
    const QImage view(plane, size.width(), size.height(), stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // In the formats the JPEG path gives, which the page paints fastest; the copy is ours.
    return scaledInThisThread(view, pixels).convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
}

// The file's context and its primary image, which lives in it: none where libheif reads neither.
struct Primary {
    Context context;
    Handle handle; // released before the context it belongs to
};

Primary openPrimary(QIODevice& device)
{
    Primary opened {openContext(device), {}};
    if (opened.context)
        opened.handle = primaryOf(opened.context.get());
    return opened;
}

} // namespace

HeifHeader readHeifHeader(QIODevice& device)
{
    const Primary opened = openPrimary(device);
    const Handle& primary = opened.handle;
    if (!primary)
        return {};
    HeifHeader header;
    header.size = sizeOf(primary.get());
    if (header.size.isEmpty())
        return {};
    const std::vector<Handle> thumbnails = thumbnailsOf(primary.get());
    if (!thumbnails.empty())
        header.thumbnailSize = sizeOf(thumbnails.back().get());
    return header;
}

qint64 heifDecodeBytes(QSize decoded, QSize pixels)
{
    if (decoded.isEmpty())
        return 0;
    if (pixels.isEmpty())
        pixels = decoded;
    return saturatingSum(saturatingProduct(qint64(decoded.width()) * decoded.height(), DecodeBytesPerPixel),
                         saturatingProduct(qint64(pixels.width()) * pixels.height(), ResultBytesPerPixel));
}

QImage decodeHeif(QIODevice& device, QSize pixels, HeifSource source)
{
    if (pixels.isEmpty())
        return {};
    const Primary opened = openPrimary(device);
    const Handle& primary = opened.handle;
    if (!primary)
        return {};
    if (source == HeifSource::Primary)
        return decodeHandle(primary.get(), pixels);
    for (const Handle& thumbnail : thumbnailsOf(primary.get())) {
        if (thumbnailCovers(sizeOf(thumbnail.get()), pixels))
            return decodeHandle(thumbnail.get(), pixels);
    }
    return {};
}

} // namespace vk
