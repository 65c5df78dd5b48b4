// SPDX-License-Identifier: MIT
// A control asked to list more kinds of picture than JPEG, BMP and GIF: the scan lists them by
// name, the Files list describes them, and the cells, the magnifier, the Files list's preview and
// the viewer draw them; a control not asked lists the folder as it always did.
#include "components/viewer/ViewerWindow.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "tests/catalogue/CellChecks.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace vk {
namespace {

using test::blank;
using test::filledWith;

// Runs one folder of mixed picture files through a real control and checks each place a picture
// appears. The table from mixedFolder is both the input and the expectation: fill writes its bytes
// to disk, and the tests walk the same table to compare names, type texts and colours. Each test
// must call fill before control, because control sets the path and lists the folder as it then
// stands. Pictures are one flat colour, so a single pixel near the middle tells which file was
// drawn.
QImage solid(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every kind's file, in the order the folder lists them, with what its cell shows (none: empty).
struct Entry {
    const char* name;
    QByteArray bytes;
    // Compared in full with SubItems(5) of the file's row in the Files list.
    const char* type;
    // A default-made QColor is invalid, and isValid() is what the tests branch on to expect a
    // blank cell.
    QColor colour;
};

// Rows must stay in the folder's listing order: row i is matched with list item and cell i + 1, so
// c.webp, at i = 2, is expected in cell 3.
QList<Entry> mixedFolder()
{
    return {
        {"a.jpg", test::PictureFolder::jpegBytes(Qt::red), "JPEG Image", Qt::red},
        {"b.PNG", test::encoded(solid(Qt::green), "png"), "PNG Image", Qt::green},
        {"c.webp", test::encoded(solid(Qt::blue), "webp"), "WebP Image", Qt::blue},
        {"d.tif", test::encoded(solid(Qt::yellow), "tiff"), "TIFF Image", Qt::yellow},
        // No decoder for these yet: listed, and empty.
        {"e.heic", QByteArray("\0\0\0\x18" "ftypheic", 12), "HEIF Image", {}},
        {"f.dng", test::encoded(solid(Qt::magenta), "tiff"), "Camera Raw Image", {}},
    };
}

class PictureKindsScan : public ::testing::Test {
protected:
    void fill()
    {
        for (const Entry& entry : mixedFolder())
            folder.addFile(QString::fromLatin1(entry.name), entry.bytes);
        // Must never be counted: with it the full listing would give 7 pictures instead of the
        // table's 6.
        folder.addFile(QStringLiteral("g.txt"), "not a picture");
    }
    std::unique_ptr<ctlThumbViewA> control(PictureKinds kinds)
    {
        Services services = fakes.services();
        // Set before the control is built, since the services are handed to its constructor.
        services.thumbnails.pictureKinds = kinds;
        auto made = std::make_unique<ctlThumbViewA>(services);
        made->InitProperties();
        made->show();
        made->setPath(folder.path());
        QCoreApplication::processEvents();
        return made;
    }

    // The fixture's members outlive the control a test holds in a local, so the fakes and the
    // folder are still there while it is destroyed.
    test::FakeServices fakes;
    test::PictureFolder folder;
};

TEST_F(PictureKindsScan, ByDefaultOnlyJpegBmpAndGifAreListed)
{
    fill();
    const auto shown = control(DefaultPictureKinds);
    // Of the seven files written, a.jpg alone is of a default kind; the folder holds no BMP or
    // GIF.
    EXPECT_EQ(shown->behaviours().state.TotalPictures, 1);
    const ListItems& files = shown->FilesListviewObject()->listItems();
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item(1)->Text(), QStringLiteral("a.jpg"));
}

TEST_F(PictureKindsScan, AskedForEveryKindTheScanListsDescribesAndDrawsThem)
{
    fill();
    const auto shown = control(AllPictureKinds);
    ConstituentParts& parts = shown->behaviours().parts;
    const QList<Entry> entries = mixedFolder();
    EXPECT_EQ(shown->behaviours().state.TotalPictures, entries.size());
    const ListItems& files = shown->FilesListviewObject()->listItems();
    ASSERT_EQ(files.Count(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(files.Item(i + 1)->Text(), QLatin1String(entry.name));
        EXPECT_EQ(files.Item(i + 1)->SubItems(5), QLatin1String(entry.type));
        PictureBox* cell = parts.picThumbNail[size_t(i + 1)];
        EXPECT_EQ(cell->ToolTipText(), QLatin1String(entry.name));
        EXPECT_TRUE(entry.colour.isValid() ? filledWith(cell, entry.colour) : blank(cell));

        // Looked at closer: magnified, previewed from the Files list, and in the viewer.
        shown->behaviours().state.CurrentFile = shown->GetFileFromPicArray(i + 1);
        shown->behaviours().ShowMagnifier();
        EXPECT_TRUE(entry.colour.isValid() ? filledWith(parts.picMagnifier, entry.colour) : blank(parts.picMagnifier));
        emit parts.lvFileListView->ItemClick(files.Item(i + 1));
        EXPECT_TRUE(entry.colour.isValid() ? filledWith(parts.lvPicturePreview, entry.colour)
                                           : blank(parts.lvPicturePreview));
        parts.mnuThumbNailPreview->trigger();
        // The viewer is a window of its own, so it is looked for among the application's top-level
        // widgets; the last match wins.
        ViewerWindow* viewer = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ViewerWindow*>(widget))
                viewer = window;
        ASSERT_NE(viewer, nullptr);
        // Decoding may still be under way when the window appears; qWaitFor keeps events running
        // until it ends, or fails after its time limit.
        EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer->isDecoding(); }));
        const QImage& image = viewer->image();
        // The null test comes first because a null image has no pixel to read. For e.heic and
        // f.dng the viewer must hold no image and say why.
        if (entry.colour.isValid())
            EXPECT_TRUE(!image.isNull() && test::near(image.pixel(image.width() / 2, image.height() / 2), entry.colour));
        else
            EXPECT_TRUE(image.isNull() && viewer->message().contains(QLatin1String("not a picture of a kind shown here")))
                << viewer->message().toStdString();
        viewer->close();
        QCoreApplication::processEvents();
    }
    // Checked after the whole loop: even the two files that cannot be drawn must not raise a
    // message box.
    EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
}

TEST_F(PictureKindsScan, AFocusedCellHandsTheHostItsPictureOfANewKind)
{
    fill();
    const auto shown = control(AllPictureKinds);
    QList<QColor> handed;
    QObject::connect(shown.get(), &ctlThumbViewA::SelectedThumbNailImage, shown.get(), [&handed](Picture& picture) {
        // Rendered at 8 by 6, so pixel (4, 3) is at the middle. A null image is still recorded, as
        // an invalid colour, so that the count of handovers stays right.
        const QImage image = picture.render(QSize(8, 6));
        handed.append(image.isNull() ? QColor() : QColor(image.pixel(4, 3)));
    });
    shown->activateWindow();
    // Qt gives keyboard focus only within the active window, so the cells' focus changes would go
    // unnoticed without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.get()));
    const QList<Entry> entries = mixedFolder();
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].colour.isValid())
            continue;
        SCOPED_TRACE(entries[i].name);
        // Emptied each round so that the size check means exactly one handover for this cell's
        // focus.
        handed.clear();
        shown->behaviours().parts.picThumbNail[size_t(i + 1)]->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(handed.size(), 1);
        EXPECT_TRUE(test::near(handed.first().rgb(), entries[i].colour));
    }
}

} // namespace
} // namespace vk
