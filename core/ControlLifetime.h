// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AutomationError.h"

#include <QObject>
#include <QPointer>
#include <QtDebug>
#include <utility>

namespace vk {

// Thrown where code finds, after a yield, that its control was destroyed during it: a host
// closed the window that holds it or deleted it from a handler. It unwinds the frames of the
// destroyed control, which touch nothing on the way out, up to the entry point that was called
// from outside: a public call returns, a part's event handler ends.
struct ControlDestroyed {};

// Watches one control across a yield: take it before, ask after. It lives on the stack, so
// it stays valid however the control ends.
class LifetimeGuard {
public:
    explicit LifetimeGuard(const QObject& control) : m_control(const_cast<QObject*>(&control)) {}
    bool alive() const { return !m_control.isNull(); }
    // Throws ControlDestroyed when the control is gone.
    void check() const
    {
        if (m_control.isNull())
            throw ControlDestroyed{};
    }

private:
    QPointer<QObject> m_control;
};

// Yields to the message loop once (pending input, timers, host calls); throws ControlDestroyed
// when the control did not survive it.
void yieldWithin(const QObject& control);

// Runs a public call for the host: a control destroyed during the call ends it quietly.
template <typename Call> void guardPublicCall(Call&& call)
{
    try {
        std::forward<Call>(call)();
    } catch (const ControlDestroyed&) {
    }
}

// Wraps the handler of a part's event so that no exception reaches Qt's event loop: a control
// destroyed during it ends it quietly, and an error nobody asked for is logged.
template <typename Handler> auto partHandler(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args) {
        try {
            handler(std::forward<decltype(args)>(args)...);
        } catch (const ControlDestroyed&) {
        } catch (const AutomationError& error) {
            qWarning("thumbnail control: error %d in an event handler: %s", error.number(), error.what());
        }
    };
}

} // namespace vk
