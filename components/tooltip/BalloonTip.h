// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ColourValue.h"

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace vk {

class BalloonWindow;

// The balloon tool tip created by the name "rodx10.BalloonTip". It is given the window it
// belongs to and its settings through its properties, then Create makes it real: from then on,
// when the pointer rests over that window, the balloon appears by the pointer (or points at the
// window's centre when Centered), and it goes when the pointer leaves or a button or key is
// pressed there. Its window goes with this object, or with the window it belongs to.
class BalloonTip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ParentWindow READ parentWindow WRITE setParentWindow)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(int Style READ style WRITE setStyle)
    Q_PROPERTY(bool Centered READ centered WRITE setCentered)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
public:
    static constexpr const char* ClassName = "rodx10.BalloonTip";
    static constexpr int BalloonStyle = 1;
    static constexpr int RectangleStyle = 0;
    static constexpr int DefaultDwellMs = 700;
    // The widest the title and the text are before they wrap.
    static constexpr int MaxTextWidth = 320;

    explicit BalloonTip(QObject* parent = nullptr);
    ~BalloonTip() override;

    // The widget it belongs to; anything that is not a widget counts as none.
    QObject* parentWindow() const;
    void setParentWindow(QObject* window);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // 1 a balloon, 0 a plain rectangle; any other value is kept as 1.
    int style() const { return m_style; }
    void setStyle(int style);
    bool centered() const { return m_centered; }
    void setCentered(bool centered);
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 colour);

    // Makes the tip real with the settings given so far; later settings update it.
    Q_INVOKABLE void Create();

    // How long the pointer rests over the window before the tip appears.
    int dwellMs() const { return m_dwell.interval(); }
    void setDwellMs(int ms) { m_dwell.setInterval(ms); }
    // Shows the tip for the pointer at `globalPos` at once, if it is created, has something to
    // show and its window is visible.
    void showNow(QPoint globalPos);
    void hideTip();
    bool isCreated() const { return m_created; }
    // The tip's own window, once it is created and while its parent window lives.
    QWidget* tipWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void detach();
    bool hasContent() const { return !m_text.isEmpty() || !m_title.isEmpty(); }
    void showAtPointer();
    // Lays a shown tip out again after a setting changed.
    void refresh();

    QPointer<QWidget> m_parent;
    QPointer<BalloonWindow> m_window;
    QMetaObject::Connection m_parentGone;
    QTimer m_dwell;
    QString m_text;
    QString m_title;
    int m_style = BalloonStyle;
    bool m_centered = false;
    quint32 m_backColor = SystemToolTipBackgroundColour;
    quint32 m_foreColor = SystemToolTipTextColour;
    bool m_created = false;
    QPoint m_pointer; // where the pointer last was over the parent window, global
    QPoint m_shownFor; // the pointer position the shown tip was laid out for
};

} // namespace vk
