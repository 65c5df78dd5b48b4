// SPDX-License-Identifier: MIT
#include "platform/PictureKinds.h"

#include <QLatin1StringView>

#include <initializer_list>

namespace vk {

namespace {

// Translates between picture kinds and their file extensions, settings names and Type column texts
// by walking one constant table row by row. The first matching row decides, and input that matches
// no row gives None, a null pointer or an empty string.
struct KindEntry {
    PictureKind kind;
    QLatin1StringView name;
    QLatin1StringView typeText;
    // Does not own its array: lists written in the table last as long as the table, but one kept
    // from a local would dangle.
    std::initializer_list<QLatin1StringView> extensions;
};

using namespace Qt::StringLiterals;

// Every kind with its extensions: the scan, the Type column and the choice of decoder read
// this table alone.
const KindEntry Kinds[] = {
    {PictureKind::Jpeg, "jpeg"_L1, "JPEG Image"_L1, {"jpg"_L1, "jpeg"_L1, "jpe"_L1, "jfif"_L1}},
    {PictureKind::Bmp, "bmp"_L1, "Bitmap Image"_L1, {"bmp"_L1, "dib"_L1}},
    {PictureKind::Gif, "gif"_L1, "GIF Image"_L1, {"gif"_L1}},
    {PictureKind::Png, "png"_L1, "PNG Image"_L1, {"png"_L1}},
    {PictureKind::WebP, "webp"_L1, "WebP Image"_L1, {"webp"_L1}},
    {PictureKind::Tiff, "tiff"_L1, "TIFF Image"_L1, {"tif"_L1, "tiff"_L1}},
    {PictureKind::Heif, "heif"_L1, "HEIF Image"_L1, {"heic"_L1, "heif"_L1, "hif"_L1}},
    {PictureKind::Avif, "avif"_L1, "AVIF Image"_L1, {"avif"_L1}},
    {PictureKind::Raw, "raw"_L1, "Camera Raw Image"_L1,
     {"dng"_L1, "cr2"_L1, "cr3"_L1, "nef"_L1, "arw"_L1, "orf"_L1, "rw2"_L1, "raf"_L1, "pef"_L1}},
};

// No extension in the table is longer.
constexpr qsizetype LongestExtension = 4;

// Matches one exact value, so None and combined flags give null.
const KindEntry* entryOf(PictureKind kind)
{
    for (const KindEntry& entry : Kinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

} // namespace

PictureKind pictureKindOfName(QStringView fileName)
{
    // The last dot counts: "a.png.JPG" is Jpeg, and so is a bare ".jpg", whose dot is at 0.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return PictureKind::None;
    const QStringView ext = fileName.mid(dot + 1);
    // An extension added to the table with more than LongestExtension characters is turned away
    // here until that constant is raised.
    if (ext.isEmpty() || ext.size() > LongestExtension)
        return PictureKind::None;
    for (const KindEntry& entry : Kinds) {
        for (QLatin1StringView known : entry.extensions) {
            if (ext.compare(known, Qt::CaseInsensitive) == 0)
                return entry.kind;
        }
    }
    return PictureKind::None;
}

const QString& pictureKindTypeText(PictureKind kind)
{
    // Made once and shared by every file listed.
    static const QList<QString> texts = [] {
        QList<QString> made;
        for (const KindEntry& entry : Kinds)
            made.append(QString(entry.typeText));
        return made;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const QString none;
    // Texts were appended in row order, so index i means the same kind in both.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (Kinds[i].kind == kind)
            return texts[i];
    }
    return none;
}

QString pictureKindName(PictureKind kind)
{
    const KindEntry* entry = entryOf(kind);
    return entry ? QString(entry->name) : QString();
}

PictureKind pictureKindNamed(QStringView name)
{
    for (const KindEntry& entry : Kinds) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.kind;
    }
    return PictureKind::None;
}

QList<PictureKind> eachPictureKind()
{
    QList<PictureKind> kinds;
    // The order is that of the rows, so a new row must keep them ascending by value.
    for (const KindEntry& entry : Kinds)
        kinds.append(entry.kind);
    return kinds;
}

} // namespace vk
