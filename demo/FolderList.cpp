// SPDX-License-Identifier: MIT
#include "demo/FolderList.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace {
// Shows one folder as an indented list: the chain of folders from the root down to it, then its
// subfolders, with the full path of each kept under PathRole. Activating a row or pressing
// Backspace leads to setPath, which stores the folder, refills the list and then emits Change.
// fill() records in m_pathEntries how many leading rows form the chain, and Backspace relies on
// that count to find the parent.
constexpr int IndentPerLevel = 2;

QString indented(int level, const QString& text) { return QString(qsizetype(level) * IndentPerLevel, QLatin1Char(' ')) + text; }
} // namespace

FolderList::FolderList(QWidget* parent) : TwipsGeometry<QListWidget>(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Copied out first, because setPath refills the list and so deletes this item.
        const QString folder = item->data(PathRole).toString();
        if (!folder.isEmpty())
            setPath(folder);
    });
}

// Comparing cleaned absolute paths makes "/usr/lib/../share/" equal to "/usr/share". An equal path
// neither refills nor emits, so this cannot serve to reread the current folder.
void FolderList::setPath(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    if (cleaned == m_path)
        return;
    m_path = cleaned;
    fill();
    emit Change();
}

QString FolderList::entryPath(int row) const
{
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(PathRole).toString() : QString();
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // The current folder is row m_pathEntries - 1 and its parent the row above: "/usr/share" gives
    // three rows, so row 1, "/usr", is opened. At the root the key goes to the list.
    if (event->key() == Qt::Key_Backspace && m_pathEntries > 1) {
        setPath(entryPath(m_pathEntries - 2));
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::fill()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon linkIcon = style()->standardIcon(QStyle::SP_DirLinkIcon);

    // The path from the root down to the current folder.
    QStringList levels;
    // cdUp fails if the parent does not exist, so the chain may end before the root.
    for (QDir dir(m_path);; ) {
        levels.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    m_pathEntries = int(levels.size());
    for (int level = 0; level < levels.size(); ++level) {
        // A root has no file name, so the top row shows its whole path.
        const QString name = level == 0 ? levels[0] : QFileInfo(levels[level]).fileName();
        auto* entry = new QListWidgetItem(openIcon, indented(level, name), this);
        entry->setData(PathRole, levels[level]);
        entry->setToolTip(levels[level]);
    }

    // Its subfolders, in natural order; links to folders count as folders, dangling links are
    // listed so that the user sees them.
    struct Subfolder {
        QString name;
        QString path;
        bool link = false;
    };
    QList<Subfolder> subfolders;
    bool cut = false;
    int looked = 0;
    // The System flag makes Qt include links whose target is missing.
    QDirIterator it(m_path, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        // Both limits apply before sorting, so a cut list holds the first folders the iterator
        // delivered, not the first by name.
        if (++looked > MaxEntriesLooked || subfolders.size() >= MaxSubfolders) {
            cut = true;
            break;
        }
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isHidden())
            continue;
        const bool dangling = info.isSymLink() && !info.exists();
        if (info.isDir() || dangling)
            subfolders.append({info.fileName(), info.absoluteFilePath(), info.isSymLink()});
    }
    QCollator collator;
    // Numeric mode puts "Album 2" before "Album 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(subfolders.begin(), subfolders.end(),
              [&](const Subfolder& a, const Subfolder& b) { return collator.compare(a.name, b.name) < 0; });
    // One level deeper than the current folder: with three path rows, subfolders are indented by 6
    // spaces.
    const int level = m_pathEntries;
    for (const Subfolder& subfolder : subfolders) {
        auto* entry = new QListWidgetItem(subfolder.link ? linkIcon : closedIcon, indented(level, subfolder.name), this);
        entry->setData(PathRole, subfolder.path);
        entry->setToolTip(subfolder.path);
    }
    if (cut) {
        auto* note = new QListWidgetItem(indented(level, tr("(more folders not listed)")), this);
        // Not selectable, and without a PathRole value, so activating it opens nothing.
        note->setFlags(Qt::ItemIsEnabled);
    }
    setCurrentRow(m_pathEntries - 1);
}
