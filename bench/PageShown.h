// SPDX-License-Identifier: MIT
// Whether a control shows a page entirely, for the benchmarks that turn pages through it.
#pragma once

#include "bench/BenchSupport.h"
#include "control/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PictureBox.h"
#include "thumbs/ThumbGrid.h"

namespace vk::bench {

// True when `page` is the current page and every cell of it that has a catalogue entry
// carries that entry's index and shows a picture, however the control painted it.
inline bool pageShown(ctlThumbViewA& control, qint32 page)
{
    ControlBehaviours& behaviours = control.behaviours();
    const ControlState& state = behaviours.state;
    if (state.CurrentPage != page)
        return false;
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        const qint64 index = qint64(state.FirstThumb) + k - 1;
        if (index > state.TotalPictures)
            break;
        const PictureBox* cell = behaviours.parts.picThumbNail[size_t(k)];
        if (!cell || cell->Tag() != QString::number(index) || !showsPicture(cell->surface()))
            return false;
    }
    return true;
}

// Runs the event loop until `page` is shown; false when `timeoutMs` passed first.
inline bool waitUntilPageShown(ctlThumbViewA& control, qint32 page, int timeoutMs)
{
    return runEventLoopUntil([&] { return pageShown(control, page); }, timeoutMs);
}

} // namespace vk::bench
