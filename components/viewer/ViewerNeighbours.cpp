// SPDX-License-Identifier: MIT
#include "components/viewer/ViewerNeighbours.h"

#include "components/viewer/ViewerDecoder.h"
#include "components/viewer/ViewerGeometry.h"
#include "platform/AutomationError.h"

#include <algorithm>

namespace vk {

// Keeps one entry per neighbour file, each with its own decoder, and fills the entry's image when
// that decoder reports its final result. prepare brings the entries in line with the wanted paths,
// and ready looks an image up by path and exact size. Dropping an entry destroys its decoder, so a
// late result finds nothing to fill.
ViewerNeighbours::ViewerNeighbours(QObject* parent) : QObject(parent) {}

ViewerNeighbours::~ViewerNeighbours() = default;

void ViewerNeighbours::prepare(const QStringList& paths, QSize viewport, double ratio, PictureKinds kinds)
{
    if (viewport != m_viewport || ratio != m_ratio)
        m_entries.clear();
    m_viewport = viewport;
    m_ratio = ratio;
    std::erase_if(m_entries, [&paths](const Entry& e) { return !paths.contains(e.path); });
    for (const QString& path : paths) {
        if (std::any_of(m_entries.begin(), m_entries.end(), [&path](const Entry& e) { return e.path == path; }))
            continue;
        Picture picture;
        try {
            picture = Picture::load(path, kinds);
        } catch (const AutomationError&) {
            continue; // the viewer says why when it gets there
        }
        ViewerGeometry geometry;
        geometry.setPictureSize(picture.size());
        geometry.setViewport(viewport, ratio);
        Entry& entry = m_entries.emplace_back();
        entry.path = path;
        entry.size = geometry.decodeSize();
        entry.decoder = std::make_unique<ViewerDecoder>();
        ViewerDecoder* decoder = entry.decoder.get();
        // Finds the entry by its decoder, since the vector may move its entries when it grows or
        // shrinks.
        connect(decoder, &ViewerDecoder::decoded, this, [this, decoder](const QImage& image, bool final) {
            for (Entry& e : m_entries) {
                if (e.decoder.get() == decoder && final)
                    e.image = image;
            }
        });
        decoder->request(picture, entry.size);
    }
}

QImage ViewerNeighbours::ready(const QString& path, QSize size) const
{
    for (const Entry& e : m_entries) {
        // Compares the image's real size, which the decoder may have lowered below the size asked
        // for.
        if (e.path == path && e.image.size() == size)
            return e.image;
    }
    return {};
}

bool ViewerNeighbours::isBusy() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.decoder->isBusy(); });
}

} // namespace vk
