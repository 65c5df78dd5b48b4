// SPDX-License-Identifier: MIT
// A control whose layout follows its size scales every part by one factor, the largest at which
// its design size fits: at the design size it draws exactly what a fixed control draws, twice as
// large its parts are twice as large, and at any size they all lie inside it. Its pictures are
// decoded at the sizes their boxes then have. A fixed control keeps its parts where they are.
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "demo/Form2.h"
#include "platform/PropertyBag.h"
#include "platform/Twips.h"
#include "tests/highdpi/DevicePixels.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::devicePixels;
using vk::test::requestedRatio;

namespace {

const QSize DesignSize(903, 722);

// A control with every tab, the magnifier, sounds and the slide show on, sized, shown on a
// folder and with its first cell focused, so the focus mark shows.
class Scene {
public:
    Scene(bool scalingLayout, const QString& folder, QSize size = DesignSize)
    {
        Services services = m_fakes.services();
        services.thumbnails.scalingLayout = scalingLayout;
        services.thumbnails.sharedStore = false;
        services.thumbnails.lookAhead = false;
        control = std::make_unique<ctlThumbViewA>(services);
        MemoryPropertyBag bag;
        for (const char* key : {"TabFiles", "TabBasket", "TabBookmarks", "Zoom", "Sounds", "SlideShowMode"})
            bag.set(QLatin1String(key), true);
        for (const char* key : {"TabThumbnailsCaption", "TabFilesCaption", "TabBasketCaption", "TabBookmarksCaption"})
            bag.set(QLatin1String(key), QLatin1String(key));
        control->ReadProperties(bag);
        control->resize(size);
        control->show();
        control->setPath(folder);
        control->activateWindow();
        QApplication::setActiveWindow(control.get());
        parts().picThumbNail[1]->setFocus(Qt::OtherFocusReason);
        settle();
    }

    ConstituentParts& parts() { return control->behaviours().parts; }

    void resize(QSize size)
    {
        control->resize(size);
        settle();
    }

    // Each tab shown once, as a user would look at it: a hidden part takes its new size then.
    void visitEveryTab()
    {
        for (const int tab : {1, 2, 3, 0}) {
            parts().tabContainer->setTab(tab);
            settle();
        }
    }

    // The drawing a resize asks for runs from the event loop.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<ctlThumbViewA> control;

private:
    FakeServices m_fakes;
};

// A name for a part that tells it from its siblings: the object names (or class and place) down
// from the control.
QString partKey(const QWidget* part, const QWidget* control)
{
    QString key;
    for (const QWidget* w = part; w && w != control; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty() && w->parentWidget())
            name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#')
                   + QString::number(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
        key = name + QLatin1Char('/') + key;
    }
    return key;
}

// Every part placed in twips, and the tab strip, with its rectangle in the control's pixels;
// unless only the visible ones are asked for, also what is drawn inside parts: the status bar's
// panels, the toolbar's pictures and the lists' columns, in their parts' pixels.
std::map<QString, QRect> placedParts(const QWidget& control, bool visibleOnly)
{
    std::map<QString, QRect> rects;
    for (const QWidget* part : control.findChildren<QWidget*>()) {
        const bool placed = part->property(PlacedTwipsProperty).isValid() || qobject_cast<const QTabBar*>(part);
        if (!placed || (visibleOnly && !part->isVisibleTo(&control)))
            continue;
        rects[partKey(part, &control)] = QRect(part->mapTo(&control, QPoint(0, 0)), part->size());
        if (visibleOnly)
            continue; // what is drawn inside a part lies in the part
        if (const auto* bar = qobject_cast<const StatusBar*>(part)) {
            for (int panel = 1; panel <= bar->panelCount(); ++panel)
                rects[partKey(part, &control) + QString::number(panel)] = bar->panelRect(panel);
        }
        if (const auto* button = qobject_cast<const QToolButton*>(part))
            rects[partKey(part, &control) + QStringLiteral("icon")] = QRect(QPoint(0, 0), button->iconSize());
        if (const auto* list = qobject_cast<const ListView*>(part)) {
            for (int column = 0; column < list->columnHeaders().size(); ++column)
                rects[partKey(part, &control) + QString::number(column)] =
                    QRect(0, 0, list->view()->columnWidth(column), 0);
        }
    }
    return rects;
}

// The parts the user must reach, which must be among those measured.
const char* const NamedParts[] = {"tabContainer/picThumbContainer1/",
                                  "tabContainer/picThumbContainer1/picThumbNail(25)/",
                                  "tabContainer/picThumbContainer1/Border/",
                                  "tabContainer/picThumbContainer1RightBuddy/cmdPageNavigator(1)/",
                                  "tabContainer/picThumbContainer1RightBuddy/txtGoToPage/",
                                  "tabContainer/StatusBar1/",
                                  "tabContainer/tbThumbToolbar/",
                                  "tabContainer/picThumbBasket1/"};

// A folder of six pictures of different colours and widths.
class SixPictures {
public:
    SixPictures()
    {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
        for (int i = 0; i < 6; ++i)
            m_folder.addBmp(QStringLiteral("pic%1.bmp").arg(i), colours[i], {64 + 16 * i, 48});
    }
    QString path() const { return m_folder.path(); }

private:
    PictureFolder m_folder;
};

TEST(ScalingLayout, AtTheDesignSizeDrawsEveryTabPixelForPixelAsTheFixedLayout)
{
    const SixPictures pictures;
    Scene fixed(false, pictures.path());
    Scene following(true, pictures.path());
    ASSERT_EQ(following.control->devicePixelRatioF(), requestedRatio());
    EXPECT_EQ(placedParts(*following.control, false), placedParts(*fixed.control, false));
    for (int tab = 0; tab < 4; ++tab) {
        fixed.parts().tabContainer->setTab(tab);
        following.parts().tabContainer->setTab(tab);
        Scene::settle();
        const QImage expected = fixed.control->grab().toImage();
        const QImage shown = following.control->grab().toImage();
        ASSERT_EQ(shown.size(), devicePixels(DesignSize));
        EXPECT_TRUE(shown == expected) << "tab " << tab << " differs from the fixed layout's";
    }
}

struct GrowthCase {
    const char* name;
    bool scalingLayout;
    int expectedFactor; // how much larger the parts become in a control twice as large
};

class DoubledControl : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(DoubledControl, ScalesEveryPartAndItsFontOrNone)
{
    const SixPictures pictures;
    const GrowthCase& c = GetParam();
    Scene scene(c.scalingLayout, pictures.path());
    scene.visitEveryTab();
    const std::map<QString, QRect> before = placedParts(*scene.control, false);
    const qreal fontBefore = scene.control->font().pointSizeF();
    for (const char* name : NamedParts)
        ASSERT_TRUE(before.count(QLatin1String(name))) << name << " was not measured";
    ASSERT_TRUE(before.count(QStringLiteral("tabContainer/picThumbContainer1/picBorder(25)/"))); // hidden, placed
    scene.resize(DesignSize * 2);
    scene.visitEveryTab();

    const std::map<QString, QRect> after = placedParts(*scene.control, false);
    ASSERT_EQ(after.size(), before.size());
    const int f = c.expectedFactor;
    for (const auto& [key, was] : before) {
        const QRect now = after.at(key);
        // Each edge rounds to whole pixels at either size, once more where a part is placed from
        // another's measures, and a position adds up its parents' roundings.
        EXPECT_LE(qAbs(now.x() - f * was.x()), 3 * (f - 1)) << qPrintable(key);
        EXPECT_LE(qAbs(now.y() - f * was.y()), 3 * (f - 1)) << qPrintable(key);
        EXPECT_LE(qAbs(now.width() - f * was.width()), 2 * (f - 1)) << qPrintable(key);
        EXPECT_LE(qAbs(now.height() - f * was.height()), 2 * (f - 1)) << qPrintable(key);
        if (f == 1) {
            EXPECT_EQ(now, was) << qPrintable(key);
        }
    }
    EXPECT_DOUBLE_EQ(scene.control->font().pointSizeF(), fontBefore * f);
    const PictureBox* cell = scene.parts().picThumbNail[1];
    EXPECT_EQ(cell->surface().size(), devicePixels(cell->size()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DoubledControl,
                         ::testing::Values(GrowthCase{"Following", true, 2}, GrowthCase{"Fixed", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hosts read mouse positions in the design's twips, whatever size the parts are drawn at.
TEST(ScalingLayout, ReportsMousePositionsInTheDesignsTwips)
{
    const SixPictures pictures;
    for (const bool following : {false, true}) {
        Scene scene(following, pictures.path(), DesignSize * 2);
        float reportedX = -1, reportedY = -1;
        QObject::connect(scene.control.get(), &ctlThumbViewA::OnThumbNailMouseDown,
                         [&](short&, short&, short&, float& x, float& y, FilePtr&, qint32&, qint32&) {
                             reportedX = x;
                             reportedY = y;
                         });
        QTest::mousePress(scene.parts().picThumbNail[2], Qt::LeftButton, {}, QPoint(20, 10));
        const float scale = following ? 2 : 1;
        EXPECT_FLOAT_EQ(reportedX, 20 * 15 / scale) << "following " << following;
        EXPECT_FLOAT_EQ(reportedY, 10 * 15 / scale) << "following " << following;
    }
}

TEST(ScalingLayout, KeepsEveryPartInsideTheControlAtSmallAndLargeSizes)
{
    const SixPictures pictures;
    Scene scene(true, pictures.path());
    const QSize sizes[] = {DesignSize / 2, {500, 900}, {1600, 450}, {1600, 950}, {2400, 1900}};
    for (const QSize& size : sizes) {
        scene.resize(size);
        const std::map<QString, QRect> parts = placedParts(*scene.control, true);
        for (const char* name : NamedParts)
            ASSERT_TRUE(parts.count(QLatin1String(name)))
                << name << " not shown at " << size.width() << "x" << size.height();
        for (const auto& [key, rect] : parts)
            EXPECT_TRUE(scene.control->rect().contains(rect))
                << qPrintable(key) << " leaves a control of " << size.width() << "x" << size.height();
        // The one factor that fits the design size: one of the two sides is filled.
        const QRect grid = parts.at(QStringLiteral("tabContainer/"));
        const double scale = std::min(size.width() / 903.0, size.height() / 722.0);
        EXPECT_LE(qAbs(grid.width() - 12100 / 15.0 * scale), 1.0) << size.width() << "x" << size.height();
        EXPECT_LE(qAbs(grid.height() - 10400 / 15.0 * scale), 1.0) << size.width() << "x" << size.height();
    }
}

TEST(ScalingLayout, DecodesTheCellsAtTheSizeTheyAreDrawnAfterAResize)
{
    const QSize larger = DesignSize * 3 / 2;
    QSize cellSize;
    {
        PictureFolder probe;
        probe.addBmp(QStringLiteral("probe.bmp"));
        Scene scene(true, probe.path(), larger);
        cellSize = scene.parts().picThumbNail[1]->size();
    }
    ASSERT_GT(cellSize.width(), 133 * 3 / 2 - 2);
    PictureFolder folder;
    vk::test::writeCheckerboard(folder.filePath(QStringLiteral("board.bmp")), devicePixels(cellSize));
    Scene scene(true, folder.path());
    const PictureBox* cell = scene.parts().picThumbNail[1];
    ASSERT_LT(cell->width(), cellSize.width());
    scene.resize(larger);
    ASSERT_EQ(cell->size(), cellSize);
    EXPECT_EQ(cell->surfacePixels(), devicePixels(cellSize));
    EXPECT_TRUE(vk::test::showsCheckerboard(cell->surface(), cell->surface().rect()))
        << "the picture was not decoded again at the cell's new size";
}

// A folder read before the first showing leaves the cells empty until a page is asked for; a
// resize draws again only what the cells showed.
TEST(ScalingLayout, LeavesEmptyCellsEmptyOnAResize)
{
    const SixPictures pictures;
    FakeServices fakes;
    Services services = fakes.services();
    services.thumbnails.scalingLayout = true;
    services.thumbnails.sharedStore = false;
    ctlThumbViewA control(services);
    control.InitProperties();
    control.setPath(pictures.path());
    control.show();
    Scene::settle();
    control.resize(DesignSize * 3 / 2);
    Scene::settle();
    const PictureBox* cell = control.behaviours().parts.picThumbNail[1];
    EXPECT_TRUE(cell->Tag().isEmpty());
    EXPECT_EQ(cell->surface().pixelColor(cell->surface().width() / 2, cell->surface().height() / 2),
              QColor(0xC0, 0xC0, 0xC0)) << "the empty cell's light grey";
}

// A preview drawn before a resize and drawn again after it is the picture's colour to its far
// corner; one left as it was shows the back colour where it grew.
TEST(ScalingLayout, DrawsTheListPreviewsAgainAfterAResize)
{
    PictureFolder folder;
    folder.addBmp(QStringLiteral("red.bmp"), Qt::red, {64, 48});
    Scene scene(true, folder.path());
    ListView* list = scene.parts().lvFileListView;
    scene.parts().tabContainer->setTab(TabPage::Files);
    emit list->ItemClick(list->listItems().Item(1));
    const PictureBox* preview = scene.parts().lvPicturePreview;
    const QSize before = preview->size();
    scene.resize(DesignSize * 3 / 2);
    ASSERT_GT(preview->width(), before.width());
    const QImage& drawing = preview->surface();
    ASSERT_EQ(drawing.size(), devicePixels(preview->size()));
    EXPECT_EQ(drawing.pixelColor(drawing.width() - 2, drawing.height() - 2), QColor(Qt::red));
}

// Names under the pictures follow the scale: in a control one and a half times its design size
// the band at a cell's foot is one and a half times as tall, the picture fills the area above it
// and the name is drawn inside the band, not where the band lies at the design size.
TEST(ScalingLayout, KeepsTheNamesInTheBandAtTheCellsFoot)
{
    PictureFolder folder;
    folder.addBmp(QStringLiteral("a-picture-with-a-rather-long-name.bmp"), Qt::blue, {64, 48});
    FakeServices fakes;
    Services services = fakes.services();
    services.thumbnails.scalingLayout = true;
    services.thumbnails.namesUnderPictures = true;
    services.thumbnails.sharedStore = false;
    services.thumbnails.lookAhead = false;
    ctlThumbViewA control(services);
    control.InitProperties();
    control.resize(DesignSize);
    control.show();
    control.setPath(folder.path());
    qint32 page = 1;
    control.behaviours().navigator().ShowPage(page);
    const PictureBox* cell = control.behaviours().parts.picThumbNail[1];
    // The rows of the cell's middle column that show the picture, from the top.
    const auto pictureRows = [cell] {
        const QImage& drawing = cell->surface();
        int rows = 0;
        while (rows < drawing.height() && drawing.pixelColor(drawing.width() / 2, rows) == QColor(Qt::blue))
            ++rows;
        return rows;
    };
    const int designBand = cell->surface().height() - pictureRows();
    ASSERT_GT(designBand, 0);

    control.resize(DesignSize * 3 / 2);
    Scene::settle();
    const QImage& drawing = cell->surface();
    ASSERT_EQ(drawing.size(), devicePixels(QSize(133, 120) * 3 / 2));
    const int rows = pictureRows();
    const int band = drawing.height() - rows;
    EXPECT_NEAR(band, designBand * 3 / 2, 2 * requestedRatio());
    // The name's dark text, told from the blue picture.
    int darkAbove = 0;
    int darkInBand = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor colour = drawing.pixelColor(x, y);
            if (colour != QColor(Qt::blue) && qGray(colour.rgb()) < 96)
                ++(y < rows ? darkAbove : darkInBand);
        }
    }
    EXPECT_EQ(darkAbove, 0) << "text drawn over the picture";
    EXPECT_GT(darkInBand, 20) << "the band shows the name";
}

TEST(ScalingLayout, TakesWhatAQtLayoutGivesItWhileAFixedControlKeepsItsHints)
{
    const SixPictures pictures;
    for (const bool following : {false, true}) {
        Scene scene(following, pictures.path());
        ctlThumbViewA& control = *scene.control;
        EXPECT_EQ(control.sizeHint(), DesignSize);
        EXPECT_EQ(control.minimumSizeHint(), following ? DesignSize / 2 : QSize(807, 693));
        const QSizePolicy::Policy policy = following ? QSizePolicy::Expanding : QSizePolicy::Preferred;
        EXPECT_EQ(control.sizePolicy().horizontalPolicy(), policy);
        EXPECT_EQ(control.sizePolicy().verticalPolicy(), policy);
        if (!following)
            continue;
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&control);
        window.resize(1500, 900);
        window.show();
        Scene::settle();
        EXPECT_EQ(control.geometry(), QRect(0, 0, 1500, 900));
        const Toolbar* bar = scene.parts().tbThumbToolbar;
        const QRect toolbar(bar->mapTo(&control, QPoint(0, 0)), bar->size());
        EXPECT_TRUE(control.rect().contains(toolbar));
        EXPECT_GT(toolbar.bottom(), 900 * 9 / 10) << "the layout did not grow with the control";
        control.setParent(nullptr); // the scene owns it
    }
}

TEST(ScalingLayout, TheDemoHostLetsTheControlFillItsWindowOnlyWhenTheLayoutFollows)
{
    const SixPictures pictures;
    for (const bool following : {false, true}) {
        FakeServices fakes;
        Services services = fakes.services();
        services.thumbnails.scalingLayout = following;
        services.thumbnails.sharedStore = false;
        vk::test::FakeMessageBox messages;
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
        Form2 form(settings, services, &messages);
        form.Form_Load(pictures.path());
        form.resize(1600, 950);
        form.show();
        Scene::settle();
        ctlThumbViewA* control = form.ctlThumbViewA1();
        const QWidget* client = form.centralWidget();
        if (following) {
            EXPECT_EQ(control->geometry().right(), client->width() - 1);
            EXPECT_EQ(control->geometry().bottom(), client->height() - 1);
            EXPECT_GT(control->behaviours().parts.picThumbNail[1]->width(), 133);
            // A 1600 x 1000 screen at a scale factor of 2, maximised: every part stays in the window.
            form.resize(800, 470);
            Scene::settle();
            for (const auto& [key, rect] : placedParts(*control, true)) {
                const QRect inWindow(control->mapTo(&form, rect.topLeft()), rect.size());
                EXPECT_TRUE(form.rect().contains(inWindow)) << qPrintable(key) << " leaves the window";
            }
        } else {
            EXPECT_EQ(twipsGeometry(control), QRect(3240, 0, 12255, 10335));
            EXPECT_EQ(control->behaviours().parts.picThumbNail[1]->width(), 133);
        }
    }
}

} // namespace
