// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;

namespace vk {

// One entry of a pop-up menu tree, known by its name. An entry with entries under it is a
// submenu; entries may be appended while the program runs and show up in the menu at once.
// A caption of "-" makes a separator; '&' marks the access key.
class VUEKIT07_EXPORT MenuEntry : public QObject {
    Q_OBJECT
public:
    explicit MenuEntry(const QString& name, const QString& caption, QObject* parent = nullptr);
    ~MenuEntry() override;

    MenuEntry* addEntry(const QString& name, const QString& caption);
    QList<MenuEntry*> entries() const { return m_entries; }
    // This entry or the first below it, depth first, with the name; nullptr when none.
    MenuEntry* find(const QString& name);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Only the program changes the check mark; choosing the entry leaves it as it is.
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    // The entry's own setting, whatever its parents' are.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSeparator() const { return m_caption == QLatin1String("-"); }

    QAction* action() const { return m_action; }
    // The pop-up of the entries below this one; nullptr while there are none.
    QMenu* menu() const { return m_menu.get(); }

    // As if the entry were chosen: Click, unless the entry is disabled.
    void trigger();

signals:
    void Click();

private:
    void actionTriggered();

    QAction* m_action = nullptr;
    std::unique_ptr<QMenu> m_menu;   // a widget, so not a QObject child of this entry
    QList<MenuEntry*> m_entries;
    QString m_caption;
    bool m_checked = false;
    bool m_visible = true;
    bool m_enabled = true;
};

} // namespace vk
