// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Collection.h"
#include "platform/File.h"
#include "platform/FileSystemObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>

namespace vk {

// The state record of one control instance, in declaration order. Every field starts at zero
// (numbers 0, Booleans false, strings empty, references none); the property stores are the
// backing values of the public properties.
struct ControlState {
    QVariant Value;
    QVariant Parameter1;
    QVariant Parameter2;
    QString Path;
    std::optional<FileSystemObject> FsObject;
    // The catalogue: indices 0 to its capacity; index 0 is never used. No array exists before
    // the first scan.
    std::optional<QList<FilePtr>> PicArray;
    qint32 TotalPictures = 0;
    double TotalPages = 0;
    qint32 CurrentPage = 0;
    qint32 SelectedCell = 0;
    qint32 SelectedTag = 0;
    qint32 FirstThumb = 0;
    qint32 LastThumb = 0;
    FilePtr CurrentFile;
    FilePtr FilesListFile;
    FilePtr BasketListFile;
    FilePtr BookmarkListFile;
    bool SlideShowOn = false;
    CollectionPtr UserMenuCollection;
    CollectionPtr UserMenuKeyCollection;
    bool ProcessingOn = false;
    qint32 CountValue = 0;
    qint32 PagesValue = 0;
    bool HoverSelection = false;
    bool TabFiles = false;
    bool TabBasket = false;
    bool TabBookmarks = false;
    bool MenuThumbnail = false;
    QString TabThumbnailsCaption;
    QString TabFilesCaption;
    QString TabBasketCaption;
    QString TabBookmarksCaption;
    qint16 TabHeight = 0;
    bool SlideShowMode = false;
    bool MagnifierOn = false;
    bool Sounds = false;
    bool Zoom = false;
    qint32 SlideShowTicks = 0;
    QPointer<QObject> ToolTipObject;
    // Per list, the column sorted last and the column clicked now: Basket, Bookmarks, Files.
    std::array<qint16, 6> SortKeyState {};
    // Where each list's pair starts in SortKeyState.
    static constexpr size_t BasketSortPair = 0;
    static constexpr size_t BookmarksSortPair = 2;
    static constexpr size_t FilesSortPair = 4;
};

} // namespace vk
