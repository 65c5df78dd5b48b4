// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"
#include "platform/Picture.h"

#include <QString>

namespace vk {

// The 26 events a behaviour raises to the host, with every argument by reference: the host's
// handler runs before the call returns and may assign to them. A handler may also destroy
// the control; the call then throws ControlDestroyed instead of returning.
class HostEvents {
public:
    virtual void OnThumbNailClick() = 0;
    virtual void OnThumbNailDoubleClick() = 0;
    virtual void OnThumbNailGotGocus(FilePtr& PictureFile) = 0;
    virtual void OnThumbNailLostGocus(FilePtr& PictureFile) = 0;
    virtual void OnThumbNailMouseDown(short& Index, short& Button, short& Shift, float& x, float& y,
                                      FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag) = 0;
    virtual void OnThumbNailMouseMove(short& Index, short& Button, short& Shift, float& x, float& y,
                                      FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag) = 0;
    virtual void OnThumbNailMouseUp(short& Index, short& Button, short& Shift, float& x, float& y,
                                    FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag) = 0;
    virtual void OnThumbNailKeyDown(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                    qint32& CurrentThumb, qint32& CurrentThumbTag) = 0;
    virtual void OnThumbNailKeyPress(short& Index, short& KeyAscii, FilePtr& PictureFile, qint32& CurrentThumb,
                                     qint32& CurrentThumbTag) = 0;
    virtual void OnThumbNailKeyUp(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                  qint32& CurrentThumb, qint32& CurrentThumbTag) = 0;
    virtual void SelectedThumbNailImage(Picture& ThumbImage) = 0;
    virtual void OnPageSelection(qint32& lPageNumber) = 0;
    virtual void BeforProcessing() = 0;
    virtual void WhileProcessing(FilePtr& PictureFile) = 0;
    virtual void AfterProcessing() = 0;
    virtual void AddToBasket(FilePtr& PictureFile) = 0;
    virtual void RemoveFromBasket(FilePtr& PictureFile) = 0;
    virtual void AddToBookmarks(FilePtr& PictureFile) = 0;
    virtual void RemoveFromBookmarks(FilePtr& PictureFile) = 0;
    virtual void UserMenuItemClick(QString& sCaption, QString& sKey, FilePtr& PictureFile) = 0;
    virtual void KeyDown(short& KeyCode, short& Shift) = 0;
    virtual void KeyPress(short& KeyAscii) = 0;
    virtual void KeyUp(short& KeyCode, short& Shift) = 0;
    virtual void MouseDown(short& Button, short& Shift, float& x, float& y) = 0;
    virtual void MouseMove(short& Button, short& Shift, float& x, float& y) = 0;
    virtual void MouseUp(short& Button, short& Shift, float& x, float& y) = 0;

    // Tells the host that the stored setting `propertyName` changed.
    virtual void PropertyChanged(const QString& propertyName) = 0;

protected:
    ~HostEvents() = default;
};

} // namespace vk
