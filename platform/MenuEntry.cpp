// SPDX-License-Identifier: MIT
#include "platform/MenuEntry.h"

#include <QAction>
#include <QMenu>

namespace vk {

MenuEntry::MenuEntry(const QString& name, const QString& caption, QObject* parent)
    : QObject(parent), m_action(new QAction(this))
{
    setObjectName(name);
    connect(m_action, &QAction::triggered, this, &MenuEntry::actionTriggered);
    setCaption(caption);
}

MenuEntry::~MenuEntry()
{
    // The pop-up goes before the actions in it, which die later with their entries.
    if (m_menu)
        m_action->setMenu(static_cast<QMenu*>(nullptr));
}

MenuEntry* MenuEntry::addEntry(const QString& name, const QString& caption)
{
    auto* entry = new MenuEntry(name, caption, this);
    m_entries.append(entry);
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        m_menu->setTitle(m_caption);
        m_action->setMenu(m_menu.get());
    }
    m_menu->addAction(entry->action());
    return entry;
}

MenuEntry* MenuEntry::find(const QString& name)
{
    if (objectName() == name)
        return this;
    for (MenuEntry* entry : std::as_const(m_entries)) {
        if (MenuEntry* found = entry->find(name))
            return found;
    }
    return nullptr;
}

void MenuEntry::setCaption(const QString& caption)
{
    m_caption = caption;
    m_action->setSeparator(isSeparator());
    m_action->setText(isSeparator() ? QString() : caption);
    if (m_menu)
        m_menu->setTitle(caption);
}

void MenuEntry::setChecked(bool checked)
{
    m_checked = checked;
    // Checkable only while checked, so unchecked entries show no empty box.
    m_action->setCheckable(checked);
    m_action->setChecked(checked);
}

void MenuEntry::setVisible(bool visible)
{
    m_visible = visible;
    m_action->setVisible(visible);
}

void MenuEntry::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_action->setEnabled(enabled);
}

void MenuEntry::trigger()
{
    m_action->trigger();
}

void MenuEntry::actionTriggered()
{
    // Triggering toggles a checkable action; the mark is the program's to change.
    m_action->setChecked(m_checked);
    emit Click();
}

} // namespace vk
