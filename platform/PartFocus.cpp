// SPDX-License-Identifier: MIT
#include "platform/PartFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

namespace vk {

namespace {

// The reasons a window system gives when the focus leaves a window and comes back to it.
bool onlyForAWhile(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

PartFocus::PartFocus(QWidget& part) : QObject(&part), m_part(part) {}

void PartFocus::focusIn()
{
    // Back after a while, whatever the reason given: the part never gave the focus up.
    if (m_suspended) {
        resume();
        return;
    }
    // Any other arrival is a move, a window's first activation included.
    emit gained();
}

void PartFocus::focusOut(const QFocusEvent& event)
{
    if (onlyForAWhile(event.reason())) {
        suspend();
        return;
    }
    resume();
    emit lost();
}

void PartFocus::suspend()
{
    if (m_suspended)
        return;
    m_suspended = true;
    // Watches, while held back, for the focus arriving anywhere else in the part's window.
    QCoreApplication::instance()->installEventFilter(this);
}

void PartFocus::resume()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PartFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || watched == &m_part)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && widget->window() == m_part.window()) {
        resume();
        emit lost();
    }
    return false;
}

} // namespace vk
