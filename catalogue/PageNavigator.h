// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

namespace vk {

struct ControlContext;

// The page state and every way of choosing a page: the navigator buttons, the go-to box, the
// page keys, the Go To menu entries and GoToThumbNail; and the status line.
class PageNavigator : public QObject {
    Q_OBJECT
public:
    explicit PageNavigator(ControlContext& context);

    // Connects the navigator buttons, the go-to box and the Go To menu entries.
    void connectParts();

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
    // The status line text for the state as it stands.
    QString statusLineText() const;

    ControlContext& m_context;
};

} // namespace vk
