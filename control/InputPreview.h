// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace vk {

class HostEvents;
class SharedOperations;

// Sees every key meant for the control or any of its parts before the focused part does:
// raises KeyDown (and pages on Page Up / Page Down), KeyPress with the character by reference
// (0 cancels it, another value replaces it) and KeyUp.
class InputPreview : public QObject {
    Q_OBJECT
public:
    InputPreview(QWidget& control, HostEvents& events, SharedOperations& operations);
    ~InputPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool concernsControl(QObject* watched) const;
    bool preview(QObject* watched, QKeyEvent* key);

    QWidget& m_control;
    HostEvents& m_events;
    SharedOperations& m_operations;
    bool m_redelivering = false;
    const void* m_lastEvent = nullptr;
    int m_lastType = 0;
    QPointer<QWidget> m_lastReceiver;
};

} // namespace vk
