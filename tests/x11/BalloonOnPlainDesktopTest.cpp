// SPDX-License-Identifier: MIT
#include "components/tooltip/BalloonTip.h"
#include "components/tooltip/BalloonWindow.h"
#include "platform/ColourValue.h"
#include "platform/ObjectRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace vk;

namespace {

// How long the server may take to show the painted tip.
constexpr int ShownMs = 10000;

const QColor Backdrop(255, 255, 255);
const QColor Fore(0, 0, 160);

// Each style in a back colour of its own, so that the one shown before cannot pass for it.
struct StyleRow {
    int style;
    QColor back;
};

// On an X server without a compositing manager a window's transparent pixels show black, not
// what lies beneath: what the screen shows around the balloon's shape must be the window under
// it; the rectangle keeps its square corners.
TEST(BalloonOnPlainDesktop, WhatLiesBeneathShowsAroundTheShape)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (tests/x11/run-on-own-x-server.sh starts one)";
    QWidget backdrop;
    backdrop.setObjectName(QStringLiteral("backdrop"));
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, Backdrop);
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(300, 300, 600, 400);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    for (const StyleRow& row : {StyleRow{BalloonTip::BalloonStyle, QColor(250, 240, 10)},
                                StyleRow{BalloonTip::RectangleStyle, QColor(10, 220, 240)}}) {
        const int style = row.style;
        const QColor back = row.back;
        SCOPED_TRACE(style == BalloonTip::BalloonStyle ? "balloon" : "rectangle");
        std::unique_ptr<QObject> object(createObject(QString::fromLatin1(BalloonTip::ClassName)));
        auto* tip = qobject_cast<BalloonTip*>(object.get());
        ASSERT_TRUE(tip);
        tip->setParentWindow(&backdrop);
        tip->setText(QStringLiteral("Some words about the picture"));
        tip->setTitle(QStringLiteral("Picture"));
        tip->setStyle(style);
        tip->setBackColor(rgbValue(back.red(), back.green(), back.blue()));
        tip->setForeColor(rgbValue(Fore.red(), Fore.green(), Fore.blue()));
        tip->Create();
        tip->showNow(backdrop.mapToGlobal(backdrop.rect().center()));
        auto* window = qobject_cast<BalloonWindow*>(tip->tipWindow());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

        const QRect geometry = window->geometry();
        const QRect body = window->balloonLayout().body;
        QImage shown;
        const bool painted = QTest::qWaitFor(
            [&] {
                shown = window->screen()->grabWindow(0, geometry.x(), geometry.y(), geometry.width(),
                                                     geometry.height()).toImage();
                return shown.size() == geometry.size() && shown.pixelColor(body.center()) == back;
            },
            ShownMs);
        ASSERT_TRUE(painted) << "the body is never shown in its back colour";
        EXPECT_EQ(shown.pixelColor(body.center().x(), body.top()), Fore) << "the border";
        const QList<QPoint> bodyCorners = {body.topLeft(), body.topRight(), body.bottomLeft(), body.bottomRight()};
        if (style == BalloonTip::RectangleStyle) {
            for (const QPoint& at : bodyCorners)
                EXPECT_EQ(shown.pixelColor(at), Fore) << "a square corner at " << at.x() << ", " << at.y();
            continue;
        }
        // The body's rounded corners, and the window's corners, which lie beside the tail.
        const QRect all(QPoint(0, 0), geometry.size());
        const QList<QPoint> windowCorners = {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()};
        for (const QPoint& at : bodyCorners + windowCorners)
            EXPECT_EQ(shown.pixelColor(at), Backdrop) << "at " << at.x() << ", " << at.y();
    }
}

} // namespace
