// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonLayout.h"

#include <algorithm>

namespace vk {

using namespace BalloonMetrics;

namespace {
// Like std::clamp, but an empty range gives its low end instead of being undefined.
int clampLow(int value, int low, int high) { return std::max(low, std::min(value, high)); }
} // namespace

BalloonLayout layoutBalloon(const BalloonLayoutInput& input)
{
    const bool hasTitle = !input.titleSize.isEmpty();
    const bool hasText = !input.textSize.isEmpty();
    const int contentWidth = std::max(hasTitle ? input.titleSize.width() : 0, hasText ? input.textSize.width() : 0);
    const int contentHeight = (hasTitle ? input.titleSize.height() : 0) + (hasTitle && hasText ? Spacing : 0)
                              + (hasText ? input.textSize.height() : 0);
    const QSize bodySize(contentWidth + 2 * Padding, contentHeight + 2 * Padding);

    const QRect& screen = input.screen;
    const QPoint anchor(clampLow(input.anchor.x(), screen.left(), screen.right()),
                        clampLow(input.anchor.y(), screen.top(), screen.bottom()));

    // Above when it fits there, else below when it fits there, else on the roomier side. The
    // rectangle keeps the same distance so that it does not sit under the pointer either.
    const int needed = TailHeight + bodySize.height();
    const int roomAbove = anchor.y() - screen.top();
    const int roomBelow = screen.bottom() - anchor.y();
    const bool below = roomAbove < needed && (roomBelow >= needed || roomBelow > roomAbove);

    const int top = below ? anchor.y() + TailHeight : anchor.y() - TailHeight - bodySize.height() + 1;
    // The tail's left side stands straight on the anchor, two corner radii in from the body's left.
    const int left = anchor.x() - 2 * Radius;
    QRect body(QPoint(clampLow(left, screen.left(), screen.right() - bodySize.width() + 1),
                      clampLow(top, screen.top(), screen.bottom() - bodySize.height() + 1)),
               bodySize);

    QPolygon tail;
    if (input.balloon) {
        // The tail meets the body on its straight part between the corners; a body too narrow
        // for that gets the tail in its middle.
        const int lowest = body.left() + Radius;
        const int highest = body.right() - Radius - TailWidth;
        const int baseLeft = lowest <= highest ? std::clamp(anchor.x(), lowest, highest)
                                               : body.center().x() - TailWidth / 2;
        const int edge = below ? body.top() : body.bottom();
        tail << QPoint(baseLeft, edge) << QPoint(baseLeft + TailWidth, edge) << anchor;
    }

    BalloonLayout layout;
    layout.window = tail.isEmpty() ? body : body.united(tail.boundingRect());
    layout.below = below;
    const QPoint origin = layout.window.topLeft();
    layout.body = body.translated(-origin);
    layout.tail = tail.translated(-origin);
    int y = layout.body.top() + Padding;
    if (hasTitle) {
        layout.titleRect = QRect(layout.body.left() + Padding, y, contentWidth, input.titleSize.height());
        y += input.titleSize.height() + Spacing;
    }
    if (hasText)
        layout.textRect = QRect(layout.body.left() + Padding, y, contentWidth, input.textSize.height());
    return layout;
}

} // namespace vk
