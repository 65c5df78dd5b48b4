// SPDX-License-Identifier: MIT
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ScopedClass.h"
#include "tests/thumbs/RecordingViewer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;
using vk::test::RecordingViewer;

namespace {

// A shown control on 30 pictures with the Files tab, the viewer a recorder.
class WalkingPreview : public ::testing::Test {
protected:
    // Call it once per test, after SetUp has filled the folder. The option goes into the services
    // before the control is built from them, and the path is set last, on a control that already
    // has its Files tab and is shown.
    void open(bool walking)
    {
        // The recorder's lists are static and outlive a test, so what an earlier test recorded
        // would otherwise be counted here.
        RecordingViewer::shown().clear();
        RecordingViewer::walks().clear();
        Services services = fakes.services();
        services.thumbnails.viewerWalksCatalogue = walking;
        control = std::make_unique<ctlThumbViewA>(services);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabFiles"), true);
        control->ReadProperties(bag);
        control->show();
        control->setPath(folder.path());
    }
    ControlState& state() { return control->behaviours().state; }
    ConstituentParts& parts() { return control->behaviours().parts; }
    // Pads the number to four digits with zeros: picture(4) is pic0004.jpg in the test's folder.
    QString picture(int index) const { return folder.filePath(QStringLiteral("pic%1.jpg").arg(index, 4, 10, QLatin1Char('0'))); }

    // Declared before the control, and members are destroyed in reverse order, so this
    // registration outlasts the control that looks the viewer up by name.
    test::ScopedClass viewer{QStringLiteral("ZQV10.clsZQVViewerA"),
                             [](QWidget*) -> QObject* { return new RecordingViewer; }};
    FakeServices fakes;
    PictureFolder folder;
    std::unique_ptr<ctlThumbViewA> control;

    void SetUp() override { folder.addJpegs(30); }
};

// Previews from the thumbnails' menu and then from the Files tab's menu. Both must hand over the
// whole catalogue in order, with the chosen file given by its position.
TEST_F(WalkingPreview, WalkingOnePreviewerKeptShowsTheFileAmongTheCataloguesPictures)
{
    open(true);
    QStringList catalogue;
    for (int i = 1; i <= 30; ++i)
        catalogue << picture(i);
    state().CurrentFile = control->GetFileFromPicArray(4);
    parts().mnuThumbNailPreview->trigger();
    state().FilesListFile = control->GetFileFromPicArray(27);
    parts().mnuFilesPreview->trigger();

    const QList<RecordingViewer::Walk>& walks = RecordingViewer::walks();
    ASSERT_EQ(walks.size(), 2);
    EXPECT_EQ(walks[0].paths, catalogue);
    // Pictures count from 1 and walk positions from 0: picture 4 is at 3, and picture 27 below is
    // at 26.
    EXPECT_EQ(walks[0].index, 3);
    EXPECT_EQ(walks[1].paths, catalogue);
    EXPECT_EQ(walks[1].index, 26);
    EXPECT_EQ(walks[0].viewer, walks[1].viewer) << "one viewer, kept";
    // A walk takes the place of the single-file call, it does not come on top of it.
    EXPECT_TRUE(RecordingViewer::shown().isEmpty());
}

// The path goes straight to PreviewFile, since no cell or list entry stands for it. The walk must
// then hold that one path, at position 0.
TEST_F(WalkingPreview, AFileOutsideTheCatalogueIsWalkedAlone)
{
    open(true);
    const QString stranger = folder.filePath(QStringLiteral("elsewhere.jpg"));
    control->behaviours().PreviewFile(stranger);
    ASSERT_EQ(RecordingViewer::walks().size(), 1);
    EXPECT_EQ(RecordingViewer::walks()[0].paths, QStringList{stranger});
    EXPECT_EQ(RecordingViewer::walks()[0].index, 0);
}

TEST_F(WalkingPreview, WithoutTheOptionEachPreviewShowsOneFile)
{
    open(false);
    state().CurrentFile = control->GetFileFromPicArray(4);
    parts().mnuThumbNailPreview->trigger();
    // The second trigger must show the same file again: the recorder keeps duplicates, so two
    // entries are expected.
    parts().mnuThumbNailPreview->trigger();
    EXPECT_EQ(RecordingViewer::shown(), (QStringList{picture(4), picture(4)}));
    EXPECT_TRUE(RecordingViewer::walks().isEmpty());
}

// A viewer of the host's own under the viewer's name, one that cannot walk.
class OneFileViewer : public QObject {
    Q_OBJECT
public:
    // Invokable, so it can be called by name through the meta-object. It writes to the recorder's
    // list, which lets the test read the result as for the usual viewer.
    Q_INVOKABLE void ShowFile(const QString& path) { RecordingViewer::shown().append(path); }
};

TEST_F(WalkingPreview, AViewerThatCannotWalkShowsTheOneFile)
{
    // Takes the name over from the fixture's recorder, and must do so before the preview asks for
    // a viewer.
    const test::ScopedClass oneFile{QStringLiteral("ZQV10.clsZQVViewerA"),
                                    [](QWidget*) -> QObject* { return new OneFileViewer; }};
    open(true);
    state().CurrentFile = control->GetFileFromPicArray(4);
    parts().mnuThumbNailPreview->trigger();
    // The option is on, yet the file arrives through ShowFile, as this viewer offers nothing else.
    EXPECT_EQ(RecordingViewer::shown(), QStringList{picture(4)});
}

} // namespace

#include "WalkingPreviewTest.moc"
