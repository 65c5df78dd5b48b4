// SPDX-License-Identifier: MIT
#include "catalogue/PageLookAhead.h"

#include "catalogue/PageRequests.h"
#include "core/ControlState.h"
#include "core/ThumbGrid.h"

namespace vk {

PageLookAhead::PageLookAhead(const ControlState& state, const ConstituentParts& parts, PictureDecodePool& decoder,
                             bool enabled, const CellDrawing& drawing)
    : m_state(state), m_parts(parts), m_decoder(decoder), m_enabled(enabled), m_drawing(drawing)
{
    // A zero timer fires once the events waiting now, a held key's next press among them, are
    // served: the look-ahead starts only when the user has left the page be.
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, [this] { makeAhead(); });
}

void PageLookAhead::pageShown()
{
    if (m_enabled)
        m_idle.start();
}

void PageLookAhead::stop()
{
    m_idle.stop();
    m_batch.drop();
    m_batch = {};
}

void PageLookAhead::makeAhead()
{
    stop();
    const qint64 page = m_state.CurrentPage;
    QList<PictureDecodePool::Request> requests;
    if (double(page + 1) <= m_state.TotalPages)
        requests += PageRequests::of(m_state, m_parts, firstThumbOfPage(page + 1), m_drawing).requests;
    if (page - 1 >= 1)
        requests += PageRequests::of(m_state, m_parts, firstThumbOfPage(page - 1), m_drawing).requests;
    if (!requests.isEmpty())
        m_batch = m_decoder.start(requests, PictureDecodePool::Priority::Background);
}

} // namespace vk
