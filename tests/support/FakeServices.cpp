// SPDX-License-Identifier: MIT
#include "tests/support/FakeServices.h"

#include "platform/MenuEntry.h"

#include <QImage>
#include <QMimeData>
#include <memory>

namespace vk::test {

// Each dialog or menu call is recorded first, then answered from a queue the test fills, one entry
// per call. An empty queue gives the default: OK, empty text or no choice. Hooks and triggered
// entries run inside the call, before it returns to the code under test.
int FakeMessageBox::show(const QString& prompt, int style, const QString& title)
{
    calls.append({prompt, style, title});
    if (onShow)
        onShow(calls.last());
    // Taken after the hook, so onShow can still queue this call's answer.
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
    QStringList visible;
    for (const MenuEntry* entry : menu.entries()) {
        if (entry->Visible())
            visible.append(entry->Caption());
    }
    entries.append(visible);
    if (choose.isEmpty())
        return;
    // A name that finds no entry is still used up.
    if (MenuEntry* entry = menu.find(choose.dequeue()))
        entry->trigger();
}

void FakeDrag::startDrag(QWidget& source, QMimeData* data, const QImage& picture)
{
    // The shared pointer takes ownership of data, which lives while any copy of this record does.
    DragCall call{&source, data->formats(), {}, data->urls(), picture.size(), std::shared_ptr<QMimeData>(data)};
    if (!call.formats.isEmpty())
        call.payload = data->data(call.formats.first());
    drags.append(call);
    if (onDrag)
        onDrag(drags.last());
}

QString FakeFileDialog::getSaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    calls.append({true, title, folder, filter});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFileDialog::getOpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    calls.append({false, title, folder, filter});
    return answers.isEmpty() ? QString() : answers.dequeue();
}

Services FakeServices::services()
{
    // Points at this object's own members, so repeated calls share records and scripts.
    Services services{&messageBox, &inputBox, &popupMenu, &pointer, &keySender, &shell, &sound, &drag, &fileDialog, {}};
    // Tests never touch a shared store unless they name a folder of their own for it.
    services.thumbnails.sharedStore = false;
    return services;
}

} // namespace vk::test
