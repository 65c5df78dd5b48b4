// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QStringList>
#include <QWidget>

class QTabBar;

namespace vk {

// A strip of tabs across the top of an area whose other parts are the owner's: it places
// them as direct children anywhere (coordinates include the strip) and shows or hides them
// itself on Click. The strip stays above every other child.
class TabContainer : public TwipsGeometry<QWidget> {
    Q_OBJECT
public:
    explicit TabContainer(QWidget* parent = nullptr);

    // New tabs are captioned "Tab <index>".
    void setTabCount(int count);
    int tabCount() const;
    // '&' marks the access key.
    void setTabCaption(int index, const QString& caption);
    QString tabCaption(int index) const;
    // What a screen reader calls the tab while its caption is empty; a caption is read as it is.
    void setTabAccessibleName(int index, const QString& name);
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;
    void setTabEnabled(int index, bool enabled);
    bool isTabEnabled(int index) const;

    // The selected tab, from 0; -1 while there are no tabs.
    int Tab() const;
    void setTab(int index);

    // Height of the strip in twips; 0 leaves no strip.
    void setTabHeight(double twips);
    double tabHeight() const { return m_tabHeight; }

    QTabBar* tabBar() const { return m_bar; }


signals:
    // The selection moved from previousTab to Tab(), by the user or the program; not sent
    // for the first tab selected when tabs are created.
    void Click(int previousTab);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void currentChanged(int index);
    void layoutBar();
    int stripPixels() const;
    void updateTabAccessibleName(int index);

    QTabBar* m_bar = nullptr;
    double m_tabHeight = 0;
    // The strip's pixel height the tabs were last styled for.
    int m_styledStrip = -1;
    int m_current = -1;
    QStringList m_accessibleNames; // by tab index, for uncaptioned tabs
};

} // namespace vk
