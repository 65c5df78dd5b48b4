// SPDX-License-Identifier: MIT
#include "platform/FileTypeText.h"

namespace vk {

QString fileTypeText(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == fileName.size() - 1)
        return QStringLiteral("File");
    const QString ext = fileName.mid(dot + 1);
    static const struct { const char* ext; const char* type; } known[] = {
        {"jpg", "JPEG Image"}, {"jpeg", "JPEG Image"}, {"jpe", "JPEG Image"}, {"jfif", "JPEG Image"},
        {"bmp", "Bitmap Image"}, {"dib", "Bitmap Image"}, {"gif", "GIF Image"},
    };
    for (const auto& k : known) {
        if (ext.compare(QLatin1String(k.ext), Qt::CaseInsensitive) == 0)
            return QLatin1String(k.type);
    }
    return ext.toUpper() + QLatin1String(" File");
}

} // namespace vk
