// SPDX-License-Identifier: MIT
#include "platform/FileTypeText.h"

namespace vk {

// Takes the text after the last dot, looks it up without regard to case among the known picture
// extensions, and otherwise builds a description from the extension itself.
QString fileTypeText(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "photo." counts as having no extension, while ".jpg" has its dot at 0 and is a JPEG Image.
    if (dot < 0 || dot == fileName.size() - 1)
        return QStringLiteral("File");
    const QStringView ext = QStringView(fileName).mid(dot + 1);
    // The texts of the known types are made once and shared by every file.
    static const QString jpeg = QStringLiteral("JPEG Image");
    static const QString bitmap = QStringLiteral("Bitmap Image");
    static const QString gif = QStringLiteral("GIF Image");
    static const struct { QLatin1StringView ext; const QString* type; } known[] = {
        {QLatin1StringView("jpg"), &jpeg}, {QLatin1StringView("jpeg"), &jpeg}, {QLatin1StringView("jpe"), &jpeg},
        {QLatin1StringView("jfif"), &jpeg}, {QLatin1StringView("bmp"), &bitmap}, {QLatin1StringView("dib"), &bitmap},
        {QLatin1StringView("gif"), &gif},
    };
    // The longest known extension has four characters; a longer one added to the table needs this
    // limit raised.
    if (ext.size() <= 4) {
        for (const auto& k : known) {
            if (ext.size() == k.ext.size() && ext.compare(k.ext, Qt::CaseInsensitive) == 0)
                return *k.type;
        }
    }
    return ext.toString().toUpper() + QLatin1String(" File");
}

} // namespace vk
