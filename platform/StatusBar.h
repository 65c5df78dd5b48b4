// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace vk {

// A status line of sunken panels laid left to right. Panels are counted from 1.
// Text changes are stored at once but repainted at most every FoldInterval, ending with
// the last text: a folder scan reports each file it reads and must not pay a paint for each.
class StatusBar : public TwipsGeometry<QWidget> {
    Q_OBJECT
public:
    static constexpr int FoldInterval = 40;   // milliseconds

    explicit StatusBar(QWidget* parent = nullptr);

    // Returns the new panel's index.
    int addPanel(int widthTwips, const QString& text = {});
    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    int panelWidth(int index) const;
    // The panel's place in the bar, in pixels.
    QRect panelRect(int index) const;
    // Paints now, with whatever changes are pending.
    void Refresh();
    // How long text changes are held back after a repaint, in milliseconds (FoldInterval unless
    // changed). A change of length while changes are held starts the wait again with the new one.
    int foldInterval() const { return m_foldTimer.interval(); }
    void setFoldInterval(int milliseconds);

signals:
    void PanelDblClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Panel {
        int width = 0;
        QString text;
    };

    bool validIndex(int index) const { return index >= 1 && index <= panelCount(); }
    void foldTimeout();
    void repaintChanged();

    QList<Panel> m_panels;
    QRect m_changed;   // pixels whose text changed since the last repaint was asked for
    QTimer m_foldTimer;
};

} // namespace vk
