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
    read.errorsBySignalOnly = settings.value(QStringLiteral("errorsbysignalonly"), read.errorsBySignalOnly).toBool();
    settings.endGroup();
    return read;
}
