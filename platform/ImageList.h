// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>

namespace vk {

// Pictures for toolbars and buttons, counted from 1. Once a mask colour is set, pixels of
// that colour in pictures added afterwards become transparent.
class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr);

    void setMaskColor(quint32 colour);
    quint32 MaskColor() const { return m_maskColor; }

    // Returns the picture's index.
    int add(const QImage& picture);
    int count() const { return int(m_pixmaps.size()); }
    // A null pixmap for an index out of range.
    QPixmap pixmap(int index) const;

private:
    QList<QPixmap> m_pixmaps;
    quint32 m_maskColor = 0;
    bool m_useMask = false;
};

} // namespace vk
