// SPDX-License-Identifier: MIT
#include "platform/JpegHeader.h"

#include "platform/ContentBytes.h"
#include "platform/DcCoefficientArrays.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vk {

namespace {

struct JpegComponent {
    int id = 0;
    int h = 1;
    int v = 1;
};

// The frame types libjpeg-turbo decodes: sequential and progressive, Huffman or arithmetic.
bool isSupportedSof(int marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

} // namespace

PictureHeader readJpegHeader(ContentBytes& bytes, qint64* dcScanCoefficientBytes)
{
    PictureHeader header;
    std::array<JpegComponent, 4> components{};
    int componentCount = 0;
    int sof = 0;
    int width = 0;
    int height = 0;
    int hMax = 1;
    int vMax = 1;
    int exifSegments = 0;
    qint64 exifOffset = 0;
    qint64 exifBytes = 0;

    qint64 pos = 2; // after SOI
    // Segments are at most 64 KiB and each step moves forward, so the walk ends with the data.
    for (;;) {
        int b = bytes.byteAt(pos);
        if (b != 0xFF)
            return {};
        while (b == 0xFF) // fill bytes may pad before a marker
            b = bytes.byteAt(++pos);
        if (b < 0)
            return {};
        const int marker = b;
        ++pos;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // stand-alone markers carry no length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0x00)
            return {}; // a second SOI, or EOI before any scan
        uchar lenBytes[2];
        if (!bytes.read(pos, lenBytes, 2))
            return {};
        const int length = be16(lenBytes);
        if (length < 2)
            return {};

        if (isJpegFrameMarker(marker)) {
            if (sof != 0 || !isSupportedSof(marker))
                return {};
            uchar f[6];
            if (length < 8 || !bytes.read(pos + 2, f, 6))
                return {};
            const int precision = f[0];
            height = be16(f + 1);
            width = be16(f + 3);
            componentCount = f[5];
            if (precision != 8 || width == 0 || height == 0)
                return {};
            if (componentCount != 1 && componentCount != 3 && componentCount != 4)
                return {};
            if (length < 8 + 3 * componentCount)
                return {};
            for (int i = 0; i < componentCount; ++i) {
                uchar c[3];
                if (!bytes.read(pos + 8 + 3 * qint64(i), c, 3))
                    return {};
                JpegComponent& comp = components[size_t(i)];
                comp.id = c[0];
                comp.h = c[1] >> 4;
                comp.v = c[1] & 0x0F;
                if (comp.h < 1 || comp.h > 4 || comp.v < 1 || comp.v > 4)
                    return {};
                hMax = qMax(hMax, comp.h);
                vMax = qMax(vMax, comp.v);
            }
            sof = marker;
        } else if (marker == 0xE1) {
            static constexpr uchar ExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};
            uchar signature[sizeof ExifSignature];
            if (length >= 2 + int(sizeof signature) && bytes.read(pos + 2, signature, int(sizeof signature))
                && std::equal(std::begin(signature), std::end(signature), std::begin(ExifSignature))) {
                ++exifSegments;
                exifOffset = pos + 2 + qint64(sizeof signature);
                exifBytes = length - 2 - qint64(sizeof signature);
            }
        } else if (marker == 0xDA) {
            if (sof == 0)
                return {};
            const int scanComponents = bytes.byteAt(pos + 2);
            if (scanComponents < 1 || scanComponents > componentCount || length < 6 + 2 * scanComponents)
                return {};
            const qint64 scanDataStart = pos + length;

            header.format = PictureFormat::Jpeg;
            header.size = QSize(width, height);
            // A first scan without every component means more scans follow, and libjpeg
            // then keeps the whole coefficient image just as for a progressive frame.
            header.progressive = sof == 0xC2 || sof == 0xCA || scanComponents < componentCount;

            qint64 coefficients = 0;
            qint64 dcScanCoefficients = 0;
            qint64 firstScanBlocks = 0;
            const qint64 mcuColumns = divUp(width, 8 * qint64(hMax));
            const qint64 mcuRows = divUp(height, 8 * qint64(vMax));
            // Buffers are padded to whole MCUs; each block is 64 coefficients of 2 bytes.
            const auto wholeBytes = [&](const JpegComponent& comp) {
                return mcuColumns * comp.h * mcuRows * comp.v * 64 * 2;
            };
            qint64 twoPointBytes = 0;
            for (int i = 0; i < componentCount; ++i) {
                const JpegComponent& comp = components[size_t(i)];
                if (eighthScaledDctSize(comp.h, comp.v, hMax, vMax) == 2)
                    twoPointBytes += wholeBytes(comp);
            }
            for (int i = 0; i < componentCount; ++i) {
                const JpegComponent& comp = components[size_t(i)];
                const qint64 blocksPerRow = mcuColumns * comp.h;
                coefficients += wholeBytes(comp);
                // Decoded from its DC scans at 1/8, a component drawn a pixel a block keeps 2 bytes
                // a block, a large one subsampled both ways (scaled up 2 x 2 by its inverse DCT)
                // the 25 coefficients that reads and 8 bytes of bits, and each lends libjpeg five
                // MCU rows of full blocks (DcCoefficientArrays); the others keep them all.
                const int kept = keptCoefficients(eighthScaledDctSize(comp.h, comp.v, hMax, vMax), twoPointBytes);
                const qint64 keptBytes = kept == 1 ? 2 : kept * 2 + 8;
                dcScanCoefficients += kept == 0
                    ? wholeBytes(comp)
                    : blocksPerRow * (mcuRows * comp.v * keptBytes + 5 * qint64(comp.v) * 64 * 2);
            }
            for (int s = 0; s < scanComponents; ++s) {
                const int id = bytes.byteAt(pos + 3 + 2 * qint64(s));
                for (int i = 0; i < componentCount; ++i) {
                    const JpegComponent& comp = components[size_t(i)];
                    if (comp.id != id)
                        continue;
                    if (scanComponents == 1) {
                        const qint64 cw = divUp(qint64(width) * comp.h, hMax);
                        const qint64 ch = divUp(qint64(height) * comp.v, vMax);
                        firstScanBlocks += divUp(cw, 8) * divUp(ch, 8);
                    } else {
                        firstScanBlocks += mcuColumns * mcuRows * comp.h * comp.v;
                    }
                }
            }
            header.coefficientBytes = coefficients;
            header.components = componentCount;
            if (dcScanCoefficientBytes)
                *dcScanCoefficientBytes = sof == 0xC2 && componentCount != 4 ? dcScanCoefficients : coefficients;
            // Sequential Huffman data spends at least a bit on each block of its first scan
            // (a DC and an end-of-block code), so a shorter file cannot be whole. So does a
            // progressive Huffman scan of DC coefficients, which has no end-of-band runs; only
            // scans of AC coefficients and arithmetic data can code runs of blocks in less, so
            // only the EOI counts there. libjpeg takes a file that ends early for a whole one and
            // fills what is missing with grey.
            const int spectralStart = bytes.byteAt(pos + 3 + 2 * qint64(scanComponents));
            const bool bitPerBlock = sof == 0xC0 || sof == 0xC1 || (sof == 0xC2 && spectralStart == 0);
            header.minimumBytes = scanDataStart + 2 + (bitPerBlock ? divUp(firstScanBlocks, 8) : 0);
            if (exifSegments == 1) {
                header.exifOffset = exifOffset;
                header.exifBytes = exifBytes;
            }
            return header;
        }
        pos += length;
    }
}

} // namespace vk
