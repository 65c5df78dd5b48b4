// SPDX-License-Identifier: MIT
#include "IconPainter.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

namespace vk {

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kNavy(0x00, 0x00, 0x80);

} // namespace

QImage IconPainter::canvas(int width, int height, const QColor &background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QImage IconPainter::arrow(bool pointsUp)
{
    QImage image = canvas(16, 16, kWhite);
    QPainter painter(&image);
    // Built row by row so the triangle stays symmetric at this size; 2 pixels at the tip,
    // 12 at the base, centred on the 16x16 cell.
    for (int step = 0; step < 6; ++step) {
        const int y = pointsUp ? 5 + step : 10 - step;
        painter.fillRect(7 - step, y, 2 + 2 * step, 1, kGrey);
    }
    return image;
}

QImage IconPainter::previousPageArrow()
{
    return arrow(true);
}

QImage IconPainter::nextPageArrow()
{
    return arrow(false);
}

void IconPainter::drawBasketItems(QPainter &painter)
{
    painter.setPen(QPen(kDarkGrey, 1));
    // A green box leaning at the back.
    painter.save();
    painter.translate(30, 19);
    painter.rotate(-12);
    painter.setBrush(QColor(0x2e, 0xa0, 0x3c));
    painter.drawRect(QRectF(-6, -10, 12, 20));
    painter.setBrush(QColor(0xf0, 0xe0, 0x40));
    painter.drawRect(QRectF(-6, -4, 12, 3));
    painter.restore();
    // A blue bottle.
    painter.setBrush(QColor(0x30, 0x60, 0xd8));
    painter.drawRoundedRect(QRectF(38, 8, 6, 21), 2, 2);
    painter.setBrush(QColor(0xd0, 0xd0, 0xe8));
    painter.drawRect(QRectF(39.5, 4.5, 3, 4));
    // A red apple.
    QRadialGradient apple(QPointF(17, 13), 8);
    apple.setColorAt(0, QColor(0xff, 0x80, 0x70));
    apple.setColorAt(1, QColor(0xd0, 0x10, 0x10));
    painter.setBrush(apple);
    painter.drawEllipse(QPointF(19, 16), 6.5, 6);
    painter.setPen(QPen(QColor(0x70, 0x40, 0x10), 1.5));
    painter.drawLine(QPointF(19, 10.5), QPointF(20.5, 7.5));
    painter.setPen(QPen(kDarkGrey, 1));
    // An orange in front.
    painter.setBrush(QColor(0xff, 0x98, 0x10));
    painter.drawEllipse(QPointF(25, 24), 5.5, 5.5);
}

QImage IconPainter::basket(bool holdsItems)
{
    QImage image = canvas(50, 50, kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPolygonF body({QPointF(11, 13), QPointF(47, 13), QPointF(42, 31), QPointF(15, 31)});
    if (holdsItems)
        drawBasketItems(painter);

    const QPen wire(kDarkGrey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thinWire(kDarkGrey, 1.2, Qt::SolidLine, Qt::RoundCap);

    // Wire mesh: the items show through it.
    painter.setPen(thinWire);
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        painter.drawLine(QPointF(11 + 36 * t, 13), QPointF(15 + 27 * t, 31));
    }
    painter.drawLine(QPointF(13, 22), QPointF(44.5, 22));

    painter.setPen(wire);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(body);
    // Handle, back post and the frame under the basket.
    painter.setPen(QPen(kDarkGrey, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3, 7), QPointF(8, 7));
    painter.setPen(wire);
    painter.drawLine(QPointF(8, 7), QPointF(15, 37));
    painter.drawLine(QPointF(15, 37), QPointF(43, 37));

    for (const QPointF centre : {QPointF(19, 42.5), QPointF(39, 42.5)}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDarkGrey);
        painter.drawEllipse(centre, 4, 4);
        painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
        painter.drawEllipse(centre, 1.5, 1.5);
    }
    return image;
}

QImage IconPainter::emptyBasket()
{
    return basket(false);
}

QImage IconPainter::fullBasket()
{
    return basket(true);
}

QImage IconPainter::toolbox()
{
    QImage image = canvas(16, 15, kWhite);
    QPainter painter(&image);
    // Window: black frame, navy title bar, white client area ruled with a grey grid.
    painter.setPen(kBlack);
    painter.drawRect(0, 0, 12, 14);
    painter.fillRect(1, 1, 11, 2, kNavy);
    painter.fillRect(10, 1, 2, 2, QColor(0xc0, 0xc0, 0xc0));
    painter.setPen(kGrey);
    for (int x : {4, 8})
        painter.drawLine(x, 3, x, 13);
    for (int y : {6, 10})
        painter.drawLine(1, y, 11, y);

    // Pencil lying across the lower right corner, tip pointing down-left.
    const QColor body(0xff, 0xff, 0x00);
    const QColor shade(0x80, 0x80, 0x00);
    const QColor eraser(0xff, 0x00, 0xff);
    for (int k = 0; k < 6; ++k) {
        const int x = 14 - k;
        const int y = 2 + k;
        image.setPixel(x, y + 1, k < 1 ? eraser.rgb() : body.rgb());
        image.setPixel(x + 1, y + 1, k < 1 ? eraser.rgb() : shade.rgb());
        image.setPixel(x, y, k < 1 ? eraser.rgb() : body.rgb());
        image.setPixel(x + 1, y + 2, kBlack.rgb());
        image.setPixel(x - 1, y, kBlack.rgb());
    }
    image.setPixel(15, 2, kBlack.rgb());
    image.setPixel(14, 1, kBlack.rgb());
    image.setPixel(15, 1, kBlack.rgb());
    // Bare wood and the lead.
    image.setPixel(8, 9, QColor(0xff, 0xff, 0xff).rgb());
    image.setPixel(9, 9, shade.rgb());
    image.setPixel(8, 8, shade.rgb());
    image.setPixel(7, 9, kBlack.rgb());
    image.setPixel(8, 10, kBlack.rgb());
    image.setPixel(7, 10, kBlack.rgb());
    return image;
}

QImage IconPainter::magnifier()
{
    QImage image = canvas(16, 16, maskColour());
    QPainter painter(&image);
    // Glass: a light blue disc with a highlight, black rim.
    painter.setPen(kBlack);
    painter.setBrush(QColor(0xc0, 0xe8, 0xff));
    painter.drawEllipse(QRect(1, 1, 9, 9));
    painter.fillRect(3, 4, 1, 2, kWhite);
    painter.fillRect(4, 3, 2, 1, kWhite);
    // Handle: three pixels wide, dark, running to the corner.
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
        const int p = 10 + k;
        painter.fillRect(p - 1, p, 2, 1, kBlack);
        painter.fillRect(p, p, 1, 1, QColor(0x80, 0x00, 0x00));
        painter.fillRect(p, p - 1, 2, 1, kBlack);
    }
    painter.fillRect(9, 9, 1, 1, kBlack);
    return image;
}

QImage IconPainter::sounds()
{
    QImage image = canvas(16, 16, maskColour());
    QPainter painter(&image);
    // Column of dots on the left.
    for (int y = 2; y <= 13; y += 3)
        painter.fillRect(1, y, 2, 2, kNavy);
    // Arrow pointing right, above.
    painter.fillRect(5, 4, 6, 2, kNavy);
    painter.fillRect(11, 2, 1, 6, kNavy);
    painter.fillRect(12, 3, 1, 4, kNavy);
    painter.fillRect(13, 4, 1, 2, kNavy);
    // Arrow pointing left, below.
    painter.fillRect(8, 10, 6, 2, kNavy);
    painter.fillRect(7, 8, 1, 6, kNavy);
    painter.fillRect(6, 9, 1, 4, kNavy);
    painter.fillRect(5, 10, 1, 2, kNavy);
    return image;
}

QImage IconPainter::slideshow()
{
    QImage image = canvas(16, 16, maskColour());
    QPainter painter(&image);
    // Roller bar across the top.
    painter.fillRect(1, 1, 14, 2, kDarkGrey);
    painter.fillRect(1, 1, 14, 1, kBlack);
    // Screen with a small landscape on it.
    painter.fillRect(2, 3, 12, 8, kWhite);
    painter.fillRect(4, 4, 8, 3, QColor(0x66, 0xcc, 0xff));
    painter.fillRect(4, 7, 8, 2, QColor(0x33, 0x99, 0x33));
    painter.fillRect(9, 5, 2, 1, QColor(0xff, 0xff, 0x00));
    painter.setPen(kGrey);
    painter.drawLine(2, 10, 13, 10);
    painter.drawLine(13, 3, 13, 10);
    // Stand: a pole and two splayed legs.
    painter.setPen(kBlack);
    painter.drawLine(7, 11, 7, 13);
    painter.drawLine(8, 11, 8, 13);
    painter.drawLine(6, 13, 4, 15);
    painter.drawLine(9, 13, 11, 15);
    painter.drawLine(7, 14, 7, 15);
    painter.drawLine(8, 14, 8, 15);
    return image;
}

} // namespace vk
