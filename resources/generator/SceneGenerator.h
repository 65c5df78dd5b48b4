// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>

#include <algorithm>

// Declares a scene painter whose inline helpers turn member state into drawing values: uniform
// advances the shared random stream and scale reads the stored size. Since the stream is stateful,
// adding, removing or reordering a draw shifts the values every later draw gets.
class QPainter;

namespace vk {

// Paints the demo's sample pictures: small landscapes or abstract compositions, different for
// each number yet the same on every run, each labelled "Sample NN".
class SceneGenerator
{
public:
    explicit SceneGenerator(int number);

    QImage render(const QSize &size);

private:
    enum class Theme { Day, Sunset, Night, Pastel, Desert, Sea, Abstract };

    struct Colours
    {
        QColor skyTop;
        QColor skyBottom;
        QColor sun;
        QColor farHill;
        QColor nearHill;
    };

    Colours coloursFor(Theme theme) const;
    void paintSky(QPainter &painter, const Colours &colours);
    void paintSun(QPainter &painter, const Colours &colours, bool isMoon);
    void paintStars(QPainter &painter);
    void paintClouds(QPainter &painter);
    void paintHills(QPainter &painter, const Colours &colours, double horizon);
    void paintSea(QPainter &painter, const Colours &colours, double horizon);
    void paintTrees(QPainter &painter, double groundY, const QColor &colour);
    void paintHouses(QPainter &painter, double groundY, bool lit);
    void paintBalloons(QPainter &painter);
    void paintAbstract(QPainter &painter);
    void paintLabel(QPainter &painter);

    // Linear map of a draw from [0, 1): uniform(10, 30) with a draw of 0.25 gives 15.
    double uniform(double low, double high) { return low + (high - low) * m_random.generateDouble(); }
    // 1.0 for 640x480 and 0.5625 for 360x270; m_size must be set first, as a default QSize has
    // sides of -1.
    double scale() const { return std::min(m_size.width(), m_size.height()) / 480.0; }

    int m_number = 0;
    Theme m_theme = Theme::Day;
    QRandomGenerator m_random;
    QSize m_size;
};

} // namespace vk
