// SPDX-License-Identifier: MIT
#include "tests/x11/PointerScript.h"

#include <QProcess>

namespace vk::test {

namespace {
QStringList moveArguments(QPoint at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}
} // namespace

PointerScript::PointerScript(QPoint at)
{
    // Always ready, so the first tick of the timer runs it without a wait.
    m_steps.append({[] { return true; }, moveArguments(at)});
    m_timer.setInterval(PollMs);
    connect(&m_timer, &QTimer::timeout, this, &PointerScript::poll);
}

PointerScript& PointerScript::moveTo(QPoint at, std::function<bool()> ready)
{
    m_steps.append({std::move(ready), moveArguments(at)});
    return *this;
}

PointerScript& PointerScript::press(std::function<bool()> ready)
{
    // Button 1 is the left one; release() must name the same button to end the press.
    m_steps.append({std::move(ready), {QStringLiteral("mousedown"), QStringLiteral("1")}});
    return *this;
}

PointerScript& PointerScript::release(std::function<bool()> ready)
{
    m_steps.append({std::move(ready), {QStringLiteral("mouseup"), QStringLiteral("1")}});
    return *this;
}

void PointerScript::start() { m_timer.start(); }

// Runs at most one step a tick, which leaves the event loop free between steps to handle what the
// last one caused.
void PointerScript::poll()
{
    // Reached on the tick after the last step, so finished() already holds a little before the
    // timer stops.
    if (finished()) {
        m_timer.stop();
        return;
    }
    const Step& step = m_steps[m_next];
    if (!step.ready()) {
        // Counts ticks, not measured time: at 10 ms each, the 500th unready tick reaches 5000 and
        // falls through to run the step.
        m_waitedMs += PollMs;
        if (m_waitedMs < StepWaitMs)
            return;
        ++m_stalled;
    }
    // Each step gets the full wait of its own, whatever the one before it used up.
    m_waitedMs = 0;
    // Moves on even if the command then fails, so a later release is still sent.
    ++m_next;
    // xdotool returns once the server has the event, before this program has read it.
    if (QProcess::execute(QStringLiteral("xdotool"), step.arguments) != 0)
        ++m_failedCommands;
}

} // namespace vk::test
