// SPDX-License-Identifier: MIT
#include "platform/NativePath.h"

#include <QByteArrayList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace vk::NativePath {

namespace {
// Converts file names between raw bytes and UTF-16 text, and makes byte paths absolute or
// link-free. A byte that does not decode is carried as this base plus its value, so 0xFF becomes
// U+DCFF, and encoding subtracts the base again. The two directions must agree on that range, or a
// name would not come back as the same bytes.
constexpr char16_t EscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence that starts at p, or 0 when it is not one.
int validSequenceLength(const unsigned char* p, qsizetype left, char32_t* out)
{
    const unsigned char c = p[0];
    int len = 0;
    char32_t cp = 0;
    if (c < 0x80) { *out = c; return 1; }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return 0;
    // Keeps the loop below from reading past the end when a name stops in mid-sequence.
    if (left < len) return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // A character has one valid spelling; accepting a longer one such as E0 80 80 would encode
    // back to different bytes.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0; // encoded surrogates are not valid UTF-8
    *out = cp;
    return len;
}
} // namespace

QString decode(const QByteArray& bytes)
{
    // Most names are plain ASCII: one pass to check, one fast conversion.
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = begin + bytes.size();
    if (std::all_of(begin, end, [](unsigned char c) { return c < 0x80; }))
        return QString::fromLatin1(bytes);
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t cp = 0;
        const int len = validSequenceLength(p + i, n - i, &cp);
        if (len == 0) {
            out.append(QChar(char16_t(EscapeBase + p[i])));
            // Only one byte is skipped, so decoding picks up again at the next one: E2 82 41 gives
            // U+DCE2, U+DC82, then "A".
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            out.append(QChar::highSurrogate(cp));
            out.append(QChar::lowSurrogate(cp));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

QByteArray encode(const QString& path)
{
    QByteArray out;
    out.reserve(path.size());
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path.at(i).unicode();
        // Starts at 0x80 because ASCII bytes always decode and are never escaped.
        if (u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF) {
            out.append(char(u - EscapeBase));
            continue;
        }
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            cp = QChar::surrogateToUcs4(u, path.at(i + 1).unicode());
            // The low half is consumed with its high half, so it is not taken for an escaped byte:
            // U+1F480 is D83D DC80, and DC80 alone would become byte 0x80.
            ++i;
        } else if (QChar::isSurrogate(u)) {
            // Other lone surrogates stand for no byte and have no UTF-8 form, so they become the
            // replacement character, EF BF BD.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.append(char(cp));
        } else if (cp < 0x800) {
            out.append(char(0xC0 | (cp >> 6)));
            out.append(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.append(char(0xE0 | (cp >> 12)));
            out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            out.append(char(0x80 | (cp & 0x3F)));
        } else {
            out.append(char(0xF0 | (cp >> 18)));
            out.append(char(0x80 | ((cp >> 12) & 0x3F)));
            out.append(char(0x80 | ((cp >> 6) & 0x3F)));
            out.append(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::optional<QByteArray> systemPath(const QString& path)
{
    if (path.contains(QChar(0)))
        return std::nullopt;
    return encode(path);
}

namespace {
QByteArray currentFolder()
{
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return {};
        // ERANGE means the folder's path did not fit, so the call is repeated with twice the room;
        // other errors give an empty result.
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    // Outside the process's root the system names the folder "(unreachable)...": no path.
    return folder.startsWith('/') ? folder : QByteArray();
}
} // namespace

// Works on the text alone and follows no links, so the path need not exist, and ".." after a link
// drops the link's own name. An empty path gives the current folder.
QByteArray absolute(const QByteArray& path)
{
    QByteArray full = path;
    if (!path.startsWith('/')) {
        const QByteArray folder = currentFolder();
        if (folder.isEmpty())
            return {};
        full = folder + '/' + path;
    }
    QByteArrayList parts;
    for (const QByteArray& part : full.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            // At the root ".." has nothing to take off: "/a/../../b" gives "/b".
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return '/' + parts.join('/');
}

QByteArray resolved(const QByteArray& path)
{
    // Given no buffer, realpath allocates the result, which is copied and then freed here.
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

} // namespace vk::NativePath
