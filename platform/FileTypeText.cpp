// SPDX-License-Identifier: MIT
#include "platform/FileTypeText.h"

#include "platform/PictureKinds.h"

namespace vk {

QString fileTypeText(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1)
        return QStringLiteral("File");
    // Only the kinds every control lists have a description of their own here; the others are
    // described so in the control's lists when a host switches them on.
    const PictureKind kind = pictureKindOfName(fileName);
    if (DefaultPictureKinds.testFlag(kind))
        return pictureKindTypeText(kind);
    return QStringView(fileName).mid(dot + 1).toString().toUpper() + QLatin1String(" File");
}

} // namespace vk
