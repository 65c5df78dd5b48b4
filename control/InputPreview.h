// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace vk {

class CharacterOffer;
class HostEvents;
class SharedOperations;

// Sees every key meant for the control or any of its parts before the focused part does:
// raises KeyDown (and pages on Page Up / Page Down), KeyPress with the character by reference
// (0 cancels it, another value replaces it) and KeyUp. The key going down and the character
// are two inputs: a part that handles them in two steps (a cell, the go-to box) has run its
// key-down steps before KeyPress is raised, when it offers the character.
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
    bool previewCharacter(QObject* watched, QKeyEvent* key, short original);
    bool answerOffer(QObject* watched, CharacterOffer& offer);

    // A key whose character a part will offer once its key-down steps have run.
    struct AwaitedOffer {
        QPointer<QObject> part;
        const QKeyEvent* key = nullptr;
    };

    QWidget& m_control;
    HostEvents& m_events;
    SharedOperations& m_operations;
    bool m_redelivering = false;
    const void* m_lastEvent = nullptr;
    int m_lastType = 0;
    QPointer<QWidget> m_lastReceiver;
    QList<AwaitedOffer> m_awaited;
};

} // namespace vk
