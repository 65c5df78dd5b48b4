// SPDX-License-Identifier: MIT
#include "demo/Form2.h"

#include "components/tooltip/BalloonTip.h"
#include "control/ControlBehaviours.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "demo/FolderList.h"
#include "platform/Automation.h"
#include "platform/Collection.h"
#include "platform/ListItems.h"
#include "platform/ListView.h"
#include "platform/MenuEntry.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "tests/support/EventLog.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ScopedClass.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using vk::test::EventLog;
using vk::test::FakeMessageBox;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::ScopedClass;

namespace {

QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Gives the prompts in the order shown, so a test can compare number, order and wording of the
// boxes in one step.
QStringList prompts(const FakeMessageBox& box)
{
    QStringList result;
    for (const auto& call : box.calls)
        result << call.prompt;
    return result;
}

// The form is built at the first call of form(), and control() and state() go through it, so a
// test can prepare settings, services or pictures first. Form_Load is left to the tests, since
// several check the state before any scan. Boxes opened by the form itself are recorded in
// demoBox, apart from the services handed to the control.
class Form2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // settings path that could not be made.
        ASSERT_TRUE(settingsDir.isValid());
        for (int k = 1; k <= 3; ++k)
            pictures.addJpeg(QStringLiteral("pic%1.jpg").arg(k));
    }
    QString settingsPath() const { return settingsDir.filePath(QStringLiteral("demo.ini")); }
    // Later calls return the same form, so references taken from control() or state() stay usable
    // for the whole test.
    Form2& form()
    {
        if (!m_form)
            m_form = std::make_unique<Form2>(settings, fakes.services(), &demoBox);
        return *m_form;
    }
    ctlThumbViewA& control() { return *form().ctlThumbViewA1(); }
    vk::ControlState& state() { return control().behaviours().state; }

    PictureFolder pictures;
    // Must stay above settings, whose initialiser calls settingsPath() and so reads this
    // directory.
    QTemporaryDir settingsDir;
    QSettings settings{settingsPath(), QSettings::IniFormat};
    FakeServices fakes;
    FakeMessageBox demoBox; // the form's own message boxes

private:
    // Declared last and so destroyed first, while the settings, services and message box it was
    // given still exist.
    std::unique_ptr<Form2> m_form;
};

TEST_F(Form2Test, EveryPartSitsAtItsPlaceWithItsCaption)
{
    struct Part {
        const char* name;
        const char* parent;
        // Relative to the parent named in the same row, as QWidget::geometry() is.
        QRect twips;
        const char* caption; // nullptr: none to check
    };
    const Part parts[] = {
        {"ctlThumbViewA1", "Form2Client", {3240, 0, 12255, 10335}, nullptr},
        {"Picture1", "Form2Client", {120, 0, 3015, 10575}, nullptr},
        {"Dir1", "Picture1", {120, 120, 2775, 1890}, nullptr},
        {"Picture2", "Picture1", {120, 2400, 2775, 2055}, nullptr},
        {"Label2", "Picture1", {120, 4560, 2775, 375}, "Label2"},
        {"Picture3", "Picture1", {120, 5040, 2775, 975}, nullptr},
        {"Label1", "Picture1", {120, 6120, 2295, 255}, "Basket Add Remove"},
        {"List1", "Picture1", {120, 6360, 2775, 645}, nullptr},
        {"List2", "Picture1", {120, 7080, 2775, 450}, nullptr},
        {"List3", "Picture1", {120, 7680, 2775, 1230}, nullptr},
        {"Command1", "Picture1", {120, 9120, 975, 255}, "goto thumb"},
        {"Command2", "Picture1", {1200, 9120, 1095, 255}, "BASKET LV"},
        {"Command3", "Picture1", {2400, 9120, 495, 255}, "pic a"},
        {"Command4", "Picture1", {120, 9480, 855, 255}, "get file a"},
        {"Command5", "Picture1", {1320, 9480, 1335, 255}, "bookmarks lv"},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        // findChild searches all levels, so finding the name does not prove where the part sits;
        // the parent is checked separately below.
        auto* widget = form().findChild<QWidget*>(QLatin1String(part.name));
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->parentWidget());
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(part.parent));
        // Twips round to whole pixels of 15 twips.
        const QRect expected = vk::twipsToPixels(part.twips.x(), part.twips.y(), part.twips.width(), part.twips.height());
        EXPECT_EQ(widget->geometry(), expected);
        if (part.caption) {
            // The rows with a caption are labels or push buttons, so a widget that is not a QLabel
            // is taken as a button. A row for another kind of widget with a caption would need its
            // own branch, as the cast would give null.
            const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                              : qobject_cast<QPushButton*>(widget)->text();
            EXPECT_EQ(text, QLatin1String(part.caption));
        }
    }
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Thumb Control"));
    EXPECT_EQ(form().Picture1()->BackColor(), 0x00FF8080u);

    const QList<QAction*> menus = form().menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    ASSERT_TRUE(menus[0]->menu());
    EXPECT_TRUE(menus[0]->menu()->actions().isEmpty());

    QStatusBar* bar = form().statusBar();
    EXPECT_EQ(bar->objectName(), QStringLiteral("StatusBar1"));
    // 375 twips are 25 pixels, and the panel width of 1440 twips below is 96 pixels.
    EXPECT_EQ(bar->maximumHeight(), vk::twipsToPixels(375));
    const QStringList panelTexts{QString(), QString(), QStringLiteral("26-Nov-2010")};
    for (int i = 0; i < 3; ++i) {
        auto* panel = bar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i + 1));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->width(), vk::twipsToPixels(1440));
        EXPECT_EQ(panel->text(), panelTexts[i]);
    }
}

TEST_F(Form2Test, FirstRunWritesTheDemoSettingsAndAGivenFileIsReadAsItIs)
{
    // Building the form is enough to write the defaults; Form_Load is not called.
    form();
    settings.sync();
    settings.beginGroup(QStringLiteral("ctlThumbViewA1"));
    // A missing key also reads as false, so the two checks below would pass on an empty group; the
    // count shows that values were written.
    EXPECT_EQ(settings.allKeys().size(), 6);
    EXPECT_FALSE(settings.value(QStringLiteral("sounds")).toBool());
    EXPECT_FALSE(settings.value(QStringLiteral("menuthumbnail")).toBool());
    settings.endGroup();
    EXPECT_FALSE(control().Sounds());
    EXPECT_FALSE(control().MenuThumbnail());
    EXPECT_FALSE(control().TabFiles());
    EXPECT_EQ(control().TabThumbnailsCaption(), QString());
    EXPECT_EQ(control().TabBookmarksCaption(), QString());

    // The shipped file with every feature on.
    QSettings full(QStringLiteral(VUEKIT07_SOURCE_DIR "/demo/full-settings.ini"), QSettings::IniFormat);
    // A second form on the shipped file, next to the fixture's form on its own settings, shows
    // that the values come from the file passed in: the same switches that are off above are on
    // here.
    Form2 fullForm(full, fakes.services(), &demoBox);
    ctlThumbViewA& c = *fullForm.ctlThumbViewA1();
    EXPECT_TRUE(c.Sounds() && c.MenuThumbnail() && c.Zoom() && c.SlideShowMode());
    EXPECT_TRUE(c.TabFiles() && c.TabBasket() && c.TabBookmarks());
    // The exception among the switches checked here: it is off in the shipped file.
    EXPECT_FALSE(c.HoverSelection());
    EXPECT_EQ(c.TabThumbnailsCaption(), QStringLiteral("Thumbnails"));
    EXPECT_EQ(c.TabBookmarksCaption(), QStringLiteral("Bookmarks"));
}

// The control's events and the making of the tool tip go into one log, so their order can be read
// from the positions in it. The handlers below record what holds at the moment the scan starts and
// while it runs.
TEST_F(Form2Test, LoadingAddsTheMenuItemsThenScansTheStartFolderThenMakesTheToolTip)
{
    EventLog log(control());
    // The factory notes the call and then returns a real BalloonTip, so the text and title set on
    // it can be checked at the end.
    ScopedClass tip(QStringLiteral("rodx10.BalloonTip"), [&log](QWidget* parent) -> QObject* {
        log.entries << QStringLiteral("ToolTipMade");
        return new vk::BalloonTip(parent);
    });
    // The start values are ones the checks reject, -1 for the items and true for the folder list,
    // so the test fails if a handler is never called.
    int menuItemsAtScan = -1;
    bool dirEnabledDuringScan = true;
    QObject::connect(&control(), &ctlThumbViewA::BeforProcessing, [&] {
        // The collection may still be null when the scan starts; that is counted as no items, and
        // the check for 2 then fails without a crash.
        menuItemsAtScan = state().UserMenuCollection ? state().UserMenuCollection->Count() : 0;
    });
    QObject::connect(&control(), &ctlThumbViewA::WhileProcessing,
                     [&](vk::FilePtr&) { dirEnabledDuringScan = form().Dir1()->isEnabled(); });

    form().Form_Load(pictures.path());

    const qsizetype before = log.entries.indexOf(QStringLiteral("BeforProcessing"));
    const qsizetype after = log.entries.indexOf(QStringLiteral("AfterProcessing"));
    const qsizetype made = log.entries.indexOf(QStringLiteral("ToolTipMade"));
    // indexOf gives -1 for a missing entry. With the first position known to be 0 or more, the two
    // comparisons below also fail if AfterProcessing or ToolTipMade is missing.
    ASSERT_GE(before, 0);
    EXPECT_LT(before, after);
    EXPECT_LT(after, made);
    EXPECT_EQ(menuItemsAtScan, 2);
    // These collections count from 1: Item(1) is the first caption and Item(2) the second key.
    EXPECT_EQ(vk::toText(state().UserMenuCollection->Item(1)), QStringLiteral("Menu1"));
    EXPECT_EQ(vk::toText(state().UserMenuKeyCollection->Item(2)), QStringLiteral("Key2"));
    EXPECT_EQ(control().Path(), QDir(pictures.path()).absolutePath());
    EXPECT_EQ(control().Count().toInt(), 3);

    auto* balloon = qobject_cast<vk::BalloonTip*>(state().ToolTipObject.data());
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->text(), QStringLiteral("This is my Ballon Tool Tip"));
    EXPECT_EQ(balloon->title(), QStringLiteral("Hi Title"));

    // The folder list is off while the scan runs and on again after it.
    EXPECT_FALSE(dirEnabledDuringScan);
    EXPECT_TRUE(form().Dir1()->isEnabled());
    EXPECT_TRUE(demoBox.calls.isEmpty());
}

// Runs the same steps on two hosts that differ only in their settings. The host's items are added
// during loading, before the window is shown, and must still appear when the menu is opened later
// by a right click.
TEST_F(Form2Test, LoadedBeforeShownTheThumbnailMenuHoldsTheHostsItemsWhenTheSettingsSwitchItOn)
{
    // A copy of the shipped file, so that nothing is written into the tree.
    const QString fullPath = settingsDir.filePath(QStringLiteral("full.ini"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VUEKIT07_SOURCE_DIR "/demo/full-settings.ini"), fullPath));
    QSettings full(fullPath, QSettings::IniFormat);
    const struct {
        const char* what;
        QSettings& settings;
        QStringList popups;
        QStringList lastEntries; // of the one menu popped up
    } cases[] = {
        {"the demo's own settings: no thumbnail menu", settings, {}, {}},
        {"every feature on", full, {"mnuThumbNail"}, {"-", "Menu1", "Menu2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one set of fakes, so what the first recorded must be dropped before the
        // second host is built.
        fakes.popupMenu.shown.clear();
        fakes.popupMenu.entries.clear();
        demoBox.calls.clear();
        Form2 host(c.settings, fakes.services(), &demoBox);
        host.loadAndShow(pictures.path(), Qt::WindowNoState);
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        ctlThumbViewA& shown = *host.ctlThumbViewA1();
        vk::ConstituentParts& parts = shown.behaviours().parts;
        // The scan ran before the control was first shown: its cells start empty until a page
        // is selected.
        EXPECT_TRUE(parts.picThumbNail[2]->Tag().isEmpty());
        // Selects page 1, cell 2, which fills the cells; the right click below then lands on a
        // cell that holds pic2.jpg.
        shown.GoToThumbNail(1, 2);
        QTest::mouseClick(parts.picThumbNail[2], Qt::RightButton, {}, QPoint(10, 10));
        EXPECT_EQ(fakes.popupMenu.shown, c.popups);
        // Without a popup there are no entries to compare and no item to trigger.
        if (c.popups.isEmpty())
            continue;
        const QStringList entries = fakes.popupMenu.entries.value(0);
        // Compares only the end of the menu: with three expected entries, mid() starts at size -
        // 3. The control's own entries before them can change without breaking this test.
        EXPECT_EQ(entries.mid(entries.size() - c.lastEntries.size()), c.lastEntries) << qPrintable(entries.join(u'|'));

        // The second item reports its own caption and key with the picture clicked.
        parts.mnuThumbNailUserMenuItems.value(2)->trigger();
        EXPECT_EQ(prompts(demoBox), (QStringList{"Menu2,Key2"}));
        EXPECT_EQ(demoBox.calls.value(0).title, QStringLiteral("pic2.jpg"));
    }
}

// Each button is clicked from the same starting point, and the table lists everything that may
// change: boxes, page events, current page and selected picture. A button wired to another's
// action differs in at least one column.
TEST_F(Form2Test, EachButtonCallsTheControlWithItsOwnArguments)
{
    PictureFolder three; // three pages
    three.addJpegs(60);
    form().loadAndShow(three.path(), Qt::WindowNoState);
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    EventLog log(control());
    // Each list shows what only it holds.
    control().BasketListviewObject()->listItems().Add(QStringLiteral("b1"), QStringLiteral("basket one"));
    control().BasketListviewObject()->listItems().Add(QStringLiteral("b2"), QStringLiteral("basket two"));
    control().BookmarksListviewObject()->listItems().Add(QStringLiteral("m1"), QStringLiteral("bookmark one"));

    const struct {
        int button;
        QStringList prompts;
        QStringList pageSelections;
        qint32 page;
        qint32 selectedTag; // the catalogue index of the cell with the focus
    } cases[] = {
        {1, {}, {"OnPageSelection:3"}, 3, 55}, // page 3 begins at index 50: cell 6 holds 55
        {2, {"basket one", "basket two"}, {}, 1, 1},
        {3, {}, {}, 1, 1},
        {4, {three.filePath(QStringLiteral("pic0001.jpg"))}, {}, 1, 1},
        {5, {"bookmark one"}, {}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(form().Command(c.button)->text().toStdString());
        // Goes back to page 1, cell 1, since button 1 leaves the control on page 3. The log is
        // emptied only after this call, so that page events it raises are not counted for the
        // button.
        control().GoToThumbNail(1, 1);
        ASSERT_EQ(state().SelectedTag, 1);
        log.entries.clear();
        demoBox.calls.clear();
        QTest::mouseClick(form().Command(c.button), Qt::LeftButton);
        EXPECT_EQ(prompts(demoBox), c.prompts);
        EXPECT_EQ(log.entries.filter(QStringLiteral("OnPageSelection")), c.pageSelections);
        EXPECT_EQ(state().CurrentPage, c.page);
        EXPECT_EQ(state().SelectedTag, c.selectedTag);
    }
}

// The list holds the path from the root down to the current folder first, pathEntryCount() rows in
// all, and the subfolders after it. A change made by key must reach the control as a new scan.
TEST_F(Form2Test, TheFolderListShowsThePathAndSubfoldersAndEachChangeScansAgain)
{
    QDir root(pictures.path());
    // The folders are made out of order, so the expected a-sub before b-sub shows sorting and not
    // the order of creation. The name with a leading dot must not be listed.
    ASSERT_TRUE(root.mkdir(QStringLiteral("b-sub")) && root.mkdir(QStringLiteral("a-sub")) &&
                root.mkdir(QStringLiteral(".hidden")));
    // One picture in the subfolder against three in the parent lets Count() tell which folder was
    // scanned last.
    QFile::copy(pictures.filePath(QStringLiteral("pic1.jpg")), root.filePath(QStringLiteral("b-sub/only.jpg")));
    // The target does not exist, so the link can be listed but not scanned.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone")), root.filePath(QStringLiteral("dangling"))));
    form().Form_Load(pictures.path());

    FolderList* dir = form().Dir1();
    const QString top = QDir(pictures.path()).absolutePath();
    ASSERT_EQ(dir->entryPath(0), QStringLiteral("/"));
    EXPECT_EQ(dir->entryPath(dir->pathEntryCount() - 1), top);
    QStringList subfolders;
    for (int row = dir->pathEntryCount(); row < dir->count(); ++row)
        subfolders << QFileInfo(dir->entryPath(row)).fileName();
    EXPECT_EQ(subfolders, (QStringList{"a-sub", "b-sub", "dangling"}));

    // Enter on a subfolder goes into it and scans it.
    dir->setCurrentRow(dir->pathEntryCount() + 1);
    QTest::keyClick(dir, Qt::Key_Return);
    EXPECT_EQ(dir->Path(), top + QStringLiteral("/b-sub"));
    EXPECT_EQ(control().Path(), dir->Path());
    EXPECT_EQ(control().Count().toInt(), 1);

    // Backspace goes up again.
    QTest::keyClick(dir, Qt::Key_Backspace);
    EXPECT_EQ(control().Path(), top);
    // Still 3 although b-sub holds a picture as well: a scan does not count pictures in
    // subfolders.
    EXPECT_EQ(control().Count().toInt(), 3);
    EXPECT_TRUE(demoBox.calls.isEmpty());

    // A dangling link leads nowhere: the control's error shows and the demo goes on.
    dir->setCurrentRow(dir->pathEntryCount() + 2);
    QTest::keyClick(dir, Qt::Key_Return);
    ASSERT_EQ(demoBox.calls.size(), 1);
    EXPECT_TRUE(demoBox.calls[0].prompt.contains(QStringLiteral("dangling")));
    EXPECT_TRUE(dir->isEnabled());
}

// The folder is never created, so the scan fails during loading. The rest of the loading must
// still happen, and a later good path must work as usual.
TEST_F(Form2Test, AFailingPathShowsTheControlsErrorAndTheDemoGoesOn)
{
    const QString vanished = pictures.filePath(QStringLiteral("vanished"));
    form().Form_Load(vanished);
    ASSERT_EQ(demoBox.calls.size(), 1);
    EXPECT_TRUE(demoBox.calls[0].prompt.contains(vanished)) << qPrintable(demoBox.calls[0].prompt);
    // The box has the path and, on its second line, a description. value(1) gives an empty string
    // when there is no second line, so the check fails without reading out of range.
    EXPECT_GT(demoBox.calls[0].prompt.split(QLatin1Char('\n')).value(1).size(), 0) << "the control's description";
    EXPECT_TRUE(form().Dir1()->isEnabled());
    // The tool tip still comes after the failing scan.
    EXPECT_TRUE(state().ToolTipObject);

    // Setting a good path afterwards scans again and adds no further box.
    form().Dir1()->setPath(pictures.path());
    EXPECT_EQ(control().Count().toInt(), 3);
    EXPECT_EQ(demoBox.calls.size(), 1);
}

// Raises the control's events directly, so the form's reports are checked without real mouse or
// key input. Signals on the same thread reach the form before emit returns, so the parts can be
// read straight away.
TEST_F(Form2Test, EventReportsKeepOnlyTheLastInList3AndFillTheOtherParts)
{
    form().Form_Load(pictures.path());
    vk::FilePtr file = control().GetFileFromPicArray(1);
    ASSERT_TRUE(file);
    vk::FilePtr none;
    short index = 0, button = 1, shift = 0, key = 65;
    float x = 0, y = 0;
    qint32 thumb = 4, tag = 1, page = 2;

    // Read after loading and before the steps, because the expected lines for the mouse report are
    // built from them.
    const QString pages = control().Pages().toString();
    const QString count = control().Count().toString();
    struct Step {
        const char* what;
        std::function<void()> raise;
        QStringList list3;
    };
    // The order of the steps matters. Each report replaces the earlier content of List3, and the
    // step without a file must leave the two lines of the key report before it, so it has to
    // follow that step directly.
    const Step steps[] = {
        {"mouse down",
         [&] { emit control().OnThumbNailMouseDown(index, button, shift, x, y, file, thumb, tag); },
         {"OnThumbNailMouseDown", "Pages : " + pages, "Files : " + count, file->Path(), "4", "1"}},
        {"bookmark add", [&] { emit control().AddToBookmarks(file); }, {"Bookmark add " + file->Path()}},
        {"key down", [&] { emit control().OnThumbNailKeyDown(index, key, shift, file, thumb, tag); },
         {"OnThumbNailKeyDown", "65"}},
        {"mouse down without a file is no report",
         [&] { emit control().OnThumbNailMouseDown(index, button, shift, x, y, none, thumb, tag); },
         {"OnThumbNailKeyDown", "65"}},
        {"bookmark remove", [&] { emit control().RemoveFromBookmarks(file); }, {"Bookmark remove " + file->Path()}},
    };
    for (const Step& step : steps) {
        step.raise();
        EXPECT_EQ(texts(form().List3()), step.list3) << step.what;
    }

    // Adding the same file twice gives two rows, so List1 does not filter duplicates. The removal
    // is expected to leave both rows in List1 and nothing in List2.
    emit control().AddToBasket(file);
    emit control().AddToBasket(file);
    emit control().RemoveFromBasket(file);
    EXPECT_EQ(texts(form().List1()), (QStringList{file->Name(), file->Name()}));
    EXPECT_EQ(form().List2()->count(), 0);

    emit control().OnPageSelection(page);
    // Label2 serves two events: it shows the page number after a page selection and the file name
    // once a picture gets the focus, the later one replacing the earlier.
    EXPECT_EQ(form().Label2()->text(), QStringLiteral("2"));
    emit control().OnThumbNailGotGocus(file);
    EXPECT_EQ(form().Label2()->text(), file->Name());
    const QImage& focused = form().Picture2()->surface();
    EXPECT_EQ(focused.pixelColor(focused.width() / 2, focused.height() / 2).red() > 200, true) << "the red picture";

    // The caption and key are joined by a comma as the prompt, and the name of the file becomes
    // the title.
    QString caption = QStringLiteral("Menu2"), menuKey = QStringLiteral("Key2");
    emit control().UserMenuItemClick(caption, menuKey, file);
    ASSERT_EQ(demoBox.calls.size(), 1);
    EXPECT_EQ(demoBox.calls[0].prompt, QStringLiteral("Menu2,Key2"));
    EXPECT_EQ(demoBox.calls[0].title, file->Name());
    EXPECT_EQ(demoBox.calls[0].style, vk::OKOnly);
}

// The same PNG is sent as the focused picture to two hosts that differ only in the picture kinds
// of their services. Picture2 must follow that setting instead of having a list of kinds of its
// own.
TEST_F(Form2Test, TheFocusedPictureIsDrawnWhenItsKindIsOneTheControlShows)
{
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    pictures.addFile(QStringLiteral("shot.png"), vk::test::encoded(green, "png"));
    const vk::FilePtr file(new vk::File(pictures.path(), QStringLiteral("shot.png")));
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // A copy for this round; the kinds have to be set before the host is built from it.
        vk::Services services = fakes.services();
        if (asked)
            services.thumbnails.pictureKinds = vk::AllPictureKinds;
        Form2 host(settings, services, &demoBox);
        // A reference, so the second reading of the centre sees what the event has drawn since the
        // first.
        const QImage& picture = host.Picture2()->surface();
        const QColor before = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        vk::FilePtr focused = file;
        emit host.ctlThumbViewA1()->OnThumbNailGotGocus(focused);
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        if (asked)
            EXPECT_TRUE(centre.green() > 200 && centre.red() < 60) << qPrintable(centre.name());
        else
            EXPECT_EQ(centre, before);
    }
}

// The rows are added after the form is loaded and after a first click, so a button that kept an
// earlier copy of its list would show nothing at the second click.
TEST_F(Form2Test, TheListButtonsReadTheLiveListViews)
{
    form().Form_Load(pictures.path());
    struct Case {
        const char* button;
        vk::ListView* view;
    };
    const Case cases[] = {{"Command2", control().BasketListviewObject()},
                          {"Command5", control().BookmarksListviewObject()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(c.view);
        demoBox.calls.clear();
        auto* button = form().findChild<QPushButton*>(QLatin1String(c.button));
        button->click();
        // With an empty list the button shows no box at all.
        EXPECT_TRUE(demoBox.calls.isEmpty());
        c.view->listItems().Add(QStringLiteral("k1"), QStringLiteral("first"));
        c.view->listItems().Add(QStringLiteral("k2"), QStringLiteral("second"));
        button->click();
        EXPECT_EQ(prompts(demoBox), (QStringList{"first", "second"}));
        // Leaves the list as it was found, so its rows cannot turn up in the other button's round.
        c.view->listItems().Clear();
    }
}

// Covers the two ways of having no first entry, no scan yet and a scan that found nothing, before
// the case with a picture. The same button is clicked three times and gives one box each time.
TEST_F(Form2Test, GetFileATellsThereIsNoPictureUnlessEntryOneHasOne)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QPushButton* getFile = form().Command(4);
    getFile->click(); // before any scan
    form().Dir1()->setPath(empty.path());
    getFile->click(); // on a folder without pictures
    form().Dir1()->setPath(pictures.path());
    getFile->click();
    ASSERT_EQ(demoBox.calls.size(), 3);
    EXPECT_TRUE(demoBox.calls[0].prompt.startsWith(QStringLiteral("There is no picture")));
    EXPECT_TRUE(demoBox.calls[1].prompt.startsWith(QStringLiteral("There is no picture")));
    EXPECT_EQ(demoBox.calls[2].prompt, pictures.filePath(QStringLiteral("pic1.jpg")));

    // The two buttons without a catalogue entry to read do nothing harmful.
    form().Command(3)->click();
    form().Command(1)->click();
    // Still the three boxes from Command4, so neither of these buttons opened one.
    EXPECT_EQ(demoBox.calls.size(), 3);
}

} // namespace

namespace {

// One folder more than the limit is made, because the loop runs from 0 up to and including
// MaxSubfolders. The five-digit names keep name order equal to number order, so the first one
// listed must be d00000.
TEST(FolderListTest, AVeryLargeFolderListsTheFirstFoldersAndSaysMoreAreLeftOut)
{
    PictureFolder folder;
    QDir root(folder.path());
    for (int i = 0; i <= FolderList::MaxSubfolders; ++i)
        ASSERT_TRUE(root.mkdir(QStringLiteral("d%1").arg(i, 5, 10, QLatin1Char('0'))));
    FolderList list;
    int changes = 0;
    QObject::connect(&list, &FolderList::Change, [&] { ++changes; });
    list.setPath(folder.path());
    // The paths differ as text but name the same folder, so Change must not be raised again; a
    // second signal would mean a needless scan.
    list.setPath(folder.path() + QStringLiteral("/")); // the same folder: no change
    EXPECT_EQ(changes, 1);
    // The rows are the path entries, then MaxSubfolders folders, then one row for the note.
    ASSERT_EQ(list.count(), list.pathEntryCount() + FolderList::MaxSubfolders + 1);
    EXPECT_TRUE(list.entryPath(list.count() - 1).isEmpty()) << "the last entry is the note, leading nowhere";
    EXPECT_EQ(QFileInfo(list.entryPath(list.pathEntryCount())).fileName(), QStringLiteral("d00000"));
}

// Walks through a drag without showing the window: a press with another button, a left press, then
// the release. The outline is looked up by its object name because it does not exist before the
// left press.
TEST_F(Form2Test, ALeftMouseDownOnTheControlDragsItsOutlineUntilTheButtonIsReleased)
{
    short button = 2, shift = 0;
    float x = 0, y = 0;
    emit control().MouseDown(button, shift, x, y);
    EXPECT_FALSE(form().findChild<QWidget*>(QStringLiteral("DragOutline"))) << "only the left button drags";

    button = 1;
    emit control().MouseDown(button, shift, x, y);
    auto* outline = form().findChild<QWidget*>(QStringLiteral("DragOutline"));
    ASSERT_TRUE(outline);
    // isVisibleTo asks whether the outline would show if the form did, so it works although the
    // form is never shown here; isVisible would be false.
    EXPECT_TRUE(outline->isVisibleTo(&form()));
    EXPECT_EQ(outline->geometry(), control().geometry());
    // In a release event the released button is given as the cause, while the set of buttons still
    // held is already empty.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect can be checked on the next line.
    QApplication::sendEvent(&control(), &release);
    // The outline is hidden and not destroyed at the release, so the pointer found above can still
    // be used.
    EXPECT_FALSE(outline->isVisibleTo(&form()));
    EXPECT_EQ(control().geometry(), vk::twipsToPixels(3240, 0, 12255, 10335)) << "nothing takes the drop";
}

} // namespace
