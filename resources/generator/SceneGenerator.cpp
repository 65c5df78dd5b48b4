// SPDX-License-Identifier: MIT
#include "SceneGenerator.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vk {

// Paints a numbered sample picture from simple shapes in one of seven themes. The constructor
// derives the theme and the random seed from the number, which must not be negative because %
// keeps the sign; numbers seven apart share a theme. render stores the size in m_size, which the
// paint methods read, picks the colours and calls those methods from back to front, so that later
// layers cover earlier ones. Abstract pictures branch off after the sky, and both paths end with
// the label.
SceneGenerator::SceneGenerator(int number)
    : m_number(number)
    , m_theme(Theme(number % 7))
    , m_random(quint32(0x5eed0000u + quint32(number)))
{
}

// The colours in each list are matched to Colours by position, so all the returns must keep the
// same order.
SceneGenerator::Colours SceneGenerator::coloursFor(Theme theme) const
{
    switch (theme) {
    case Theme::Day:
        return {QColor(0x2f, 0x74, 0xd0), QColor(0xb4, 0xdc, 0xff), QColor(0xff, 0xe0, 0x40),
                QColor(0x6f, 0xb8, 0x6a), QColor(0x2e, 0x7d, 0x32)};
    case Theme::Sunset:
        return {QColor(0x2b, 0x10, 0x55), QColor(0xff, 0x8a, 0x50), QColor(0xff, 0xc0, 0x50),
                QColor(0x7a, 0x3b, 0x6e), QColor(0x2a, 0x14, 0x3a)};
    case Theme::Night:
        return {QColor(0x05, 0x08, 0x20), QColor(0x2b, 0x3a, 0x70), QColor(0xf4, 0xf1, 0xd0),
                QColor(0x1c, 0x2a, 0x50), QColor(0x0c, 0x14, 0x2c)};
    case Theme::Pastel:
        return {QColor(0xf7, 0xa8, 0xc8), QColor(0xd8, 0xd0, 0xff), QColor(0xff, 0xf4, 0xd0),
                QColor(0x88, 0xc9, 0xbf), QColor(0x4a, 0x9a, 0x8c)};
    case Theme::Desert:
        return {QColor(0xf2, 0x8c, 0x28), QColor(0xfd, 0xe0, 0x8a), QColor(0xff, 0xf6, 0xb0),
                QColor(0xe0, 0xa0, 0x58), QColor(0xc0, 0x74, 0x30)};
    case Theme::Sea:
        return {QColor(0x1e, 0x88, 0xe5), QColor(0xe0, 0xf4, 0xff), QColor(0xff, 0xee, 0x80),
                QColor(0x4c, 0x9f, 0x70), QColor(0x0d, 0x47, 0xa1)};
    // Leaves the switch for the return below, which also serves a value that matches no case.
    case Theme::Abstract:
        break;
    }
    return {QColor(0x30, 0x2b, 0x63), QColor(0x24, 0xc6, 0xdc), QColor(0xff, 0xff, 0xff),
            QColor(0xff, 0xff, 0xff), QColor(0xff, 0xff, 0xff)};
}

QImage SceneGenerator::render(const QSize &size)
{
    // Set before any painting, since the paint methods take the picture's dimensions from here and
    // not from the painter.
    m_size = size;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const Colours colours = coloursFor(m_theme);
    paintSky(painter, colours);
    if (m_theme == Theme::Abstract) {
        paintAbstract(painter);
        paintLabel(painter);
        return image;
    }

    if (m_theme == Theme::Night)
        paintStars(painter);
    // Comes after the stars, so the moon's glow and disc lie over them.
    paintSun(painter, colours, m_theme == Theme::Night);
    if (m_theme == Theme::Day || m_theme == Theme::Sea || m_theme == Theme::Pastel)
        paintClouds(painter);
    if (m_theme == Theme::Pastel)
        paintBalloons(painter);

    const double horizon = size.height() * uniform(0.55, 0.7);
    if (m_theme == Theme::Sea) {
        paintSea(painter, colours, horizon);
    } else {
        paintHills(painter, colours, horizon);
        // The line on which houses and trees stand. At height 480 it is 412.8; a horizon at 288
        // centres the nearest ridge on 288 + 0.18 * 480 = 374.4, so they stand on that hill and
        // not on the skyline.
        const double ground = size.height() * 0.86;
        // Sunset gets both houses and trees, night houses alone, and the other themes of this
        // branch trees alone. Trees are painted second and so stand in front.
        if (m_theme == Theme::Night || m_theme == Theme::Sunset)
            paintHouses(painter, ground, m_theme == Theme::Night);
        if (m_theme != Theme::Night)
            paintTrees(painter, ground, colours.nearHill.darker(150));
    }
    paintLabel(painter);
    return image;
}

void SceneGenerator::paintSky(QPainter &painter, const Colours &colours)
{
    QLinearGradient sky(0, 0, 0, m_size.height());
    sky.setColorAt(0, colours.skyTop);
    sky.setColorAt(1, colours.skyBottom);
    if (m_theme == Theme::Abstract) {
        // Diagonal and hue-shifted per picture so the abstract ones differ from each other.
        sky.setStart(0, 0);
        sky.setFinalStop(m_size.width(), m_size.height());
        // Numbers seven apart share a theme, and 7 * 47 = 329 moves the hue back by 31 degrees: 13
        // gives 251 and 20 gives 220. The second % keeps the shifted hue within the circle.
        const int hue = (m_number * 47) % 360;
        // A stop set at a position already in use replaces the old one, so these colours take over
        // from the palette's.
        sky.setColorAt(0, QColor::fromHsv(hue, 170, 110));
        sky.setColorAt(1, QColor::fromHsv((hue + 70) % 360, 150, 230));
    }
    painter.fillRect(QRect(QPoint(0, 0), m_size), sky);
}

// Paints a soft glow and then the disc over it. The glow's gradient ends at the same three radii
// as its ellipse, with alpha 0 there, so no edge shows.
void SceneGenerator::paintSun(QPainter &painter, const Colours &colours, bool isMoon)
{
    const double radius = uniform(28, 48) * scale();
    const QPointF centre(uniform(0.15, 0.85) * m_size.width(), uniform(0.15, 0.38) * m_size.height());
    QRadialGradient glow(centre, radius * 3);
    QColor halo = colours.sun;
    halo.setAlpha(110);
    glow.setColorAt(0, halo);
    halo.setAlpha(0);
    glow.setColorAt(1, halo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 3, radius * 3);
    painter.setBrush(colours.sun);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    if (isMoon) {
        // A crescent: the sky shows through where an offset disc is cut away.
        QPainterPath bite;
        // The offset is to the right and up, about 0.49 radii long. The cut therefore reaches to
        // 0.9 - 0.49 = 0.41 radii on the far side of the centre and leaves a crescent at the lower
        // left, about 0.59 radii thick.
        bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.9, radius * 0.9);
        disc = disc.subtracted(bite);
    }
    painter.drawPath(disc);
}

void SceneGenerator::paintStars(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // Keeps the density along the width constant: 60 stars at width 640, 30 at 320.
    const int count = int(60 * m_size.width() / 640.0);
    for (int i = 0; i < count; ++i) {
        const QPointF at(uniform(0, m_size.width()), uniform(0, m_size.height() * 0.6));
        const double r = uniform(0.6, 1.8) * scale();
        // The varying alpha makes some stars fainter than others.
        painter.setBrush(QColor(255, 255, 230, int(uniform(120, 255))));
        painter.drawEllipse(at, r, r);
    }
}

void SceneGenerator::paintClouds(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    const int clouds = 2 + int(uniform(0, 3));
    for (int c = 0; c < clouds; ++c) {
        const QPointF base(uniform(0.05, 0.95) * m_size.width(), uniform(0.08, 0.35) * m_size.height());
        const double size = uniform(22, 38) * scale();
        painter.setBrush(QColor(255, 255, 255, 210));
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill); // overlapping puffs merge instead of cancelling
        for (int puff = 0; puff < 5; ++puff) {
            // The five puffs are spread from -1.6 to 1.6 times size around base. The sine lifts
            // the middle ones into an arch: puff 0 stays level, puff 2 rises by about 0.35 * size,
            // and puff 4 is nearly level again.
            const QPointF at = base + QPointF((puff - 2) * size * 0.8, -std::sin(puff * 0.8) * size * 0.35);
            cloud.addEllipse(at, size * uniform(0.7, 1.0), size * uniform(0.5, 0.75));
        }
        // The puffs are filled as one path, so the translucent white is applied once and overlaps
        // do not turn denser.
        painter.drawPath(cloud.simplified());
    }
}

// Paints three ridges from far to near, each filled down to the bottom edge, so that a nearer one
// hides the lower part of those behind it.
void SceneGenerator::paintHills(QPainter &painter, const Colours &colours, double horizon)
{
    const int layers = 3;
    for (int layer = 0; layer < layers; ++layer) {
        // Gives 0, 0.5 and 1. The division needs at least two layers.
        const double depth = double(layer) / (layers - 1); // 0 far, 1 near
        const double base = horizon + depth * m_size.height() * 0.18;
        // The factor in depth flattens nearer ridges: the last one keeps 0.6 of its drawn height.
        const double amplitude = m_size.height() * uniform(0.04, 0.1) * (1.0 - 0.4 * depth);
        const double wavesA = uniform(1.0, 2.5), wavesB = uniform(2.5, 5.0);
        const double phaseA = uniform(0, 6.28), phaseB = uniform(0, 6.28);

        QPainterPath hill;
        hill.moveTo(0, m_size.height());
        const int steps = 64;
        // Includes the last step, so the ridge ends exactly at the right edge.
        for (int s = 0; s <= steps; ++s) {
            const double x = m_size.width() * s / double(steps);
            const double u = double(s) / steps * 2.0 * std::numbers::pi;
            // Two sine waves of different frequency keep the ridge from looking regular.
            // Subtracting moves peaks up, because y grows downwards; a crest lies at most 1.4 *
            // amplitude above base, which is where the gradient below starts.
            const double y = base - amplitude * (std::sin(u * wavesA + phaseA) + 0.4 * std::sin(u * wavesB + phaseB));
            hill.lineTo(x, y);
        }
        hill.lineTo(m_size.width(), m_size.height());
        hill.closeSubpath();

        QColor colour;
        // Blends the two hill colours channel by channel, so the middle ridge gets their average.
        colour.setRgbF(colours.farHill.redF() * (1 - depth) + colours.nearHill.redF() * depth,
                       colours.farHill.greenF() * (1 - depth) + colours.nearHill.greenF() * depth,
                       colours.farHill.blueF() * (1 - depth) + colours.nearHill.blueF() * depth);
        QLinearGradient shade(0, base - amplitude * 1.4, 0, m_size.height());
        shade.setColorAt(0, colour.lighter(112));
        shade.setColorAt(1, colour.darker(125));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(hill);
    }
}

// The sea theme reuses the hill colours: nearHill for the water and farHill for the island.
void SceneGenerator::paintSea(QPainter &painter, const Colours &colours, double horizon)
{
    QLinearGradient water(0, horizon, 0, m_size.height());
    water.setColorAt(0, colours.nearHill.lighter(140));
    water.setColorAt(1, colours.nearHill.darker(130));
    painter.fillRect(QRectF(0, horizon, m_size.width(), m_size.height() - horizon), water);

    // Glints on the water.
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2 * scale(), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // The factors stay clear of 0 and 1, which keeps the glints off the horizon and the bottom
        // edge.
        const double y = horizon + uniform(0.05, 0.95) * (m_size.height() - horizon);
        const double x = uniform(0, m_size.width());
        const double half = uniform(8, 26) * scale();
        painter.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }

    // An island and a sailing boat.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.farHill);
    const double islandX = uniform(0.1, 0.5) * m_size.width();
    painter.drawEllipse(QPointF(islandX, horizon + 2), 90 * scale(), 26 * scale());

    // The middle of the deck, from which all boat points are measured. Its range across the width
    // starts beyond the island's, so the boat's centre lies to the right of the island's.
    const QPointF hull(uniform(0.55, 0.85) * m_size.width(), horizon + (m_size.height() - horizon) * 0.55);
    // Size of one unit of the boat's outline. At scale() 1 the deck is 80 * 1.4 = 112 pixels wide.
    const double s = 1.4 * scale();
    QPolygonF boat({hull + QPointF(-40 * s, 0), hull + QPointF(40 * s, 0), hull + QPointF(28 * s, 14 * s),
                    hull + QPointF(-28 * s, 14 * s)});
    painter.setBrush(QColor(0x8d, 0x3b, 0x1e));
    painter.drawPolygon(boat);
    painter.setBrush(QColor(0xfa, 0xfa, 0xf0));
    // The two sails start 2 units to either side of the centre and 4 above the deck, leaving a
    // narrow gap between them and the hull.
    painter.drawPolygon(QPolygonF({hull + QPointF(2 * s, -4 * s), hull + QPointF(2 * s, -70 * s),
                                   hull + QPointF(34 * s, -4 * s)}));
    painter.setBrush(QColor(0xe5, 0x39, 0x35));
    painter.drawPolygon(QPolygonF({hull + QPointF(-2 * s, -4 * s), hull + QPointF(-2 * s, -60 * s),
                                   hull + QPointF(-26 * s, -4 * s)}));
}

void SceneGenerator::paintTrees(QPainter &painter, double groundY, const QColor &colour)
{
    // The cast comes first, then an integer product and division. A draw of 3.6 at width 320 gives
    // 3 + 3 * 320 / 640 = 4 trees, and at width 1280 it gives 9.
    const int trees = 3 + int(uniform(0, 5)) * m_size.width() / 640;
    painter.setPen(Qt::NoPen);
    for (int t = 0; t < trees; ++t) {
        const double x = uniform(0.03, 0.97) * m_size.width();
        const double y = groundY + uniform(-0.04, 0.08) * m_size.height();
        const double h = uniform(40, 80) * scale();
        painter.setBrush(QColor(0x5d, 0x40, 0x37));
        // y is the foot of the trunk. Its top at 0.35 * h reaches into either crown, whose lower
        // edge is at 0.3 * h or 0.27 * h, so no gap shows.
        painter.drawRect(QRectF(x - h * 0.06, y - h * 0.35, h * 0.12, h * 0.35));
        if (m_theme == Theme::Desert) {
            // A cactus instead of a tree.
            painter.setBrush(QColor(0x3e, 0x8e, 0x41));
            // Wider than the trunk and just as low, so the cactus body covers the trunk already
            // drawn.
            painter.drawRoundedRect(QRectF(x - h * 0.1, y - h, h * 0.2, h), h * 0.1, h * 0.1);
            painter.drawRoundedRect(QRectF(x - h * 0.35, y - h * 0.7, h * 0.14, h * 0.35), h * 0.07, h * 0.07);
            // Joins the arm to the body: it runs from inside the arm at x - 0.3 * h to inside the
            // body at x - 0.05 * h.
            painter.drawRect(QRectF(x - h * 0.3, y - h * 0.42, h * 0.25, h * 0.1));
            continue;
        }
        painter.setBrush(colour);
        // Even trees get a pointed crown and odd ones a round, lighter one, so both shapes appear
        // in any row.
        if (t % 2 == 0) {
            painter.drawPolygon(QPolygonF({QPointF(x, y - h * 1.2), QPointF(x - h * 0.35, y - h * 0.3),
                                           QPointF(x + h * 0.35, y - h * 0.3)}));
        } else {
            painter.setBrush(colour.lighter(120));
            painter.drawEllipse(QPointF(x, y - h * 0.65), h * 0.32, h * 0.38);
        }
    }
}

void SceneGenerator::paintHouses(QPainter &painter, double groundY, bool lit)
{
    const int houses = 2 + int(uniform(0, 3));
    for (int h = 0; h < houses; ++h) {
        const double w = uniform(50, 80) * scale();
        const double height = w * uniform(0.6, 0.9);
        // Each house gets an equal share of the width and is centred in it before the random
        // shift. Three houses at width 640 are centred on about 107, 320 and 533; taking off w / 2
        // turns the centre into the left edge.
        const double x = (h + 0.5) * m_size.width() / houses + uniform(-20, 20) * scale() - w / 2;
        // y is the top of the wall. The random part can lower a house below groundY but not lift
        // it off the ground.
        const double y = groundY - height + uniform(0, 0.06) * m_size.height();
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit ? QColor(0x1a, 0x1a, 0x2e) : QColor(0x3a, 0x20, 0x30));
        painter.drawRect(QRectF(x, y, w, height));
        painter.setBrush(lit ? QColor(0x40, 0x20, 0x28) : QColor(0x24, 0x10, 0x20));
        // The roof overhangs the wall by a tenth of its width on both sides.
        painter.drawPolygon(QPolygonF({QPointF(x - w * 0.1, y), QPointF(x + w / 2, y - w * 0.45),
                                       QPointF(x + w * 1.1, y)}));
        painter.setBrush(lit ? QColor(0xff, 0xd5, 0x4f) : QColor(0xff, 0x9e, 0x60));
        painter.drawRect(QRectF(x + w * 0.15, y + height * 0.25, w * 0.22, height * 0.25));
        painter.drawRect(QRectF(x + w * 0.6, y + height * 0.25, w * 0.22, height * 0.25));
    }
}

void SceneGenerator::paintBalloons(QPainter &painter)
{
    const int balloons = 2 + int(uniform(0, 3));
    for (int b = 0; b < balloons; ++b) {
        const QPointF at(uniform(0.1, 0.9) * m_size.width(), uniform(0.2, 0.5) * m_size.height());
        const double r = uniform(18, 34) * scale();
        const QColor colour = QColor::fromHsv(int(uniform(0, 360)), 190, 240);
        // The gradient's centre is up and to the left of the balloon's, which gives a highlight
        // there and a darker lower right.
        QRadialGradient fill(at - QPointF(r * 0.35, r * 0.4), r * 1.3);
        fill.setColorAt(0, colour.lighter(140));
        fill.setColorAt(1, colour.darker(115));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(at, r, r * 1.15);
        painter.setPen(QPen(QColor(0x60, 0x50, 0x40), 1.2 * scale()));
        // The ropes start slightly inside the envelope, whose edge at 0.4 * r from the middle is
        // about 1.05 * r down, and end on the top of the basket at 1.6 * r.
        painter.drawLine(at + QPointF(-r * 0.4, r), at + QPointF(-r * 0.2, r * 1.6));
        painter.drawLine(at + QPointF(r * 0.4, r), at + QPointF(r * 0.2, r * 1.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8d, 0x6e, 0x63));
        painter.drawRect(QRectF(at.x() - r * 0.22, at.y() + r * 1.6, r * 0.44, r * 0.3));
    }
}

void SceneGenerator::paintAbstract(QPainter &painter)
{
    const int shapes = 9 + int(uniform(0, 6));
    for (int s = 0; s < shapes; ++s) {
        QColor colour = QColor::fromHsv(int(uniform(0, 360)), int(uniform(120, 230)), int(uniform(170, 255)));
        colour.setAlpha(int(uniform(140, 220)));
        painter.setPen(QPen(colour.darker(140), 2 * scale()));
        painter.setBrush(colour);
        const QPointF at(uniform(0, 1) * m_size.width(), uniform(0, 1) * m_size.height());
        const double r = uniform(25, 90) * scale();
        // Shapes take turns as circle, rounded rectangle and star, so a picture holds some of
        // each.
        switch (s % 3) {
        case 0:
            painter.drawEllipse(at, r, r);
            break;
        case 1:
            // The shift and turn must not carry over to later shapes. The rectangle is laid out
            // around the origin, so it turns about its own centre.
            painter.save();
            painter.translate(at);
            painter.rotate(uniform(0, 90));
            painter.drawRoundedRect(QRectF(-r, -r * 0.6, r * 2, r * 1.2), r * 0.15, r * 0.15);
            painter.restore();
            break;
        default: {
            QPolygonF star;
            const double turn = uniform(0, 1);
            // Ten corners 36 degrees apart, alternating between the outer and the inner radius,
            // make a star with five points.
            for (int p = 0; p < 10; ++p) {
                const double angle = (p / 10.0 + turn) * 2.0 * std::numbers::pi;
                const double radius = p % 2 == 0 ? r : r * 0.45;
                star << at + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            }
            painter.drawPolygon(star);
            break;
        }
        }
    }
}

void SceneGenerator::paintLabel(QPainter &painter)
{
    // Two digits are a minimum: 7 becomes "Sample 07", while 123 stays whole.
    const QString text = QStringLiteral("Sample %1").arg(m_number, 2, 10, QLatin1Char('0'));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The lower limit of 12 pixels keeps the label legible in small pictures.
    font.setPixelSize(qMax(12, int(30 * scale())));
    painter.setFont(font);
    // Measured after setFont, because the metrics follow the painter's current font. Width and
    // height alone are used, as the rectangle's own position is relative to the text's baseline.
    const QRectF textBox = painter.fontMetrics().boundingRect(text);
    const double margin = 14 * scale();
    // The bottom edge ends up exactly one margin above the picture's. The additions leave 12 *
    // scale() beside the text on each side, and 6 * scale() above and below.
    const QRectF box(margin, m_size.height() - margin - textBox.height() - 12 * scale(),
                     textBox.width() + 24 * scale(), textBox.height() + 12 * scale());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(box, 8 * scale(), 8 * scale());
    // Text is drawn with the pen, which was switched off for the box.
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace vk
