// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerWalk.h"

#include <Qt>

#include <cstdlib>

namespace vk {

// Turns keys and wheel angles into target indices, and moveTo refuses a target that is not a file.
// The targets are not clamped, so they may lie before the first file or past the last.
bool ViewerWalk::moveTo(int index)
{
    if (index < 0 || index >= m_paths.size() || index == m_index)
        return false;
    m_index = index;
    return true;
}

std::optional<int> ViewerWalk::targetOfKey(int key) const
{
    if (!isWalking())
        return std::nullopt;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        return m_index + 1;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        return m_index - 1;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return int(m_paths.size()) - 1;
    default:
        return std::nullopt;
    }
}

std::optional<int> ViewerWalk::targetOfWheel(int angleDelta)
{
    m_wheelAngle += angleDelta;
    int steps = 0;
    // An angle of -300 gives two steps forward and leaves -60 for the next turn.
    while (std::abs(m_wheelAngle) >= WheelNotch) {
        const int direction = m_wheelAngle < 0 ? 1 : -1;
        m_wheelAngle += direction * WheelNotch;
        steps += direction;
    }
    if (steps == 0)
        return std::nullopt;
    return m_index + steps;
}

QStringList ViewerWalk::beside() const
{
    QStringList paths;
    // Before the first move the index is -1, so only file 0 qualifies.
    for (const int i : {m_index + 1, m_index - 1}) {
        if (i >= 0 && i < m_paths.size())
            paths.append(m_paths.at(i));
    }
    return paths;
}

QString ViewerWalk::countText() const { return QStringLiteral(" - %1 of %2").arg(m_index + 1).arg(m_paths.size()); }

} // namespace vk
