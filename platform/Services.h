// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"
#include "platform/PictureKinds.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QImage;
class QMimeData;
class QWidget;

namespace vk {

class MenuEntry;

/// Message box styles and answers in the values hosts of this control know.
enum MsgBoxStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
enum MsgBoxResult : int { ResultOK = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

/// Screen mouse pointer values.
enum MousePointer : int { PointerDefault = 0, PointerArrow = 1, PointerArrowHourglass = 13 };

/// Each outside-world call the control makes goes through one of these small interfaces, so that
/// tests can answer them with scripted fakes and no modal window ever runs in a test.
class VUEKIT07_EXPORT MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    /// An empty title shows the library's title.
    virtual int show(const QString& prompt, int style, const QString& title) = 0;
};

class VUEKIT07_EXPORT InputBoxService {
public:
    virtual ~InputBoxService() = default;
    /// The answer, or an empty text when the user cancels.
    virtual QString ask(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

class VUEKIT07_EXPORT PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    /// Shows the entry's children as a pop-up menu at the pointer and returns when it closes.
    virtual void popup(MenuEntry& menu) = 0;
};

class VUEKIT07_EXPORT PointerService {
public:
    virtual ~PointerService() = default;
    virtual void setMousePointer(int pointer) = 0;
    virtual int mousePointer() const = 0;
    virtual void setCursorPos(const QPoint& screenPos) = 0;
};

class VUEKIT07_EXPORT KeySender {
public:
    virtual ~KeySender() = default;
    /// Places a keystroke in the input queue for the focused widget without waiting.
    virtual void postKey(short keyCode, short shift) = 0;
};

class VUEKIT07_EXPORT ShellService {
public:
    virtual ~ShellService() = default;
    virtual bool openFile(const QString& path) = 0;
    virtual bool showProperties(const QString& path) = 0;
    /// Why the desktop would not open `path` with an application (none set for its type, no
    /// program that opens files), asked before openFile; empty when it would or cannot tell.
    virtual QString whyCannotOpen(const QString& path) { (void)path; return {}; }
    /// Why the last openFile or showProperties returned false, in words for the user; empty
    /// when not known.
    virtual QString failureReason() const { return {}; }
};

class VUEKIT07_EXPORT DragService {
public:
    virtual ~DragService() = default;
    /// Drags `data` from `source`, showing `picture` under the pointer, until the user drops or
    /// abandons it; takes the data.
    virtual void startDrag(QWidget& source, QMimeData* data, const QImage& picture) = 0;
};

class VUEKIT07_EXPORT SoundService {
public:
    virtual ~SoundService() = default;
    /// Plays an in-memory wave file at once, cutting off a sound still playing; plays nothing
    /// when the data cannot be played.
    virtual void play(const QByteArray& wave) = 0;
};

class VUEKIT07_EXPORT FileDialogService {
public:
    virtual ~FileDialogService() = default;
    /// The chosen file's path, or an empty text when the user cancels. `folder` is where the
    /// dialog starts (empty: the dialog's own choice); `filter` names the files shown, as
    /// "Text files (*.txt)".
    virtual QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
};

/// Enough for five progressive photos of 12 megapixels decoding at once (a progressive decode holds
/// the whole picture's coefficients), or one far larger alone.
inline constexpr qint64 DefaultDecodeBudgetBytes = qint64(192) << 20;

/// How a control keeps the thumbnails it has made, so that a page seen before, here or by
/// another program of the desktop, paints without decoding its pictures again.
struct ThumbnailSettings {
    /// The most the thumbnails kept in memory may take; 0 keeps none.
    qint64 memoryCacheBytes = qint64(64) << 20;
    /// Whether the desktop's shared thumbnail store is read and written.
    bool sharedStore = true;
    /// That store's folder; empty: "thumbnails" in the user's cache folder ($XDG_CACHE_HOME,
    /// or ~/.cache).
    QString sharedStoreFolder;
    /// Whether the next and previous pages are decoded in the background while a page is shown.
    bool lookAhead = true;
    /// Whether a JPEG is drawn small from the thumbnail its camera stored in it, when that
    /// thumbnail is sound and holds enough pixels for the size drawn; off, every picture is
    /// decoded from its own data.
    bool embeddedThumbnails = true;
    /// The most memory the decodes running together may reserve: a page of large pictures is
    /// decoded a few at a time within it, and a picture larger than it alone. Lowered, as the
    /// control starts, to half the memory the process has left under its cgroup's limit and the
    /// system's available memory. 0 or less decodes one picture at a time.
    qint64 decodeBudgetBytes = DefaultDecodeBudgetBytes;
    /// Whether cells, the magnifier and the list previews draw each picture with its shape kept,
    /// fitted and centred on the box's back colour, decoded at the size it is drawn; off, each is
    /// stretched over its box.
    bool keepAspectRatio = false;
    /// Whether each cell shows its file name, elided in the middle, in a band at its foot, in the
    /// desktop's smallest readable font (its general font where that is no smaller); the picture
    /// is drawn above the band.
    bool namesUnderPictures = false;
    /// Whether the cells take the keys of today's viewers: Up and Down move the focus a row within
    /// the page, Enter opens the selected picture in the viewer, Escape leaves magnifier mode, and
    /// the magnifier's toolbar button stays pressed while the mode is on.
    bool modernKeys = false;
    /// Whether the whole layout scales with the control's size, in proportion (the largest
    /// factor at which the design size fits), with the parts' fonts and the pictures decoded at
    /// the sizes drawn; the control then takes what a Qt layout gives it. Off, the parts keep
    /// their design places and sizes.
    bool scalingLayout = false;
    /// Whether the Files, Basket and Bookmarks lists sort a clicked column by value (sizes by
    /// bytes, dates by time, numbers in names naturally, "img2" before "img10", case-blind) and
    /// mark the sorted column and its direction in the header; off, they sort by text.
    bool listsSortByValue = false;
    /// Whether each new folder's Files list starts unsorted, in the folder's order, as a new
    /// control's does; off, it keeps the column and direction sorted last.
    bool filesListUnsortedOnNewFolder = false;
    /// Whether Open and Properties that the desktop cannot carry out (no application set for the
    /// file's type, no program that opens files, the file gone) say so in a message box naming
    /// the file and the reason; off, such a failure shows nothing.
    bool shellFailureMessages = false;
    /// Whether a preview shows the picture in one viewer window that the control keeps and
    /// reuses, from which the user walks the catalogue's pictures (Right, Left, Space,
    /// Backspace, Page Down, Page Up, Home, End, the wheel; Ctrl and the wheel zoom), its title
    /// saying "<n> of <total>"; off, each preview opens a window of its own on one file.
    bool viewerWalksCatalogue = false;
    /// Whether the control reports its errors only through errorOccurred: no call throws and the
    /// settings' errors show no message box (ctlThumbViewA::setErrorsBySignalOnly changes it).
    bool errorsBySignalOnly = false;
    /// The kinds of picture the control lists, by the extensions of their names, and draws;
    /// by default JPEG, BMP and GIF. A kind whose content the control cannot decode yet is
    /// listed and drawn as an empty cell, as a broken picture is.
    PictureKinds pictureKinds = DefaultPictureKinds;
};

/// One control's choice of services; an empty entry means the Qt implementation.
struct Services {
    MessageBoxService* messageBox = nullptr;
    InputBoxService* inputBox = nullptr;
    PopupMenuService* popupMenu = nullptr;
    PointerService* pointer = nullptr;
    KeySender* keySender = nullptr;
    ShellService* shell = nullptr;
    SoundService* sound = nullptr;
    DragService* drag = nullptr;
    FileDialogService* fileDialog = nullptr;
    ThumbnailSettings thumbnails;
};

/// The library's title, a build setting: the about box and untitled message boxes show it.
VUEKIT07_EXPORT QString libraryTitle();

/// Yields to the message loop once, serving pending input, timers and host calls.
VUEKIT07_EXPORT void DoEvents();

} // namespace vk
