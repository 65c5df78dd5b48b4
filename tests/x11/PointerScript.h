// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace vk::test {

// Moves the real pointer and presses its button through the X server (with xdotool), one step
// after another, each once what the step before it should have brought about has come. The steps
// run from a timer, so they go on inside the event loop that a drag runs. A step whose wait is
// not over after `StepWaitMs` runs anyway and is counted as stalled, so that a drag the program
// no longer follows is still let go and ends.
class PointerScript : public QObject {
    Q_OBJECT
public:
    static constexpr int StepWaitMs = 5000;
    static constexpr int PollMs = 10;

    // The first step moves the pointer to `at`; nothing runs before start().
    explicit PointerScript(QPoint at);

    // Steps that run once `ready` holds.
    PointerScript& moveTo(QPoint at, std::function<bool()> ready);
    PointerScript& press(std::function<bool()> ready);
    PointerScript& release(std::function<bool()> ready);

    void start();
    bool finished() const { return m_next >= m_steps.size(); }
    // The steps that ran before what they waited for had come.
    int stalled() const { return m_stalled; }
    // Whether xdotool did every step it was given.
    bool allSent() const { return m_failedCommands == 0; }

private:
    struct Step {
        std::function<bool()> ready;
        QStringList arguments;
    };
    void poll();

    QList<Step> m_steps;
    qsizetype m_next = 0;
    int m_waitedMs = 0;
    int m_stalled = 0;
    int m_failedCommands = 0;
    QTimer m_timer;
};

} // namespace vk::test
