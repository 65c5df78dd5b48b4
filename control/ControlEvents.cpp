// SPDX-License-Identifier: MIT
#include "control/ControlEvents.h"

#include "core/ControlLifetime.h"
#include "control/ctlThumbViewA.h"

namespace vk {

template <typename Signal, typename... Args> void ControlEvents::raise(Signal signal, Args&... args)
{
    // The guard lives on the stack: a handler that destroys the control destroys this relay too.
    const LifetimeGuard guard(m_control);
    (m_control.*signal)(args...);
    guard.check();
}

void ControlEvents::OnThumbNailClick() { raise(&ctlThumbViewA::OnThumbNailClick); }
void ControlEvents::OnThumbNailDoubleClick() { raise(&ctlThumbViewA::OnThumbNailDoubleClick); }
void ControlEvents::OnThumbNailGotGocus(FilePtr& PictureFile) { raise(&ctlThumbViewA::OnThumbNailGotGocus, PictureFile); }
void ControlEvents::OnThumbNailLostGocus(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::OnThumbNailLostGocus, PictureFile);
}

void ControlEvents::OnThumbNailMouseDown(short& Index, short& Button, short& Shift, float& x, float& y,
                                         FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseDown, Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailMouseMove(short& Index, short& Button, short& Shift, float& x, float& y,
                                         FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseMove, Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailMouseUp(short& Index, short& Button, short& Shift, float& x, float& y,
                                       FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseUp, Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailKeyDown(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                       qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyDown, Index, KeyCode, Shift, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailKeyPress(short& Index, short& KeyAscii, FilePtr& PictureFile, qint32& CurrentThumb,
                                        qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyPress, Index, KeyAscii, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailKeyUp(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                     qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyUp, Index, KeyCode, Shift, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::SelectedThumbNailImage(Picture& ThumbImage) { raise(&ctlThumbViewA::SelectedThumbNailImage, ThumbImage); }
void ControlEvents::OnPageSelection(qint32& lPageNumber) { raise(&ctlThumbViewA::OnPageSelection, lPageNumber); }
void ControlEvents::BeforProcessing() { raise(&ctlThumbViewA::BeforProcessing); }
void ControlEvents::WhileProcessing(FilePtr& PictureFile) { raise(&ctlThumbViewA::WhileProcessing, PictureFile); }
void ControlEvents::AfterProcessing() { raise(&ctlThumbViewA::AfterProcessing); }
void ControlEvents::AddToBasket(FilePtr& PictureFile) { raise(&ctlThumbViewA::AddToBasket, PictureFile); }
void ControlEvents::RemoveFromBasket(FilePtr& PictureFile) { raise(&ctlThumbViewA::RemoveFromBasket, PictureFile); }
void ControlEvents::AddToBookmarks(FilePtr& PictureFile) { raise(&ctlThumbViewA::AddToBookmarks, PictureFile); }
void ControlEvents::RemoveFromBookmarks(FilePtr& PictureFile) { raise(&ctlThumbViewA::RemoveFromBookmarks, PictureFile); }

void ControlEvents::UserMenuItemClick(QString& sCaption, QString& sKey, FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::UserMenuItemClick, sCaption, sKey, PictureFile);
}

void ControlEvents::KeyDown(short& KeyCode, short& Shift) { raise(&ctlThumbViewA::KeyDown, KeyCode, Shift); }
void ControlEvents::KeyPress(short& KeyAscii) { raise(&ctlThumbViewA::KeyPress, KeyAscii); }
void ControlEvents::KeyUp(short& KeyCode, short& Shift) { raise(&ctlThumbViewA::KeyUp, KeyCode, Shift); }
void ControlEvents::MouseDown(short& Button, short& Shift, float& x, float& y) { raise(&ctlThumbViewA::MouseDown, Button, Shift, x, y); }
void ControlEvents::MouseMove(short& Button, short& Shift, float& x, float& y) { raise(&ctlThumbViewA::MouseMove, Button, Shift, x, y); }
void ControlEvents::MouseUp(short& Button, short& Shift, float& x, float& y) { raise(&ctlThumbViewA::MouseUp, Button, Shift, x, y); }

void ControlEvents::PropertyChanged(const QString& propertyName)
{
    QString key = propertyName;
    raise(&ctlThumbViewA::PropertyChanged, key);
}

} // namespace vk
