// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vk {

// What libjpeg's smallest scale (1/8) reads of a progressive JPEG: there a block of a
// component that is not subsampled against another comes out as one pixel made from its DC
// coefficient alone, so the scans of its AC coefficients can stay undecoded. A component
// subsampled in both directions (the chroma of 4:2:0) is scaled up by a larger inverse DCT,
// which reads its AC coefficients: its scans are kept.
struct JpegDcScans {
    enum class Outcome {
        Filtered,   // `stream` holds the file without the scans a 1/8 decode does not read
        Unsuitable, // not a progressive file this applies to: decode the whole file
        Damaged,    // truncated or broken segments: the picture does not decode
    };
    Outcome outcome = Outcome::Unsuitable;
    QByteArray stream;
};

// Walks the segments of `data` (a whole JPEG file) and copies SOI, the tables, the frame
// header and the scans a 1/8 decode reads, ending with EOI; metadata segments are left out
// but for APP0 and APP14, which tell the colour space. Unsuitable when the frame is not
// progressive Huffman of 1 or 3 components, when some component never gets its first AC
// coefficients refined to the last bit (libjpeg then smooths the blocks, which reads the
// neighbours' coefficients). The stream is never longer than `data` and two bytes. Reads
// nothing outside `data`.
JpegDcScans filterJpegDcScans(QByteArrayView data);

// The same, written into the `capacity` bytes at `into`, which the stream then refers to; at
// least filteredCapacity(data.size()) bytes are enough.
JpegDcScans filterJpegDcScans(QByteArrayView data, char* into, qsizetype capacity);
constexpr qsizetype filteredCapacity(qsizetype dataBytes) { return dataBytes + 2; }

} // namespace vk
