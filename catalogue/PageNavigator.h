// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

namespace vk {

class ControlServices;
class HostEvents;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// The page state and every way of choosing a page: the navigator buttons, the go-to box, the
// page keys, the Go To menu entries and GoToThumbNail; and the status line.
class PageNavigator : public QObject {
    Q_OBJECT
public:
    // Connects the navigator buttons, the go-to box and the Go To menu entries.
    PageNavigator(ControlState& state, ConstituentParts& parts, HostEvents& events, ControlServices& services,
                  SharedOperations& operations);

    // Raises OnPageSelection with the number by reference, then shows the page the handler
    // left. Throws AutomationError 6 when the page's range leaves 32 bits.
    void ShowPage(qint32& page);
    void SetPageRange(qint32 page);
    void UpdateStatusLine();

    // Index 0 previous, 1 next; clamps at the ends and shows the page again there.
    void NavigatorClick(qint16 index);
    // Key down anywhere in the control: raises KeyDown, then Page Up / Page Down page.
    void ControlKeyDown(short& keyCode, short& shift);

    void GoToFirstPage();
    void GoToLastPage();
    void GoToOtherPage();

    QVariant GoToThumbNail(qint32& lPage, qint32 lThumb);

    // The go-to box.
    void GoToBoxGotFocus();
    void GoToBoxKeyPress(short& keyAscii);
    void GoToBoxKeyDown(short& keyCode, short& shift);

private:
    void showPageFromUser(qint32 page);
    void showInvalidPage();
    // The status line text for the state as it stands.
    QString statusLineText() const;

    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    ControlServices& m_services;
    SharedOperations& m_operations;
};

} // namespace vk
