// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CellDrawing.h"
#include "platform/PictureDecodePool.h"

#include <QObject>
#include <QTimer>

namespace vk {

struct ConstituentParts;
struct ControlState;

// While a page is shown and the user does nothing, has the next page's thumbnails and then
// the previous page's made in the background, so that paging on, or back, finds them ready.
// Nothing of it shows until the user turns to such a page.
class PageLookAhead : public QObject {
public:
    PageLookAhead(const ControlState& state, const ConstituentParts& parts, PictureDecodePool& decoder, bool enabled,
                  const CellDrawing& drawing);

    // The current page has just been painted.
    void pageShown();
    // The user asked for a page, or the catalogue changed: what is still queued ahead is dropped.
    void stop();

private:
    void makeAhead();

    const ControlState& m_state;
    const ConstituentParts& m_parts;
    PictureDecodePool& m_decoder;
    const bool m_enabled;
    const CellDrawing m_drawing;
    QTimer m_idle;
    PictureDecodePool::Batch m_batch;
};

} // namespace vk
