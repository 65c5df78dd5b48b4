// SPDX-License-Identifier: MIT
// The library's small bitmaps keep their logical size on a dense screen and are enlarged by
// whole device pixels, never smoothed.
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "platform/CrispBitmap.h"
#include "platform/PropertyBag.h"
#include "tests/highdpi/DevicePixels.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::requestedRatio;

namespace {

// An id with no bitmap in the resources gives a null image, not an error.
QImage resourceBitmap(int id) { return QImage(QStringLiteral(":/vuekit07/bitmaps/%1.bmp").arg(id)); }

// A shown control on a folder of pictures, with all three buttons on its toolbar.
class Bitmaps : public ::testing::Test {
protected:
    // The pictures are on disk before setPath() names their folder, and the properties are read
    // before the control is first shown.
    void SetUp() override
    {
        folder.addJpegs(3);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("Zoom"), true);
        bag.set(QStringLiteral("Sounds"), true);
        bag.set(QStringLiteral("SlideShowMode"), true);
        bag.set(QStringLiteral("TabBasket"), true);
        control.ReadProperties(bag);
        control.show();
        control.setPath(folder.path());
        // A fatal failure in SetUp() keeps the test body from running, so no pixels are compared
        // at another ratio.
        ASSERT_EQ(control.devicePixelRatioF(), requestedRatio()) << "the screen does not have the ratio asked for";
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    int factor() const { return wholePixelFactor(requestedRatio()); }

    // Members are built in this order and destroyed in reverse, so the fakes and the folder exist
    // before the control and outlive it.
    test::FakeServices fakes;
    test::PictureFolder folder;
    ctlThumbViewA control{fakes.services()};
};

TEST_F(Bitmaps, ThePageNavigatorsArrowsAreWholeDevicePixelsEnabledOrNot)
{
    const struct {
        int button;
        int bitmap;
        bool enabled;
    } cases[] = {{0, 101, true}, {1, 102, true}, {0, 101, false}, {1, 102, false}};
    // Each pass sets the enabled state itself, so no case depends on what the one before left
    // behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "navigator " << c.button << (c.enabled ? " enabled" : " disabled"));
        GraphicalButton* button = parts().cmdPageNavigator[size_t(c.button)];
        button->setEnabled(c.enabled);
        QImage expected = resourceBitmap(c.bitmap);
        // The style greys the bitmap at its own size, using the button's palette and state, and
        // only then is it compared enlarged. At a factor of 2, each greyed pixel must fill a 2 x 2
        // square.
        if (!c.enabled) {
            QStyleOption option;
            option.initFrom(button);
            expected = button->style()
                           ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(expected), &option)
                           .toImage();
        }
        // The search tries each position on the factor's grid and skips pixels that are not
        // opaque, so the button's frame and margins do not matter.
        EXPECT_TRUE(vk::test::showsEnlarged(button->grab().toImage(), expected, factor()));
    }
}

TEST_F(Bitmaps, TheToolbarPicturesAreWholeDevicePixels)
{
    const struct {
        QLatin1String key;
        int picture; // in the toolbar's image list
    } cases[] = {{ToolbarKey::Magnifier, 1}, {ToolbarKey::Sounds, 2}, {ToolbarKey::SlideShow, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.data());
        QAbstractButton* button = parts().tbThumbToolbar->button(c.key);
        ASSERT_TRUE(button && button->isVisible());
        EXPECT_EQ(button->iconSize(), QSize(16, 16)) << "the picture's logical size";
        EXPECT_TRUE(vk::test::showsEnlarged(button->grab().toImage(), parts().ImageList1->pixmap(c.picture).toImage(),
                                            factor()));
    }
}

TEST_F(Bitmaps, TheBasketCartFillsTheVisiblePartOfItsIconAtDevicePixels)
{
    QLabel* icon = parts().imgBasketIcon;
    // geometry() is in the parent's coordinates, so this intersection relies on the icon being a
    // direct child of picThumbBasket1.
    const QSize visible = icon->geometry().intersected(parts().picThumbBasket1->rect()).size();
    const QPixmap cart = icon->pixmap();
    ASSERT_FALSE(cart.isNull());
    EXPECT_EQ(cart.devicePixelRatio(), requestedRatio());
    // At a ratio of 2, a cart 60 pixels wide is 30 logical and passes; one of 61 gives 30.5,
    // rounds to 31 and fails against 62.
    EXPECT_EQ(cart.size(), cart.deviceIndependentSize().toSize() * requestedRatio());
    // Proportions kept: one side meets the visible part, the other stays within it.
    const QSize shown = cart.deviceIndependentSize().toSize();
    EXPECT_TRUE(shown.width() == visible.width() || shown.height() == visible.height())
        << shown.width() << " x " << shown.height();
    EXPECT_LE(shown.width(), visible.width());
    EXPECT_LE(shown.height(), visible.height());
}

} // namespace
