// SPDX-License-Identifier: MIT
#include "control/InputPreview.h"

#include "core/ControlLifetime.h"
#include "core/HostEvents.h"
#include "core/SharedOperations.h"
#include "platform/CharacterOffer.h"
#include "platform/InputTranslation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

namespace vk {

InputPreview::InputPreview(QWidget& control, HostEvents& events, SharedOperations& operations)
    : m_control(control), m_events(events), m_operations(operations)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputPreview::~InputPreview() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputPreview::concernsControl(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == &m_control || m_control.isAncestorOf(widget));
}

bool InputPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == CharacterOffer::offerType())
        return answerOffer(watched, *static_cast<CharacterOffer*>(event));
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || m_redelivering || !concernsControl(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key the focused part leaves unhandled travels on to its parents as the same event;
    // it is previewed once, at its first receiver.
    auto* widget = static_cast<QWidget*>(watched);
    const bool propagated = key == m_lastEvent && type == m_lastType && m_lastReceiver && widget != m_lastReceiver
                            && widget->isAncestorOf(m_lastReceiver);
    m_lastEvent = key;
    m_lastType = type;
    m_lastReceiver = widget;
    if (propagated)
        return false;
    try {
        return preview(watched, key);
    } catch (const ControlDestroyed&) {
        // The control and its parts are gone: nobody is left to receive the key.
        return true;
    } catch (const AutomationError& error) {
        qWarning("thumbnail control: error %d while previewing a key: %s", error.number(), error.what());
        return false;
    }
}

bool InputPreview::preview(QObject* watched, QKeyEvent* key)
{
    const QEvent::Type type = key->type();
    short keyCode = keyCodeFor(*key);
    short shift = shiftMaskFor(*key);
    if (type == QEvent::KeyRelease) {
        m_events.KeyUp(keyCode, shift);
        return false;
    }

    QPointer<QObject> target(watched);
    m_operations.ControlKeyDown(keyCode, shift);
    if (!target)
        return true;
    const short original = keyAsciiFor(*key);
    if (original == 0)
        return false;
    return previewCharacter(watched, key, original);
}

namespace {

// Offers can only be awaited by the keys in progress at once; an offer that never came (a filter
// of the part's own took the key) is forgotten after these many.
constexpr qsizetype MaxAwaitedOffers = 16;

// Tab and Shift+Tab move the focus before any part sees them as keys.
bool movesFocus(const QKeyEvent& key)
{
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    return tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool InputPreview::previewCharacter(QObject* watched, QKeyEvent* key, short original)
{
    QPointer<QObject> target(watched);
    if (CharacterOffer::offersCharacters(*watched) && !movesFocus(*key)) {
        // The part runs its key-down steps first; the character is previewed when it offers it.
        // Keys that arrive during those steps (a page turn yields) are awaited beside it.
        m_awaited.removeIf([](const AwaitedOffer& a) { return !a.part; });
        if (m_awaited.size() >= MaxAwaitedOffers)
            m_awaited.removeFirst();
        m_awaited.append({target, key});
        return false;
    }
    short keyAscii = original;
    m_events.KeyPress(keyAscii);
    if (keyAscii == original || !target)
        return !target;
    // The part gets the key with the character as the host left it: none when cancelled.
    const QString text = keyAscii == 0 ? QString() : QString(QChar(char16_t(keyAscii)));
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                      key->nativeModifiers(), text, key->isAutoRepeat(), ushort(key->count()));
    const LifetimeGuard guard(m_control);
    m_redelivering = true;
    QCoreApplication::sendEvent(target, &changed);
    guard.check();
    m_redelivering = false;
    return true;
}

bool InputPreview::answerOffer(QObject* watched, CharacterOffer& offer)
{
    const auto awaited = std::find_if(m_awaited.begin(), m_awaited.end(), [&](const AwaitedOffer& a) {
        return a.part == watched && a.key == &offer.key();
    });
    if (awaited == m_awaited.end())
        return false;
    m_awaited.erase(awaited);
    try {
        m_events.KeyPress(offer.keyAscii);
    } catch (const ControlDestroyed&) {
        // The part is gone with the control; it checks that before going on.
    } catch (const AutomationError& error) {
        qWarning("thumbnail control: error %d while previewing a character: %s", error.number(), error.what());
    }
    return true;
}

} // namespace vk
