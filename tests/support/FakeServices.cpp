// SPDX-License-Identifier: MIT
#include "tests/support/FakeServices.h"

#include "platform/MenuEntry.h"

namespace vk::test {

int FakeMessageBox::show(const QString& prompt, int style, const QString& title)
{
    calls.append({prompt, style, title});
    if (onShow)
        onShow(calls.last());
    return answers.isEmpty() ? ResultOK : answers.dequeue();
}

QString FakeInputBox::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    calls.append({prompt, title, defaultText});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

void FakePopupMenu::popup(MenuEntry& menu)
{
    shown.append(menu.objectName());
    if (choose.isEmpty())
        return;
    if (MenuEntry* entry = menu.find(choose.dequeue()))
        entry->trigger();
}

Services FakeServices::services()
{
    return Services{&messageBox, &inputBox, &popupMenu, &pointer, &keySender, &shell, &sound};
}

} // namespace vk::test
