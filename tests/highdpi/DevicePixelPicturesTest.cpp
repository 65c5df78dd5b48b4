// SPDX-License-Identifier: MIT
// Pictures are decoded at the device pixels they cover and drawn at their logical size, so a
// dense screen shows them sharp: a checkerboard exactly as large as a box's device pixels must
// come out pixel for pixel, in the box's drawing and on screen.
#include "components/viewer/ViewerWindow.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "demo/Form1.h"
#include "demo/Form2.h"
#include "catalogue/PageNavigator.h"
#include "platform/ColourValue.h"
#include "platform/PictureDecodePool.h"
#include "platform/PropertyBag.h"
#include "platform/TextBox.h"
#include "tests/highdpi/DevicePixels.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vk;
using vk::test::FakeMessageBox;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::devicePixels;
using vk::test::requestedRatio;

namespace {

const QString PictureName = QStringLiteral("picture.bmp");

// The windows a case can show the folder's one picture in, each made on first use: the
// control with every list tab on, the demo host on the folder, the prototype window.
class Scene {
public:
    explicit Scene(QString folder, void (*options)(ThumbnailSettings&) = nullptr)
        : m_folder(std::move(folder)), m_options(options)
    {
    }

    ctlThumbViewA& control()
    {
        if (!m_control) {
            m_control = std::make_unique<ctlThumbViewA>(services());
            MemoryPropertyBag bag;
            for (const char* key : {"TabFiles", "TabBasket", "TabBookmarks"})
                bag.set(QLatin1String(key), true);
            m_control->ReadProperties(bag);
            m_control->show(); // the cells are made when the control is first shown
            m_control->setPath(m_folder);
        }
        return *m_control;
    }
    ConstituentParts& parts() { return control().behaviours().parts; }
    FilePtr picture() { return control().GetFileFromPicArray(1); }

    Form2& hostForm()
    {
        if (!m_host) {
            m_host = std::make_unique<Form2>(m_settings, services(), &m_messages);
            m_host->Form_Load(m_folder);
        }
        return *m_host;
    }
    Form1& prototypeForm()
    {
        if (!m_prototype) {
            m_prototype = std::make_unique<Form1>(m_folder, &m_messages);
            m_prototype->setPictureFit(pictureFitFor(services().thumbnails));
        }
        return *m_prototype;
    }

private:
    Services services()
    {
        Services services = m_fakes.services();
        if (m_options)
            m_options(services.thumbnails);
        return services;
    }

    QString m_folder;
    void (*m_options)(ThumbnailSettings&) = nullptr;
    FakeServices m_fakes;
    FakeMessageBox m_messages;
    QTemporaryDir m_settingsDir;
    QSettings m_settings{m_settingsDir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat};
    std::unique_ptr<ctlThumbViewA> m_control;
    std::unique_ptr<Form2> m_host;
    std::unique_ptr<Form1> m_prototype;
};

struct BoxCase {
    const char* name;
    // Shows the folder's picture the way a user would get it there; returns the box it went into.
    PictureBox* (*show)(Scene&);
};

class PictureBoxes : public ::testing::TestWithParam<BoxCase> {};

// A box may take its size only when it shows a picture (the magnifier does): shown once on a
// picture of any size, it tells.
QSize logicalSizeOf(const BoxCase& c)
{
    PictureFolder folder;
    folder.addBmp(PictureName);
    Scene scene(folder.path());
    return c.show(scene)->size();
}

TEST_P(PictureBoxes, DecodeAtTheirDevicePixelsAndDrawAtTheirLogicalSize)
{
    const BoxCase& c = GetParam();
    const QSize logical = logicalSizeOf(c);
    PictureFolder folder;
    vk::test::writeCheckerboard(folder.filePath(PictureName), devicePixels(logical));
    Scene scene(folder.path());
    PictureBox* box = c.show(scene);

    ASSERT_EQ(box->devicePixelRatioF(), requestedRatio()) << "the screen does not have the ratio asked for";
    ASSERT_EQ(box->size(), logical);
    EXPECT_EQ(box->surfacePixels(), devicePixels(logical));
    const QImage& drawing = box->surface();
    EXPECT_EQ(drawing.size(), devicePixels(logical));
    EXPECT_EQ(drawing.devicePixelRatio(), requestedRatio());
    EXPECT_TRUE(vk::test::showsCheckerboard(drawing, drawing.rect()));
    const QImage onScreen = box->grab().toImage();
    EXPECT_EQ(onScreen.size(), devicePixels(logical));
    EXPECT_TRUE(vk::test::showsCheckerboard(onScreen, onScreen.rect()));
}

// A camera photo whose stored thumbnail is exactly as large as the box at a ratio of 1: there it
// is drawn from the thumbnail, on a denser screen from the photo. The thumbnail shows the
// photo's quadrants in the opposite colours, so the drawing tells which one it came from.
TEST_P(PictureBoxes, DrawACameraPhotoFromItsThumbnailOnlyWhereThatCoversTheirDevicePixels)
{
    const BoxCase& c = GetParam();
    const QSize logical = logicalSizeOf(c);
    ASSERT_LE(qMax(logical.width(), logical.height()), 1024) << "no camera stores a thumbnail that large";
    QImage thumbnail = PictureFolder::quadrants(logical);
    thumbnail.invertPixels();
    PictureFolder folder;
    // Named like the other cases' picture: the loader goes by the content, not the name.
    folder.addFile(PictureName, vk::test::cameraJpeg(PictureFolder::quadrants(logical * 3), thumbnail));
    Scene scene(folder.path());
    PictureBox* box = c.show(scene);
    ASSERT_EQ(box->devicePixelRatioF(), requestedRatio());
    ASSERT_EQ(box->size(), logical);

    const bool fromThumbnail = requestedRatio() == 1.0;
    const QImage& drawing = box->surface();
    const QPoint corners[] = {{2, 2}, {drawing.width() - 3, 2}, {2, drawing.height() - 3},
                              {drawing.width() - 3, drawing.height() - 3}};
    const QColor photoColours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int i = 0; i < 4; ++i) {
        QColor expected = photoColours[i];
        if (fromThumbnail)
            expected = QColor(255 - expected.red(), 255 - expected.green(), 255 - expected.blue());
        const QColor drawn = drawing.pixelColor(corners[i]);
        EXPECT_LE(qAbs(drawn.red() - expected.red()) + qAbs(drawn.green() - expected.green())
                      + qAbs(drawn.blue() - expected.blue()),
                  90)
            << "corner " << i << " is " << qPrintable(drawn.name()) << ", expected the "
            << (fromThumbnail ? "thumbnail's " : "photo's ") << qPrintable(expected.name());
    }
}

// Every box a picture is shown in.
const BoxCase boxCases[] = {
        BoxCase{"ThumbnailCell", [](Scene& s) { return s.parts().picThumbNail[1]; }},
        BoxCase{"Magnifier",
                [](Scene& s) {
                    s.control().behaviours().state.CurrentFile = s.picture();
                    s.control().behaviours().ShowMagnifier();
                    return s.parts().picMagnifier;
                }},
        BoxCase{"FilesPreview",
                [](Scene& s) {
                    ListView* list = s.parts().lvFileListView;
                    emit list->ItemClick(list->listItems().Item(1));
                    return s.parts().lvPicturePreview;
                }},
        BoxCase{"BasketPreview",
                [](Scene& s) {
                    ListView* list = s.parts().lvBasketListView;
                    emit list->ItemClick(list->listItems().Add(QStringLiteral("KEY1"), PictureName));
                    return s.parts().lvBasketPreview;
                }},
        BoxCase{"BookmarkPreview",
                [](Scene& s) {
                    ListView* list = s.parts().lvBookMarksListview;
                    ListItem* mark = list->listItems().Add(QStringLiteral("KEY1"), QStringLiteral("mark"));
                    for (int column = 1; column <= 3; ++column)
                        mark->setSubItem(column, QStringLiteral("1")); // page, cell, picture
                    emit list->ItemClick(mark);
                    return s.parts().lvBookmarkPreview;
                }},
        BoxCase{"DemoHostFocusedPicture",
                [](Scene& s) {
                    ctlThumbViewA* control = s.hostForm().ctlThumbViewA1();
                    FilePtr file = control->GetFileFromPicArray(1);
                    emit control->OnThumbNailGotGocus(file);
                    return s.hostForm().Picture2();
                }},
        BoxCase{"DemoPrototypePicture",
                [](Scene& s) {
                    Form1& form = s.prototypeForm();
                    form.Command1_Click(); // lists the folder
                    form.Text1()->setText(QStringLiteral("0"));
                    form.Command2_Click(1); // ">" from 0 shows the first file
                    return form.Picture1();
                }},
};
const auto boxName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Boxes, PictureBoxes, ::testing::ValuesIn(boxCases), boxName);

void keepShapes(ThumbnailSettings& settings) { settings.keepAspectRatio = true; }

// Every pixel of `image` within `area` is `colour`.
::testing::AssertionResult filledWith(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) != (colour.rgb() & RGB_MASK))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is not the back colour";
        }
    }
    return ::testing::AssertionSuccess();
}

class KeptShapes : public ::testing::TestWithParam<BoxCase> {};

// With shapes kept, a tall and a wide picture exactly as large as they can be drawn in a box are
// drawn pixel for pixel, centred, on the box's back colour: each was decoded at the device pixels
// it covers, not at the box's.
TEST_P(KeptShapes, PicturesKeepTheirShapeCentredOnTheBackColourAtTheirDevicePixels)
{
    const BoxCase& c = GetParam();
    const QSize box = devicePixels(logicalSizeOf(c));
    const QSize shapes[] = {{box.height() / 2, box.height()}, {box.width(), box.width() / 4}};
    for (const QSize picture : shapes) {
        ASSERT_TRUE(picture.width() <= box.width() && picture.height() <= box.height());
        PictureFolder folder;
        vk::test::writeCheckerboard(folder.filePath(PictureName), picture);
        Scene scene(folder.path(), &keepShapes);
        PictureBox* shown = c.show(scene);
        ASSERT_EQ(shown->devicePixelRatioF(), requestedRatio());
        const QImage& drawing = shown->surface();
        ASSERT_EQ(drawing.size(), box);
        const QRect drawn(QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2), picture);
        EXPECT_TRUE(vk::test::showsCheckerboard(drawing, drawn)) << picture.width() << "x" << picture.height();
        const QColor back = colourFromValue(shown->BackColor(), shown->palette());
        // The bands beside (or above and below) the picture.
        const QRect before = picture.height() == box.height() ? QRect(0, 0, drawn.left(), box.height())
                                                              : QRect(0, 0, box.width(), drawn.top());
        const QRect after = picture.height() == box.height()
            ? QRect(drawn.right() + 1, 0, box.width() - drawn.right() - 1, box.height())
            : QRect(0, drawn.bottom() + 1, box.width(), box.height() - drawn.bottom() - 1);
        EXPECT_FALSE(before.isEmpty() || after.isEmpty());
        EXPECT_TRUE(filledWith(drawing, before, back)) << picture.width() << "x" << picture.height();
        EXPECT_TRUE(filledWith(drawing, after, back)) << picture.width() << "x" << picture.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeptShapes, ::testing::ValuesIn(boxCases), boxName);

void namesUnder(ThumbnailSettings& settings) { settings.namesUnderPictures = true; }
void namesUnderKeptShapes(ThumbnailSettings& settings)
{
    settings.namesUnderPictures = true;
    settings.keepAspectRatio = true;
}

// The rows of `image` in column `x` that are `colour`: the first and how many follow it.
std::pair<int, int> runOf(const QImage& image, int x, const QColor& colour)
{
    int first = -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        if ((image.pixel(x, y) & RGB_MASK) == (colour.rgb() & RGB_MASK)) {
            if (first < 0)
                first = y;
            ++count;
        }
    }
    return {first, count};
}

struct NameCase {
    const char* name;
    void (*options)(ThumbnailSettings&);
    QSize picture; // its shape
    bool namesShown;
};

class CellNames : public ::testing::TestWithParam<NameCase> {};

// A name shown under a picture takes a band at the cell's foot: the picture is decoded for the
// area above it and fills it (stretched) or fits it (shape kept); the band shows dark text on the
// cell's colour; tool tip and the screen reader's name stay as they were.
TEST_P(CellNames, TheNameTakesABandAtTheCellsFootAndThePictureTheAreaAbove)
{
    const NameCase& c = GetParam();
    PictureFolder folder;
    const QString name = QStringLiteral("a-picture-with-a-rather-long-name-2026.bmp");
    folder.addBmp(name, Qt::blue, c.picture);
    Scene scene(folder.path(), c.options);
    QList<QSize> decoded;
    // Painted once as the folder was set; painted again below, decoding anew.
    scene.control().behaviours().services.decodePool().memoryCache().setCapacity(0);
    scene.control().behaviours().services.decodePool().setBeforeDecode(
        [&](const PictureDecodePool::Request& request, PictureDecodePool::Priority) { decoded << request.pixels; });
    qint32 page = 1;
    scene.control().behaviours().navigator().ShowPage(page);
    const PictureBox* cell = scene.parts().picThumbNail[1];
    const QImage& drawing = cell->surface();
    ASSERT_EQ(drawing.size(), devicePixels(QSize(133, 120)));
    ASSERT_EQ(decoded.size(), 1);

    const auto [top, height] = runOf(drawing, drawing.width() / 2, Qt::blue);
    EXPECT_EQ(height, decoded.first().height()) << "drawn at the height it was decoded at";
    int blueAcross = 0;
    for (int x = 0; x < drawing.width(); ++x)
        blueAcross += (drawing.pixel(x, top) & RGB_MASK) == (QColor(Qt::blue).rgb() & RGB_MASK);
    EXPECT_EQ(blueAcross, decoded.first().width()) << "drawn at the width it was decoded at";
    const int below = drawing.height() - (top + height);
    if (!c.namesShown) {
        EXPECT_EQ(top, 0);
        EXPECT_EQ(below, 0);
        return;
    }
    const bool wide = c.picture.width() > c.picture.height();
    if (wide) {
        EXPECT_EQ(decoded.first().width(), drawing.width()) << "a wide picture fills the width";
    } else {
        EXPECT_EQ(top, 0) << "a tall picture fills the height above the band";
    }
    // Centred in the area above the band: as much room above it as below it in that area.
    const int band = below - top;
    EXPECT_GT(band, 8 * requestedRatio()) << "room for a line of text";
    EXPECT_LT(band, drawing.height() / 2);
    int dark = 0;
    for (int y = drawing.height() - band; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            dark += qGray(drawing.pixel(x, y)) < 96;
    }
    EXPECT_GT(dark, 20) << "the band shows the name";
    EXPECT_EQ(cell->ToolTipText(), name);
    EXPECT_TRUE(cell->accessibleName().startsWith(name + QLatin1String(", picture 1 of 1"))) << qPrintable(cell->accessibleName());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellNames,
    ::testing::Values(NameCase{"StretchedWithoutNames", nullptr, {30, 60}, false},
                      NameCase{"StretchedAboveTheName", &namesUnder, {30, 60}, true},
                      NameCase{"TallKeptAboveTheName", &namesUnderKeptShapes, {30, 60}, true},
                      NameCase{"WideKeptAboveTheName", &namesUnderKeptShapes, {60, 30}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's thumbnail store holds classes of thumbnails by size; a cell takes the smallest
// class that covers its device pixels, so a dense screen reads and writes a larger class.
TEST(SharedStoreClasses, ACellStoresItsThumbnailInTheClassThatCoversItsDevicePixels)
{
    // The class for a 133 x 120 cell and a 1600 x 1200 photo, by the screen's ratio.
    const std::map<qreal, QString> classFolders = {{1.0, QStringLiteral("large")}, {2.0, QStringLiteral("x-large")}};
    ASSERT_TRUE(classFolders.count(requestedRatio())) << "no expectation for ratio " << requestedRatio();
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("photo.jpg"), Qt::blue, {1600, 1200});
    QTemporaryDir store;
    FakeServices fakes;
    Services services = fakes.services();
    services.thumbnails.sharedStore = true;
    services.thumbnails.sharedStoreFolder = store.path();
    services.thumbnails.lookAhead = false;
    ctlThumbViewA control(services);
    control.InitProperties();
    control.show();
    control.setPath(folder.path());
    control.behaviours().services.decodePool().waitForBackground(); // the store's write

    const PictureBox* cell = control.behaviours().parts.picThumbNail[1];
    ASSERT_EQ(cell->size(), QSize(133, 120));
    EXPECT_EQ(cell->surface().size(), devicePixels(cell->size()));
    for (const QString& sizeClass : {QStringLiteral("normal"), QStringLiteral("large"), QStringLiteral("x-large"),
                                     QStringLiteral("xx-large")}) {
        const QStringList stored = QDir(store.filePath(sizeClass)).entryList({QStringLiteral("*.png")}, QDir::Files);
        EXPECT_EQ(stored.size(), sizeClass == classFolders.at(requestedRatio()) ? 1 : 0) << qPrintable(sizeClass);
    }
}

TEST(Viewer, FitsAPictureOfTheWindowsDevicePixelsPixelForPixel)
{
    const QSize logical(200, 150);
    PictureFolder folder;
    vk::test::writeCheckerboard(folder.filePath(PictureName), devicePixels(logical));
    auto* window = new ViewerWindow(folder.filePath(PictureName));
    window->resize(logical);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isDecoding(); }, 10000)) << "the decode never ended";

    ASSERT_EQ(window->devicePixelRatioF(), requestedRatio()) << "the screen does not have the ratio asked for";
    EXPECT_TRUE(window->isFitting());
    EXPECT_EQ(window->imageRect(), QRectF(QPointF(0, 0), logical));
    EXPECT_EQ(window->image().size(), devicePixels(logical)) << "decoded at the window's device pixels";
    const QImage onScreen = window->grab().toImage();
    EXPECT_TRUE(vk::test::showsCheckerboard(onScreen, onScreen.rect()));
    window->close(); // deletes itself
    QThreadPool::globalInstance()->waitForDone();
}

// The picture beside the one shown is decoded ahead at the window's device pixels, so the step
// to it shows it at once, pixel for pixel.
TEST(Viewer, WalkingShowsAPictureDecodedAheadAtTheWindowsDevicePixels)
{
    const QSize logical(200, 150);
    PictureFolder folder;
    const QStringList paths{folder.filePath(QStringLiteral("first.png")), folder.filePath(PictureName)};
    vk::test::writeCheckerboard(paths[0], devicePixels(logical) / 2);
    vk::test::writeCheckerboard(paths[1], devicePixels(logical));
    auto* window = new ViewerWindow(paths[0]);
    window->resize(logical);
    window->show();
    window->walk(paths, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isDecoding() && !window->isDecodingAhead(); }, 10000));

    ASSERT_EQ(window->devicePixelRatioF(), requestedRatio()) << "the screen does not have the ratio asked for";
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window, &right);
    EXPECT_FALSE(window->isDecoding()) << "shown from the decode ahead";
    EXPECT_EQ(window->walkIndex(), 1);
    EXPECT_EQ(window->image().size(), devicePixels(logical));
    const QImage onScreen = window->grab().toImage();
    EXPECT_TRUE(vk::test::showsCheckerboard(onScreen, onScreen.rect()));
    window->close(); // deletes itself
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace
