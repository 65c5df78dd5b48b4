// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QFocusEvent;
class QWidget;

namespace vk {

// Runs a part's focus steps once per real move of the focus. A window that loses activation
// (a dialog opens, the user switches away) or a pop-up menu that opens takes the focus from the
// part only for a while: the part keeps it in between and gets it back with no steps run. If the
// focus went elsewhere in the window meanwhile (a SetFocus while a dialog was up), the part's
// lost-focus steps run when the new part receives the focus, before that part's own steps.
class PartFocus : public QObject {
    Q_OBJECT
public:
    explicit PartFocus(QWidget& part);

    // The part's focus events, after the widget's own handling.
    void focusIn();
    void focusOut(const QFocusEvent& event);

signals:
    void gained();
    void lost();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void suspend();
    void resume();

    QWidget& m_part;
    bool m_suspended = false;   // the focus left for a while; the lost-focus steps are held back
};

} // namespace vk
