// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vk {

// File names on Linux are bytes. Names are carried through the control as QString; bytes that
// are not valid UTF-8 are kept as lone surrogates U+DC80..U+DCFF so that encoding gives back the
// exact bytes and such a file still opens. Qt's own conversion would turn them into U+FFFD.
namespace NativePath {
QString decode(const QByteArray& bytes);
// The exact bytes of `path`, a NUL character included: for names compared or written out, not
// for a system call (use systemPath).
QByteArray encode(const QString& path);
// The bytes a system call is given for `path`; none when the path holds a NUL character, since
// the system would read the name only up to it and so reach another file than the one named.
std::optional<QByteArray> systemPath(const QString& path);
// `path` made absolute against the current folder as it is now and cleaned as the desktop's
// programs clean a file's name: empty and "." parts dropped, ".." taking off the part before.
// Empty when the current folder cannot be read.
QByteArray absolute(const QByteArray& path);
// The path with every link and dot resolved; empty when it does not lead anywhere.
QByteArray resolved(const QByteArray& path);
} // namespace NativePath

} // namespace vk
