// SPDX-License-Identifier: MIT
#include "GifWriter.h"

#include <QFile>

#include <vector>

namespace vk {

namespace {

// Turns an indexed image into the bytes of a single-frame GIF and writes them to a file. Saving
// calls encode, which checks the image, writes the header, colour table and image descriptor, then
// cuts the output of compress into length-prefixed blocks. compress builds its string table as it
// goes and sends codes of growing width through BitPacker, which holds the bits that do not yet
// fill a byte.
void putLe16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// GIF packs codes least significant bit first into bytes.
class BitPacker
{
public:
    // New bits go above those still waiting. At most 7 bits wait between calls and a code has at
    // most 12, so the 32-bit accumulator cannot overflow.
    void put(int code, int width)
    {
        m_accumulator |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_accumulator & 0xff));
            m_accumulator >>= 8;
            m_bits -= 8;
        }
    }

    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_accumulator & 0xff));
        m_accumulator = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_accumulator = 0;
    int m_bits = 0;
};

constexpr int kMaxCodes = 4096;

} // namespace

QByteArray GifWriter::compress(const QImage &image, int minCodeSize)
{
    // Codes below clearCode stand for single pixels, so pixel values must be smaller than it. With
    // minCodeSize 2, clear is 4, end is 5, the first free code is 6 and the first width is 3.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    // (prefix code, next index) -> code; -1 while unassigned.
    std::vector<qint16> table(size_t(kMaxCodes) * 256, -1);
    int width = minCodeSize + 1;
    int nextCode = endCode + 1;

    BitPacker packer;
    packer.put(clearCode, width);

    int prefix = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int index = row[x];
            if (prefix < 0) {
                prefix = index;
                continue;
            }
            const size_t slot = size_t(prefix) * 256 + size_t(index);
            if (table[slot] >= 0) {
                prefix = table[slot];
                continue;
            }
            packer.put(prefix, width);
            table[slot] = qint16(nextCode);
            // The code just assigned may be the next one sent, so it has to fit in the width.
            if (nextCode >= (1 << width) && width < 12)
                ++width;
            ++nextCode;
            // Codes cannot grow past 12 bits, so a full table is dropped and numbering starts
            // over. The clear code itself still goes out in the old width.
            if (nextCode >= kMaxCodes) {
                packer.put(clearCode, width);
                std::fill(table.begin(), table.end(), qint16(-1));
                width = minCodeSize + 1;
                nextCode = endCode + 1;
            }
            // The pixel that broke the match has not been sent yet; it starts the next string.
            prefix = index;
        }
    }
    if (prefix >= 0)
        packer.put(prefix, width);
    // The decoder adds one more entry on reading the last code and may widen before the end code.
    if (nextCode >= (1 << width) && width < 12)
        ++width;
    packer.put(endCode, width);
    return packer.finish();
}

QByteArray GifWriter::encode(const QImage &indexedImage)
{
    if (indexedImage.format() != QImage::Format_Indexed8 || indexedImage.isNull())
        return {};
    const QList<QRgb> colours = indexedImage.colorTable();
    if (colours.isEmpty() || colours.size() > 256)
        return {};

    int tableBits = 1;
    // Five colours give 3 bits and so 8 entries; a single colour still gets 1 bit and 2 entries.
    while ((1 << tableBits) < colours.size())
        ++tableBits;
    // GIF wants at least 2 here, even for a two-colour image.
    const int minCodeSize = qMax(2, tableBits);

    QByteArray out("GIF89a");
    putLe16(out, indexedImage.width());
    putLe16(out, indexedImage.height());
    // Global colour table present, 8 bits of colour resolution, table size 2^tableBits.
    out.append(char(0x80 | (7 << 4) | (tableBits - 1)));
    out.append(char(0)); // background colour index
    out.append(char(0)); // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb rgb = i < colours.size() ? colours.at(i) : qRgb(0, 0, 0);
        out.append(char(qRed(rgb)));
        out.append(char(qGreen(rgb)));
        out.append(char(qBlue(rgb)));
    }

    out.append(char(0x2c)); // image descriptor
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, indexedImage.width());
    putLe16(out, indexedImage.height());
    out.append(char(0)); // no local table, not interlaced

    out.append(char(minCodeSize));
    const QByteArray data = compress(indexedImage, minCodeSize);
    // A block's length has to fit in one byte: 600 bytes go out as 255, 255 and 90.
    for (qsizetype offset = 0; offset < data.size(); offset += 255) {
        const qsizetype length = qMin<qsizetype>(255, data.size() - offset);
        out.append(char(length));
        out.append(data.constData() + offset, length);
    }
    out.append(char(0)); // block terminator
    out.append(char(0x3b)); // trailer
    return out;
}

bool GifWriter::save(const QImage &indexedImage, const QString &path)
{
    // Encoding comes before opening, so a rejected image leaves an existing file untouched.
    const QByteArray bytes = encode(indexedImage);
    if (bytes.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace vk
