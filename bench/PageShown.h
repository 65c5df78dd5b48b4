// SPDX-License-Identifier: MIT
// Pages of a control as the benchmarks that paint and turn them see them: whether one is shown
// entirely, how many cells show a picture, and a cold paint of the first page timed.
#pragma once

#include "bench/BenchSupport.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "core/ThumbGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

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

// Services under which every paint decodes from the files: nothing is kept in memory or in a
// store between paints, and nothing is made ahead.
inline Services coldPageServices()
{
    Services services;
    services.thumbnails.memoryCacheBytes = 0;
    services.thumbnails.sharedStore = false;
    services.thumbnails.lookAhead = false;
    return services;
}

// The cells of the shown page that show a picture.
inline int paintedCells(const ConstituentParts& parts)
{
    int painted = 0;
    for (int k = 1; k <= ThumbsPerPage; ++k) {
        const PictureBox* cell = parts.picThumbNail[size_t(k)];
        painted += cell && showsPicture(cell->surface()) ? 1 : 0;
    }
    return painted;
}

// ShowPage of page 1, timed as bestOf does. Each call starts from an idle control: the screen
// update the last call left pending is not charged to the next one.
inline Timing timeFirstPage(ControlBehaviours& behaviours, int warmups, int runs,
                            const std::function<void()>& beforeEach = {})
{
    return bestOf(warmups, runs, [&] {
        QCoreApplication::processEvents();
        if (beforeEach)
            beforeEach();
        qint32 page = 1;
        QElapsedTimer timer;
        timer.start();
        behaviours.navigator().ShowPage(page);
        return elapsedMs(timer);
    });
}

} // namespace vk::bench
