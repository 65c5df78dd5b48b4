// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace vk {

/// The Qt-style notifications of the thumbnail control, beside its own events: a change signal
/// for each property, a value-typed twin of each event and errorOccurred. ctlThumbViewA raises
/// them; this base class only declares them, so that the control's own interface stays as it
/// is. Every argument is a plain value (integers, floats, texts, QVariant), so the signals work
/// through queued connections, QSignalSpy and language bindings.
class VUEKIT07_EXPORT ThumbViewNotifications : public QWidget {
    Q_OBJECT

public:
    explicit ThumbViewNotifications(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    /// \name Property change signals
    /// Each is raised whenever the property's value differs from the value it last announced,
    /// whatever changed it: a setter, setProperty, InitProperties, ReadProperties, a scan
    /// (Count, Pages) or the control's own menus (Sounds). They carry no argument (a change
    /// signal in a base class cannot, for Qt's meta-object compiler): read the property.
    /// @{
    void pathChanged();
    void valueChanged();
    void parameter1Changed();
    void parameter2Changed();
    void countChanged();
    void pagesChanged();
    void soundsChanged();
    void hoverSelectionChanged();
    void tabFilesChanged();
    void tabBasketChanged();
    void tabBookmarksChanged();
    void menuThumbnailChanged();
    void zoomChanged();
    void tabThumbnailsCaptionChanged();
    void tabFilesCaptionChanged();
    void tabBasketCaptionChanged();
    void tabBookmarksCaptionChanged();
    void tabHeightChanged();
    void slideShowModeChanged();
    /// @}

    /// \name Event twins
    /// Each event's twin, raised right after the event's handlers have returned, with the values
    /// they left in its arguments. A file is given as its path (empty when there is none), the
    /// picture of SelectedThumbNailImage as a QVariant holding the vk::Picture.
    /// @{
    void OnThumbNailClickDone();
    void OnThumbNailDoubleClickDone();
    void OnThumbNailGotGocusDone(const QString& PictureFile);
    void OnThumbNailLostGocusDone(const QString& PictureFile);
    void OnThumbNailMouseDownDone(short Index, short Button, short Shift, float x, float y,
                                  const QString& PictureFile, qint32 CurrentThumb, qint32 CurrentThumbTag);
    void OnThumbNailMouseMoveDone(short Index, short Button, short Shift, float x, float y,
                                  const QString& PictureFile, qint32 CurrentThumb, qint32 CurrentThumbTag);
    void OnThumbNailMouseUpDone(short Index, short Button, short Shift, float x, float y, const QString& PictureFile,
                                qint32 CurrentThumb, qint32 CurrentThumbTag);
    void OnThumbNailKeyDownDone(short Index, short KeyCode, short Shift, const QString& PictureFile,
                                qint32 CurrentThumb, qint32 CurrentThumbTag);
    void OnThumbNailKeyPressDone(short Index, short KeyAscii, const QString& PictureFile, qint32 CurrentThumb,
                                 qint32 CurrentThumbTag);
    void OnThumbNailKeyUpDone(short Index, short KeyCode, short Shift, const QString& PictureFile,
                              qint32 CurrentThumb, qint32 CurrentThumbTag);
    void SelectedThumbNailImageDone(const QVariant& ThumbImage);
    void OnPageSelectionDone(qint32 lPageNumber);
    void BeforProcessingDone();
    void WhileProcessingDone(const QString& PictureFile);
    void AfterProcessingDone();
    void AddToBasketDone(const QString& PictureFile);
    void RemoveFromBasketDone(const QString& PictureFile);
    void AddToBookmarksDone(const QString& PictureFile);
    void RemoveFromBookmarksDone(const QString& PictureFile);
    void UserMenuItemClickDone(const QString& sCaption, const QString& sKey, const QString& PictureFile);
    void KeyDownDone(short KeyCode, short Shift);
    void KeyPressDone(short KeyAscii);
    void KeyUpDone(short KeyCode, short Shift);
    void MouseDownDone(short Button, short Shift, float x, float y);
    void MouseMoveDone(short Button, short Shift, float x, float y);
    void MouseUpDone(short Button, short Shift, float x, float y);
    /// @}

    /// Raised for every error the control reports: one that a call throws back (or, when errors
    /// are reported by signal only, would throw), and one that reading or writing the settings
    /// shows in a message box. `source` names the call: the property ("Path"), the method
    /// ("GoToThumbNail") or "ReadProperties" / "WriteProperties".
    void errorOccurred(int number, const QString& description, const QString& source);
};

} // namespace vk
