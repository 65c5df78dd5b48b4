// SPDX-License-Identifier: MIT
#pragma once

#include "EventArguments.h"

#include <QObject>

class ctlThumbViewA;

namespace vkpy {

/// Carries the thumbnail control's by-reference events to Python. A Python slot cannot assign to
/// a C++ reference, so for each event with arguments this object, connected directly (same
/// thread, synchronous), raises a signal of the same name with an EventArguments the slot may
/// change, and writes what the slot left back into the event's arguments before the event
/// returns: the control goes on with it as with a C++ handler's assignment. One per control, its
/// child; the EventArguments lives only while the signal is raised.
class ReferenceEvents : public QObject {
    Q_OBJECT

public:
    /// The control's own, made on first use.
    static ReferenceEvents* of(ctlThumbViewA* control);

signals:
    void OnThumbNailGotGocus(vkpy::EventArguments* arguments);
    void OnThumbNailLostGocus(vkpy::EventArguments* arguments);
    void OnThumbNailMouseDown(vkpy::EventArguments* arguments);
    void OnThumbNailMouseMove(vkpy::EventArguments* arguments);
    void OnThumbNailMouseUp(vkpy::EventArguments* arguments);
    void OnThumbNailKeyDown(vkpy::EventArguments* arguments);
    void OnThumbNailKeyPress(vkpy::EventArguments* arguments);
    void OnThumbNailKeyUp(vkpy::EventArguments* arguments);
    void OnPageSelection(vkpy::EventArguments* arguments);
    void WhileProcessing(vkpy::EventArguments* arguments);
    void AddToBasket(vkpy::EventArguments* arguments);
    void RemoveFromBasket(vkpy::EventArguments* arguments);
    void AddToBookmarks(vkpy::EventArguments* arguments);
    void RemoveFromBookmarks(vkpy::EventArguments* arguments);
    void UserMenuItemClick(vkpy::EventArguments* arguments);
    void KeyDown(vkpy::EventArguments* arguments);
    void KeyPress(vkpy::EventArguments* arguments);
    void KeyUp(vkpy::EventArguments* arguments);
    void MouseDown(vkpy::EventArguments* arguments);
    void MouseMove(vkpy::EventArguments* arguments);
    void MouseUp(vkpy::EventArguments* arguments);

private:
    explicit ReferenceEvents(ctlThumbViewA* control);
    template <typename... Args>
    void relay(void (ctlThumbViewA::*event)(Args&...), void (ReferenceEvents::*signal)(EventArguments*),
               const QStringList& names);
};

} // namespace vkpy
