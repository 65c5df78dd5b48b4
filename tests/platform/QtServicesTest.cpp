// SPDX-License-Identifier: MIT
#include "platform/QtServices.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

using namespace vk;

namespace {

TEST(QtPointer, OnlyTheWaitingPointerOverridesTheCursor)
{
    QtPointer pointer;
    pointer.setMousePointer(PointerArrowHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    pointer.setMousePointer(PointerArrowHourglass); // a second scan while the first waits
    pointer.setMousePointer(PointerArrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the arrow gives every part its own cursor back";
    EXPECT_EQ(pointer.mousePointer(), PointerArrow);
    pointer.setMousePointer(PointerDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
