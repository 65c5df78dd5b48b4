// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vk {

// The files a walking viewer steps through and where it is among them: which file a key or a
// turn of the wheel leads to, and which lie beside the one shown.
class ViewerWalk {
public:
    // One notch of a common mouse wheel, in eighths of a degree.
    static constexpr int WheelNotch = 120;

    void start(const QStringList& paths) { m_paths = paths; m_index = -1; m_wheelAngle = 0; }
    bool isWalking() const { return !m_paths.isEmpty(); }
    qsizetype count() const { return m_paths.size(); }
    // 0-based; -1 before the first file is shown.
    int index() const { return m_index; }
    // Moves to file `index`; false, staying, when it is none of the files or the one shown.
    bool moveTo(int index);
    const QString& path() const { return m_paths.at(m_index); }

    // The file a walking key leads to (Right, Space, Page Down the next; Left, Backspace,
    // Page Up the previous; Home, End the first and last); none for another key.
    std::optional<int> targetOfKey(int key) const;
    // The file a turn of the wheel leads to, towards the user for the next: a notch a file,
    // smaller turns adding up to a notch; none while they have not.
    std::optional<int> targetOfWheel(int angleDelta);
    // The files next to the one shown, the next first.
    QStringList beside() const;
    // " - <n> of <total>", for the window's title.
    QString countText() const;

private:
    QStringList m_paths;
    int m_index = -1;
    int m_wheelAngle = 0; // turned but not yet taken as a step
};

} // namespace vk
