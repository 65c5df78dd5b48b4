// SPDX-License-Identifier: MIT
#include "demo/ThumbnailSettingsFile.h"

#include <QSettings>

namespace {
const QString Group = QStringLiteral("thumbnails");
} // namespace

vk::ThumbnailSettings readThumbnailSettings(QSettings& settings)
{
    vk::ThumbnailSettings read;
    settings.beginGroup(Group);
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
    settings.endGroup();
    return read;
}
