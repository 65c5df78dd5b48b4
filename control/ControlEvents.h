// SPDX-License-Identifier: MIT
#pragma once

#include "core/HostEvents.h"

// Carries each event a behaviour raises through HostEvents out to the host as a signal of the
// control held in m_control. Event arguments stay non-const references all the way, so what a
// handler assigns is in the caller's own variable when the call returns. Callers act on that
// answer, as InputPreview does with the key character. A caller must also expect ControlDestroyed
// in place of a return, and then touch nothing that belonged to the control.
class ctlThumbViewA;

namespace vk {

class PropertyNotifier;

// Raises the host events as the control's signals: the one place that knows the 26 events.
// Before each one it announces the property changes made so far; after it, the event's twin
// with the values the handlers left. After each signal it checks that the handlers left the
// control alive, and throws ControlDestroyed when they did not.
class ControlEvents final : public HostEvents {
public:
    ControlEvents(ctlThumbViewA& control, PropertyNotifier& notifier) : m_control(control), m_notifier(notifier) {}

    void OnThumbNailClick() override;
    void OnThumbNailDoubleClick() override;
    void OnThumbNailGotGocus(FilePtr& PictureFile) override;
    void OnThumbNailLostGocus(FilePtr& PictureFile) override;
    void OnThumbNailMouseDown(short& Index, short& Button, short& Shift, float& x, float& y, FilePtr& PictureFile,
                              qint32& CurrentThumb, qint32& CurrentThumbTag) override;
    void OnThumbNailMouseMove(short& Index, short& Button, short& Shift, float& x, float& y, FilePtr& PictureFile,
                              qint32& CurrentThumb, qint32& CurrentThumbTag) override;
    void OnThumbNailMouseUp(short& Index, short& Button, short& Shift, float& x, float& y, FilePtr& PictureFile,
                            qint32& CurrentThumb, qint32& CurrentThumbTag) override;
    void OnThumbNailKeyDown(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile, qint32& CurrentThumb,
                            qint32& CurrentThumbTag) override;
    void OnThumbNailKeyPress(short& Index, short& KeyAscii, FilePtr& PictureFile, qint32& CurrentThumb,
                             qint32& CurrentThumbTag) override;
    void OnThumbNailKeyUp(short& Index, short& KeyCode, short& Shift, FilePtr& PictureFile, qint32& CurrentThumb,
                          qint32& CurrentThumbTag) override;
    void SelectedThumbNailImage(Picture& ThumbImage) override;
    void OnPageSelection(qint32& lPageNumber) override;
    void BeforProcessing() override;
    void WhileProcessing(FilePtr& PictureFile) override;
    void AfterProcessing() override;
    void AddToBasket(FilePtr& PictureFile) override;
    void RemoveFromBasket(FilePtr& PictureFile) override;
    void AddToBookmarks(FilePtr& PictureFile) override;
    void RemoveFromBookmarks(FilePtr& PictureFile) override;
    void UserMenuItemClick(QString& sCaption, QString& sKey, FilePtr& PictureFile) override;
    void KeyDown(short& KeyCode, short& Shift) override;
    // InputPreview compares the character before and after this call. If a handler turns 97 into
    // 65, the part receives "A" instead of "a".
    void KeyPress(short& KeyAscii) override;
    void KeyUp(short& KeyCode, short& Shift) override;
    void MouseDown(short& Button, short& Shift, float& x, float& y) override;
    void MouseMove(short& Button, short& Shift, float& x, float& y) override;
    void MouseUp(short& Button, short& Shift, float& x, float& y) override;
    // Not one of the 26 events and not listed in eventMembers(); the name is const, so a handler
    // cannot answer through it.
    void PropertyChanged(const QString& propertyName) override;

private:
    template <typename Event, typename Twin, typename... Args> void raise(Event event, Twin twin, Args&... args);

    ctlThumbViewA& m_control;
    PropertyNotifier& m_notifier;
};

} // namespace vk
