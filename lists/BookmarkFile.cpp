// SPDX-License-Identifier: MIT
#include "lists/BookmarkFile.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/SharedOperations.h"
#include "lists/basListViewA.h"

namespace vk {

namespace {
const QString TextFilesFilter = QStringLiteral("Text files (*.txt)");
} // namespace

BookmarkFile::BookmarkFile(ConstituentParts& parts, ControlServices& services, SharedOperations& operations)
    : m_parts(parts), m_services(services), m_operations(operations)
{
    const auto on = [this](MenuEntry* entry, auto action) { connect(entry, &MenuEntry::Click, this, partHandler(action)); };
    on(parts.mnuBookmarksExportFile, [this] { ExportBookmarks(); });
    // ImportBookmarks reports its own failures, so the frames follow whatever it added.
    on(parts.mnuBookmarksImportFile, [this] {
        ImportBookmarks();
        m_operations.ShowBookmarkFrames();
    });
}

void BookmarkFile::ExportBookmarks()
{
    // The path is used as chosen: no extension is added.
    const QString path = m_services.fileDialog().getSaveFileName(QStringLiteral("Save File"), QString(), TextFilesFilter);
    if (path.isEmpty())
        return;
    try {
        ListViewSaveFile(path, *m_parts.lvBookMarksListview);
    } catch (const AutomationError& error) {
        m_services.messageBox().show(QStringLiteral("The bookmarks could not be saved.\n\n") + error.description(),
                                     OKOnly | Exclamation, QString());
    }
}

void BookmarkFile::ImportBookmarks()
{
    const QString path = m_services.fileDialog().getOpenFileName(QStringLiteral("Open File"), QString(), TextFilesFilter);
    if (path.isEmpty())
        return;
    try {
        ListViewLoadFile(path, *m_parts.lvBookMarksListview, false);
    } catch (const ListFileLineError&) {
        // The bookmarks of the lines before it stay; the user sees them in the list.
    } catch (const AutomationError& error) {
        m_services.messageBox().show(QStringLiteral("The bookmarks could not be read.\n\n") + error.description(),
                                     OKOnly | Exclamation, QString());
    }
}

} // namespace vk
