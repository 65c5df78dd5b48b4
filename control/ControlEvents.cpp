// SPDX-License-Identifier: MIT
#include "control/ControlEvents.h"

#include "core/ControlLifetime.h"
#include "control/PropertyNotifier.h"
#include "control/ctlThumbViewA.h"

namespace vk {

namespace {

// What an event's twin carries for each argument: a file as its path, a picture inside a
// QVariant, anything else as it is.
template <typename T> const T& twinValue(const T& value) { return value; }
// A null file gives an empty string instead of a dereference. Being a plain function, this
// overload wins over the template for a FilePtr, and the next one does so for a Picture.
QString twinValue(const FilePtr& file) { return file ? file->Path() : QString(); }
// The variant holds its own copy, so the twin's receiver does not depend on the caller's picture.
QVariant twinValue(const Picture& picture) { return QVariant::fromValue(picture); }

} // namespace

// Raises an event and then its twin, both on the control. The arguments are the caller's own
// variables and are converted for the twin only after the event returns, so what a handler changes
// through a reference reaches both the twin and the caller: with the page at 3, a handler that
// sets it to 5 makes the twin report 5. The twin's values are made for that call, so changes to
// converted ones do not come back.
template <typename Event, typename Twin, typename... Args>
void ControlEvents::raise(Event event, Twin twin, Args&... args)
{
    // The guard lives on the stack: a handler that destroys the control destroys this relay too.
    // Changes made before the event are announced first, so a handler reads announced values.
    const LifetimeGuard guard(m_control);
    // Announcing changes can itself run host handlers, which is why a check follows before the
    // event is raised.
    m_notifier.sync();
    guard.check();
    (m_control.*event)(args...);
    // Must come before m_control is used again: it is a member of this relay, and if the handler
    // destroyed the control the relay has gone too, so even reading the reference would touch
    // freed memory.
    guard.check();
    (m_control.*twin)(twinValue(args)...);
    // Nothing here uses the control after this; the check is for the caller, which would otherwise
    // carry on with its own work on a control the twin's handler destroyed.
    guard.check();
}

// This and the relays after it, down to KeyUp, pair an event with the twin of the same name plus
// "Done". The compiler does not catch a wrong pair whose arguments fit, such as mouse down with
// the twin of mouse up, so compare both names when adding one. With no arguments, as here, the
// pack is empty and both are called bare.
void ControlEvents::OnThumbNailClick()
{
    raise(&ctlThumbViewA::OnThumbNailClick, &ctlThumbViewA::OnThumbNailClickDone);
}

void ControlEvents::OnThumbNailDoubleClick()
{
    raise(&ctlThumbViewA::OnThumbNailDoubleClick, &ctlThumbViewA::OnThumbNailDoubleClickDone);
}

// The file is a reference, so a handler may put another in its place; the twin then carries the
// path of the new one, or an empty string if it was set to null.
void ControlEvents::OnThumbNailGotGocus(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::OnThumbNailGotGocus, &ctlThumbViewA::OnThumbNailGotGocusDone, PictureFile);
}

void ControlEvents::OnThumbNailLostGocus(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::OnThumbNailLostGocus, &ctlThumbViewA::OnThumbNailLostGocusDone, PictureFile);
}

// Eight arguments go through in the order of the signature. Index, Button and Shift share one
// type, as do x and y, so swapping two of them would still compile and deliver wrong values.
void ControlEvents::OnThumbNailMouseDown(short& Index, short& Button, short& Shift, float& x, float& y,
                                         FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseDown, &ctlThumbViewA::OnThumbNailMouseDownDone,
          Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailMouseMove(short& Index, short& Button, short& Shift, float& x, float& y,
                                         FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseMove, &ctlThumbViewA::OnThumbNailMouseMoveDone,
          Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailMouseUp(short& Index, short& Button, short& Shift, float& x, float& y,
                                       FilePtr& PictureFile, qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailMouseUp, &ctlThumbViewA::OnThumbNailMouseUpDone,
          Index, Button, Shift, x, y, PictureFile, CurrentThumb, CurrentThumbTag);
}

// KeyCode and Shift are the caller's variables, so the caller can see after the call whether a
// handler altered the key.
void ControlEvents::OnThumbNailKeyDown(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                       qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyDown, &ctlThumbViewA::OnThumbNailKeyDownDone,
          Index, KeyCode, Shift, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailKeyPress(short& Index, short& KeyAscii, FilePtr& PictureFile, qint32& CurrentThumb,
                                        qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyPress, &ctlThumbViewA::OnThumbNailKeyPressDone,
          Index, KeyAscii, PictureFile, CurrentThumb, CurrentThumbTag);
}

void ControlEvents::OnThumbNailKeyUp(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile,
                                     qint32& CurrentThumb, qint32& CurrentThumbTag)
{
    raise(&ctlThumbViewA::OnThumbNailKeyUp, &ctlThumbViewA::OnThumbNailKeyUpDone,
          Index, KeyCode, Shift, PictureFile, CurrentThumb, CurrentThumbTag);
}

// The picture itself goes to the event, while the twin gets it wrapped in a QVariant.
void ControlEvents::SelectedThumbNailImage(Picture& ThumbImage)
{
    raise(&ctlThumbViewA::SelectedThumbNailImage, &ctlThumbViewA::SelectedThumbNailImageDone, ThumbImage);
}

// The caller should read lPageNumber again after this returns, since a handler may have chosen
// another page.
void ControlEvents::OnPageSelection(qint32& lPageNumber)
{
    raise(&ctlThumbViewA::OnPageSelection, &ctlThumbViewA::OnPageSelectionDone, lPageNumber);
}

void ControlEvents::BeforProcessing() { raise(&ctlThumbViewA::BeforProcessing, &ctlThumbViewA::BeforProcessingDone); }

void ControlEvents::WhileProcessing(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::WhileProcessing, &ctlThumbViewA::WhileProcessingDone, PictureFile);
}

void ControlEvents::AfterProcessing() { raise(&ctlThumbViewA::AfterProcessing, &ctlThumbViewA::AfterProcessingDone); }

void ControlEvents::AddToBasket(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::AddToBasket, &ctlThumbViewA::AddToBasketDone, PictureFile);
}

void ControlEvents::RemoveFromBasket(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::RemoveFromBasket, &ctlThumbViewA::RemoveFromBasketDone, PictureFile);
}

void ControlEvents::AddToBookmarks(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::AddToBookmarks, &ctlThumbViewA::AddToBookmarksDone, PictureFile);
}

void ControlEvents::RemoveFromBookmarks(FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::RemoveFromBookmarks, &ctlThumbViewA::RemoveFromBookmarksDone, PictureFile);
}

// Caption and key reach the twin as strings, unchanged in type; only the file is turned into its
// path.
void ControlEvents::UserMenuItemClick(QString& sCaption, QString& sKey, FilePtr& PictureFile)
{
    raise(&ctlThumbViewA::UserMenuItemClick, &ctlThumbViewA::UserMenuItemClickDone, sCaption, sKey, PictureFile);
}

// The key and mouse relays from here on carry no cell index or file, unlike their OnThumbNail
// counterparts, so no argument needs converting for the twin.
void ControlEvents::KeyDown(short& KeyCode, short& Shift)
{
    raise(&ctlThumbViewA::KeyDown, &ctlThumbViewA::KeyDownDone, KeyCode, Shift);
}

void ControlEvents::KeyPress(short& KeyAscii)
{
    raise(&ctlThumbViewA::KeyPress, &ctlThumbViewA::KeyPressDone, KeyAscii);
}

void ControlEvents::KeyUp(short& KeyCode, short& Shift)
{
    raise(&ctlThumbViewA::KeyUp, &ctlThumbViewA::KeyUpDone, KeyCode, Shift);
}

void ControlEvents::MouseDown(short& Button, short& Shift, float& x, float& y)
{
    raise(&ctlThumbViewA::MouseDown, &ctlThumbViewA::MouseDownDone, Button, Shift, x, y);
}

void ControlEvents::MouseMove(short& Button, short& Shift, float& x, float& y)
{
    raise(&ctlThumbViewA::MouseMove, &ctlThumbViewA::MouseMoveDone, Button, Shift, x, y);
}

void ControlEvents::MouseUp(short& Button, short& Shift, float& x, float& y)
{
    raise(&ctlThumbViewA::MouseUp, &ctlThumbViewA::MouseUpDone, Button, Shift, x, y);
}

// Follows the steps of raise by hand, since raise always calls a twin. The name is const, so
// handlers have nothing to pass back.
void ControlEvents::PropertyChanged(const QString& propertyName)
{
    // Not an event: it has no twin. The property's own change signal comes just before it.
    const LifetimeGuard guard(m_control);
    m_notifier.sync();
    // The change signals sent by sync may already have cost the control its life, so this stands
    // before m_control is touched.
    guard.check();
    emit m_control.PropertyChanged(propertyName);
    guard.check();
}

} // namespace vk
