// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace vk {

// File names on Linux are bytes. Names are carried through the control as QString; bytes that
// are not valid UTF-8 are kept as lone surrogates U+DC80..U+DCFF so that encoding gives back the
// exact bytes and such a file still opens. Qt's own conversion would turn them into U+FFFD.
namespace NativePath {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& path);
} // namespace NativePath

} // namespace vk
