// SPDX-License-Identifier: MIT
#include "demo/ThumbnailSettingsFile.h"

#include <QSettings>

namespace {
// Turns one group of a QSettings object into a settings struct, without writing anything back. The
// reader enters the group, looks up each key with the struct's own initial value as the fallback,
// and leaves the group again. The picture kinds take a detour through a helper that combines a
// list of names into flags.
const QString Group = QStringLiteral("thumbnails");

// The kinds named in a list ("jpeg, png, raw", or a list QSettings read from commas); "all"
// names every kind, and a name no kind has is passed over.
vk::PictureKinds pictureKindsFrom(const QVariant& value)
{
    // An unquoted "jpeg, png" in an INI file arrives as a string list, but a quoted one or a
    // single name arrives as one string. Calling toString() on a list of several entries would
    // give an empty text.
    const QStringList names = value.metaType().id() == QMetaType::QStringList
        ? value.toStringList()
        : value.toString().split(QLatin1Char(','));
    // Starts with no kinds and only adds, so the order of names and repeats make no difference.
    vk::PictureKinds kinds;
    for (const QString& name : names) {
        const QString trimmed = name.trimmed();
        if (trimmed.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
            kinds |= vk::AllPictureKinds;
        else
            kinds |= vk::pictureKindNamed(trimmed);
    }
    return kinds;
}
} // namespace

vk::ThumbnailSettings readThumbnailSettings(QSettings& settings)
{
    vk::ThumbnailSettings read;
    settings.beginGroup(Group);
    // The fallback covers a missing key only: a value present but not numeric converts to 0.
    read.memoryCacheBytes = settings.value(QStringLiteral("memorycachebytes"), read.memoryCacheBytes).toLongLong();
    read.sharedStore = settings.value(QStringLiteral("sharedstore"), read.sharedStore).toBool();
    read.sharedStoreFolder = settings.value(QStringLiteral("sharedstorefolder"), read.sharedStoreFolder).toString();
    read.lookAhead = settings.value(QStringLiteral("lookahead"), read.lookAhead).toBool();
    read.embeddedThumbnails = settings.value(QStringLiteral("embeddedthumbnails"), read.embeddedThumbnails).toBool();
    read.decodeBudgetBytes = settings.value(QStringLiteral("decodebudgetbytes"), read.decodeBudgetBytes).toLongLong();
    read.keepAspectRatio = settings.value(QStringLiteral("keepaspectratio"), read.keepAspectRatio).toBool();
    read.namesUnderPictures = settings.value(QStringLiteral("namesunderpictures"), read.namesUnderPictures).toBool();
    read.modernKeys = settings.value(QStringLiteral("modernkeys"), read.modernKeys).toBool();
    read.scalingLayout = settings.value(QStringLiteral("scalinglayout"), read.scalingLayout).toBool();
    read.listsSortByValue = settings.value(QStringLiteral("listssortbyvalue"), read.listsSortByValue).toBool();
    read.filesListUnsortedOnNewFolder
        = settings.value(QStringLiteral("fileslistunsortedonnewfolder"), read.filesListUnsortedOnNewFolder).toBool();
    read.shellFailureMessages = settings.value(QStringLiteral("shellfailuremessages"), read.shellFailureMessages).toBool();
    read.viewerWalksCatalogue = settings.value(QStringLiteral("viewerwalkscatalogue"), read.viewerWalksCatalogue).toBool();
    read.errorsBySignalOnly = settings.value(QStringLiteral("errorsbysignalonly"), read.errorsBySignalOnly).toBool();
    // Read without a fallback, so that a missing key leaves the default kinds alone, while a
    // present one replaces them entirely.
    if (const QVariant kinds = settings.value(QStringLiteral("picturekinds")); kinds.isValid())
        read.pictureKinds = pictureKindsFrom(kinds);
    // Pairs with beginGroup: the caller goes on using this object, and its later keys would
    // otherwise be looked up inside the group.
    settings.endGroup();
    return read;
}
