// SPDX-License-Identifier: MIT
#include "catalogue/PageNavigator.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/x11/ActiveControl.h"
#include "tests/x11/PointerScript.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::PointerScript;

namespace {

// How long a whole drag may take before the test gives up on it.
constexpr int DragEndMs = 30000;
// How far the pointer moves inside the pressed cell to begin the drag, in pixels.
constexpr int DragStartMove = 20;

struct DragNotice {
    short state = 0;
    QPoint at; // pixels in the part
    bool accepted = false;
};

// A shown, active control on 60 pictures with bookmarks and the basket on, whose drags are
// real ones run by Qt on the X server; the input box and the message box are scripted. The
// parameter: whether its layout follows its size, in a control half as large again.
class RealDragTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (tests/x11/run-on-own-x-server.sh starts one)";
        folder.addJpegs(60);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabBookmarks"), true);
        bag.set(QStringLiteral("TabBasket"), true);
        control = std::make_unique<ctlThumbViewA>(realDrags());
        ASSERT_TRUE(vk::test::showActive(*control, bag, GetParam() ? control->sizeHint() * 3 / 2 : QSize()));
        control->setPath(folder.path());
        qint32 page = 2;
        control->behaviours().navigator().ShowPage(page);
        QObject::connect(control.get(), &ctlThumbViewA::AddToBookmarks,
                         [this](FilePtr& f) { events << "Bookmark:" + f->Name(); });
        QObject::connect(control.get(), &ctlThumbViewA::AddToBasket,
                         [this](FilePtr& f) { events << "Basket:" + f->Name(); });
        record(parts().picThumbContainer1, gridNotices);
        record(parts().picThumbBasket1, basketNotices);
    }

    Services realDrags()
    {
        Services services = fakes.services();
        services.drag = nullptr; // the Qt implementation: QDrag::exec
        services.thumbnails.scalingLayout = GetParam();
        return services;
    }
    ConstituentParts& parts() { return control->behaviours().parts; }
    ControlState& state() { return control->behaviours().state; }
    QPoint globalCentre(const QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }
    // What the part was told of the drag and what its handlers answered.
    void record(PictureBox* part, QList<DragNotice>& notices)
    {
        QObject::connect(part, &PictureBox::DragOver,
                         [&notices, part](const QMimeData*, float x, float y, short state, bool& accept, QRect&) {
                             const double scale = layoutScale(part);
                             notices.append({state, QPoint(twipsToPixels(x, scale), twipsToPixels(y, scale)), accept});
                         });
    }
    static bool heard(const QList<DragNotice>& notices, short state, bool accepted)
    {
        return std::any_of(notices.begin(), notices.end(), [&](const DragNotice& n) {
            return n.state == state && n.accepted == accepted;
        });
    }
    // Presses on cell `cell`, drags it a little inside the cell, then to `target` (global) and
    // lets go once `arrived` holds there. Whether the drag ended within the time allowed.
    bool dragCell(int cell, QPoint target, const std::function<bool()>& arrived)
    {
        PictureBox* box = parts().picThumbNail[size_t(cell)];
        const QPoint start = globalCentre(box);
        PointerScript script(start);
        script.press([box] { return box->underMouse(); })
            .moveTo(start + QPoint(DragStartMove, 0), [this, cell] { return state().SelectedCell == cell; })
            .moveTo(target, [this] { return !gridNotices.isEmpty(); })
            .release(arrived);
        script.start();
        const bool ended = QTest::qWaitFor([&] { return script.finished() && QGuiApplication::mouseButtons() == 0; },
                                           DragEndMs);
        EXPECT_TRUE(script.allSent()) << "xdotool failed";
        stalledSteps = script.stalled();
        return ended;
    }

    FakeServices fakes;
    PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;
    QList<DragNotice> gridNotices;
    QList<DragNotice> basketNotices;
    QStringList events;
    int stalledSteps = 0;
};

TEST_P(RealDragTest, AThumbnailDroppedBetweenTheCellsAsksForABookmark)
{
    // Between cells 6 and 7, on the middle of their row.
    const QRect cell6 = parts().picThumbNail[6]->geometry();
    const QRect cell7 = parts().picThumbNail[7]->geometry();
    const QPoint gap((cell6.right() + cell7.left()) / 2, cell6.center().y());
    ASSERT_FALSE(qobject_cast<PictureBox*>(parts().picThumbContainer1->childAt(gap))) << "between the cells";
    fakes.inputBox.answers.enqueue(QStringLiteral("Dropped"));

    ASSERT_TRUE(dragCell(6, parts().picThumbContainer1->mapToGlobal(gap), [this, gap] {
        return std::any_of(gridNotices.begin(), gridNotices.end(),
                           [gap](const DragNotice& n) { return n.at == gap && n.accepted; });
    }));

    ASSERT_FALSE(gridNotices.isEmpty());
    EXPECT_EQ(gridNotices.first().state, PictureBox::DragEnter) << "the drag starts inside the grid";
    EXPECT_TRUE(gridNotices.first().accepted) << "entering over the dragged cell";
    EXPECT_TRUE(heard(gridNotices, PictureBox::DragMoving, false)) << "a move over the cell is refused";
    EXPECT_TRUE(heard(gridNotices, PictureBox::DragMoving, true)) << "a move between the cells is taken";
    EXPECT_EQ(stalledSteps, 0);
    ASSERT_EQ(fakes.inputBox.calls.size(), 1) << "the drop asks for the bookmark's name";
    EXPECT_EQ(fakes.inputBox.calls[0].defaultText, QStringLiteral("pic0030.jpg on page 2 picture 6"));
    ASSERT_EQ(parts().lvBookMarksListview->listItems().Count(), 1);
    EXPECT_EQ(parts().lvBookMarksListview->listItems().Item(1)->Text(), QStringLiteral("Dropped"));
    EXPECT_EQ(events, QStringList{"Bookmark:pic0030.jpg"});
}

TEST_P(RealDragTest, AThumbnailDroppedOnTheBasketStripGoesIntoTheBasket)
{
    PictureBox* strip = parts().picThumbBasket1;
    ASSERT_TRUE(strip->isVisible());
    ASSERT_TRUE(dragCell(3, globalCentre(strip), [this] { return heard(basketNotices, PictureBox::DragMoving, true); }));

    EXPECT_TRUE(heard(gridNotices, PictureBox::DragLeave, false)) << "the drag left the grid for the strip";
    EXPECT_EQ(stalledSteps, 0);
    EXPECT_EQ(parts().lvBasketListView->listItems().Count(), 1);
    EXPECT_EQ(events, QStringList{"Basket:pic0027.jpg"});
    EXPECT_EQ(strip->BackColor(), BasketStripRed);
    EXPECT_TRUE(fakes.inputBox.calls.isEmpty()) << "nothing is bookmarked";
}

INSTANTIATE_TEST_SUITE_P(Layouts, RealDragTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Following" : "Fixed"); });

} // namespace
