// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/ColourValue.h"
#include "platform/PropertyBag.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ScopedClass.h"
#include "tests/thumbs/RecordingViewer.h"
#include "thumbs/SlideShow.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::RecordingViewer;

namespace {

// A shown, active control with the magnifier, the slide show and sounds switched on in its
// settings, on 60 red pictures (three pages), cell 4 selected.
class LookingAtPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder's list is static and outlives a test, so entries left by an earlier one
        // would break the exact comparisons below.
        RecordingViewer::shown().clear();
        folder.addJpegs(60);
        MemoryPropertyBag bag;
        // Sounds start off, so the first trigger in the toolbar test switches them on and the
        // toolbar click after it switches them off.
        bag.set(QStringLiteral("Sounds"), false);
        bag.set(QStringLiteral("Zoom"), true);
        bag.set(QStringLiteral("SlideShowMode"), true);
        control.ReadProperties(bag);
        control.show();
        control.activateWindow();
        // A widget gets the keyboard focus only in an active window, and select() depends on that
        // to make cell 4 the selection.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        control.setPath(folder.path());
        select(4);
    }
    // The selection follows the focus: focusing a cell makes its picture the current file.
    // Processing events afterwards lets anything the change has queued run before the test reads
    // the state.
    void select(int k)
    {
        parts().picThumbNail[size_t(k)]->setFocus();
        QCoreApplication::processEvents();
    }
    // The events go straight to the given part, whichever widget has the focus. That lets a test
    // send one Space to the cell and the next to the magnifier lying over it.
    void pressSpaceIn(QWidget* part)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "));
        QApplication::sendEvent(part, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, {}, QStringLiteral(" "));
        QApplication::sendEvent(part, &release);
        QCoreApplication::processEvents();
    }
    // A reference into the live control, so tests may also write to it to set up a situation, such
    // as a null CurrentFile.
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    PictureBox* magnifier() { return parts().picMagnifier; }
    QRgb magnifierPixel(QPoint at) { return magnifier()->surface().pixel(at); }

    // The viewer is a recorder here.
    test::ScopedClass viewer{QStringLiteral("ZQV10.clsZQVViewerA"),
                             [](QWidget*) -> QObject* { return new RecordingViewer; }};
    FakeServices fakes;
    PictureFolder folder;
    // Declared after fakes because it is built from their services. Members are destroyed in
    // reverse order, so the control goes before the fakes, the folder and the viewer class it
    // uses.
    ctlThumbViewA control{fakes.services()};
};

TEST_F(LookingAtPictures, SpaceMagnifiesTheSelectedPictureOverTheGridAndSpaceAgainGoesBack)
{
    pressSpaceIn(parts().picThumbNail[4]);
    ASSERT_TRUE(magnifier()->isVisible());
    EXPECT_TRUE(state().MagnifierOn);
    // 10650 x 9525 twips over the laid-out 10700 x 9600 container.
    EXPECT_EQ(magnifier()->geometry(), QRect(0, 0, 710, 635));
    // The surface is kept in device pixels: at a ratio of 2 it would be 1420 x 1270 while the
    // geometry stayed 710 x 635.
    EXPECT_EQ(magnifier()->surfacePixels(), QSize(710, 635) * magnifier()->devicePixelRatioF());
    // Half of 710 x 635 is the middle of the surface at a ratio of 1. JPEG is lossy, so the colour
    // is checked against limits and not for an exact red.
    const QColor centre(magnifierPixel(QPoint(355, 317)));
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60) << "the red picture is stretched over the whole magnifier";
    EXPECT_TRUE(magnifier()->hasFocus());

    pressSpaceIn(magnifier());
    EXPECT_FALSE(magnifier()->isVisible());
    EXPECT_TRUE(parts().picThumbNail[4]->hasFocus());
    EXPECT_TRUE(state().MagnifierOn) << "the mode stays on";
    // Space changes the mode flag but not the menu entry, which keeps the caption and the missing
    // mark that the toolbar test sees while the mode is off.
    EXPECT_EQ(parts().mnuThumbNailPreviewMagnifier->Caption(), QStringLiteral("&Magnifier On"));
    EXPECT_FALSE(parts().mnuThumbNailPreviewMagnifier->Checked());
}

TEST_F(LookingAtPictures, APictureThatCannotBeDrawnLeavesThePlainMagnifier)
{
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("pic0004.jpg"))));
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement. The path still exists, but its zero bytes hold no picture.
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("pic0004.jpg"))).open(QIODevice::WriteOnly));
    pressSpaceIn(parts().picThumbNail[4]);
    ASSERT_TRUE(magnifier()->isVisible());
    const QRgb back = colourFromValue(magnifier()->BackColor(), magnifier()->palette()).rgb();
    const QImage& s = magnifier()->surface();
    // Two opposite corners and the middle would show a picture drawn over part of the surface as
    // well as one drawn over all of it.
    for (const QPoint at : {QPoint(0, 0), QPoint(s.width() / 2, s.height() / 2), QPoint(s.width() - 1, s.height() - 1)})
        EXPECT_EQ(s.pixel(at), back);
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    QTest::mouseDClick(magnifier(), Qt::LeftButton);
    EXPECT_FALSE(magnifier()->isVisible()) << "a double click puts it away";
}

TEST_F(LookingAtPictures, WithoutASelectedPictureNothingIsMagnified)
{
    // Cell 4 keeps the focus here; only the file is taken away. ShowMagnifier() is then called
    // directly, so no key handling can decide the outcome before it.
    state().CurrentFile = nullptr;
    control.behaviours().ShowMagnifier();
    EXPECT_FALSE(magnifier()->isVisible());
}

TEST_F(LookingAtPictures, TheToolbarAndMenuSwitchTheModesWithTheirCaptionsAndMarks)
{
    MenuEntry* magnifierEntry = parts().mnuThumbNailPreviewMagnifier;
    MenuEntry* soundsEntry = parts().mnuThumbNailPreviewSounds;
    test::EventLog log(control);

    parts().tbThumbToolbar->clickButton(QStringLiteral("magnifier"));
    EXPECT_TRUE(state().MagnifierOn);
    EXPECT_TRUE(magnifierEntry->Checked());
    // The magnifier's caption names what the next click will do, so it reads Off while the mode is
    // on. The sounds caption below works the other way round and names the present state.
    EXPECT_EQ(magnifierEntry->Caption(), QStringLiteral("&Magnifier Off"));
    magnifierEntry->trigger();
    EXPECT_FALSE(state().MagnifierOn);
    EXPECT_FALSE(magnifierEntry->Checked());
    EXPECT_EQ(magnifierEntry->Caption(), QStringLiteral("&Magnifier On"));

    soundsEntry->trigger();
    EXPECT_TRUE(control.Sounds());
    EXPECT_TRUE(soundsEntry->Checked());
    EXPECT_EQ(soundsEntry->Caption(), QStringLiteral("&Sounds On"));
    // The log has been connected since before the magnifier was switched, so a single entry also
    // shows that the magnifier mode is not reported as a property change.
    EXPECT_EQ(log.entries, QStringList{"PropertyChanged:Sounds"}) << "the host's store hears of it";
    parts().tbThumbToolbar->clickButton(QStringLiteral("sounds"));
    EXPECT_FALSE(control.Sounds());
    EXPECT_EQ(soundsEntry->Caption(), QStringLiteral("&Sounds Off"));

    // The keys are compared exactly, case included.
    emit parts().tbThumbToolbar->ButtonClick(QStringLiteral("Magnifier"));
    // The mode was already off, so a match on the capitalised key would have switched it on.
    EXPECT_FALSE(state().MagnifierOn);
}

TEST_F(LookingAtPictures, TheSlideShowCountsTenSecondsATickAndTurnsThePages)
{
    QTimer* timer = parts().tmrSlideShow;
    MenuEntry* entry = parts().mnuThumbNailPreviewSlideShow;
    SlideShow& show = control.behaviours().slideShow();

    parts().tbThumbToolbar->clickButton(QStringLiteral("slideshow"));
    EXPECT_TRUE(state().SlideShowOn);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_TRUE(entry->Checked());
    // Ticks are called by hand, so the test need not wait for the timer. Three ticks make 3 x 10 =
    // 30 seconds and take the page from 1 to 2 to 3, where the third tick finds no further page.
    for (int tick = 0; tick < 3; ++tick)
        show.Tick();
    EXPECT_EQ(parts().StatusBar1->panelText(2), QStringLiteral("30 seconds."));
    EXPECT_EQ(state().CurrentPage, 3) << "on the last page it stays";

    emit parts().StatusBar1->PanelDblClick(2);
    EXPECT_FALSE(state().SlideShowOn);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_TRUE(entry->Checked()) << "the double click leaves the mark";
    EXPECT_EQ(parts().StatusBar1->panelText(2), QStringLiteral("30 seconds."));

    entry->trigger(); // starts again, and clears the mark the double click left
    EXPECT_TRUE(state().SlideShowOn);
    // After a double click the mark no longer tells whether the show is running; SlideShowOn and
    // the timer do.
    EXPECT_FALSE(entry->Checked());
    show.Tick();
    EXPECT_EQ(parts().StatusBar1->panelText(2), QStringLiteral("40 seconds.")) << "the count goes on";
    entry->trigger();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(LookingAtPictures, ATickInsideAScansYieldTurnsThePageAndTheScanCarriesOn)
{
    parts().tbThumbToolbar->clickButton(QStringLiteral("slideshow"));
    int seen = 0;
    QObject::connect(&control, &ctlThumbViewA::WhileProcessing, [&](FilePtr&) {
        // The tick runs once, inside the slot for the 30th file, while setPath() is still on the
        // stack.
        if (++seen == 30)
            control.behaviours().slideShow().Tick();
    });
    // The scan in SetUp() ended before the slot was connected, so seen counts this second scan
    // alone: 60 files, none skipped or repeated because of the tick.
    control.setPath(folder.path());
    EXPECT_EQ(seen, 60);
    EXPECT_EQ(control.Count().toInt(), 60);
    EXPECT_EQ(state().CurrentPage, 1) << "the finished scan shows page 1";
    EXPECT_EQ(parts().StatusBar1->panelText(2), QStringLiteral("10 seconds."));
    parts().tbThumbToolbar->clickButton(QStringLiteral("slideshow"));
}

TEST_F(LookingAtPictures, EveryPreviewTriggerShowsItsOwnFileAndNothingWithoutOne)
{
    const QString fourth = folder.filePath(QStringLiteral("pic0004.jpg"));
    parts().mnuThumbNailPreview->trigger();
    EXPECT_EQ(RecordingViewer::shown(), QStringList{fourth});

    // The thumbnail menu previews CurrentFile, while the Files menu and the preview pane use
    // FilesListFile. That one is still unset, so neither of these two adds a path.
    parts().mnuFilesPreview->trigger();
    QTest::mouseDClick(parts().lvPicturePreview, Qt::LeftButton);
    EXPECT_EQ(RecordingViewer::shown().size(), 1) << "no Files list item chosen yet";

    state().FilesListFile = control.GetFileFromPicArray(9);
    parts().mnuFilesPreview->trigger();
    state().CurrentFile = nullptr;
    parts().mnuThumbNailPreview->trigger();
    EXPECT_EQ(RecordingViewer::shown(), (QStringList{fourth, folder.filePath(QStringLiteral("pic0009.jpg"))}));
}

TEST_F(LookingAtPictures, WithoutAViewerThePreviewSaysSo)
{
    // With an empty factory under the viewer's class name, creating the viewer fails. The object
    // needs a name to live until the trigger; a temporary would end with its own statement.
    const test::ScopedClass missing(QStringLiteral("ZQV10.clsZQVViewerA"), {});
    parts().mnuThumbNailPreview->trigger();
    ASSERT_EQ(fakes.messageBox.calls.size(), 1);
    EXPECT_TRUE(fakes.messageBox.calls[0].prompt.startsWith(QStringLiteral("The picture viewer is not available.")));
    EXPECT_TRUE(fakes.messageBox.calls[0].prompt.contains(QStringLiteral("Can't create object")));
    EXPECT_TRUE(RecordingViewer::shown().isEmpty());
}

} // namespace
