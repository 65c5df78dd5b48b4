// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Twips.h"

#include <QListWidget>

// A folder chooser: the current folder's path from the root down, one entry per level, then the
// current folder's subfolders (hidden ones left out). Activating an entry (double click or Enter)
// makes it the current folder; Backspace goes up one level. Every change of the current folder
// raises Change. Unreadable folders show no subfolders, dangling links are listed but lead
// nowhere, and a folder with very many entries lists only the first MaxSubfolders subfolders
// after looking at no more than MaxEntriesLooked entries, so that the window never stalls.
class FolderList : public vk::TwipsGeometry<QListWidget> {
    Q_OBJECT
public:
    static constexpr int MaxSubfolders = 2000;
    static constexpr int MaxEntriesLooked = 50000;
    static constexpr int PathRole = Qt::UserRole;

    explicit FolderList(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    // Lists the folder and raises Change when it differs from the current one.
    void setPath(const QString& folder);
    // The entry's folder, or an empty text for the note that the listing was cut short.
    QString entryPath(int row) const;
    // How many entries of the path from the root come before the subfolders.
    int pathEntryCount() const { return m_pathEntries; }

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    QString m_path;
    int m_pathEntries = 0;
};
