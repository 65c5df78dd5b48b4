// SPDX-License-Identifier: MIT
// Every kind of hostile entry a photo folder may hold, shown through the control's real paint
// path among good pictures: each cell shows a picture or stays empty, the good pictures still
// show, nobody is bothered with a message, and no entry hangs the control or takes memory
// beyond what a single picture is allowed.
#include "components/viewer/ViewerWindow.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/NativePath.h"
#include "platform/PictureDecodePool.h"
#include "platform/PictureHeader.h"
#include "tests/catalogue/CellChecks.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/PictureFolder.h"
#include "core/ThumbGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vk {
namespace {

using test::blank;
using test::filledWith;
using test::HostileKind;
using test::HostileOutcome;

// The most this process has had resident so far.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() << 10;
    return 0;
}

// A guard against hangs, not a measurement: the slowest kind takes a second or two here.
constexpr qint64 HangMilliseconds = 20000;
// One picture may take up to the decode limit alone, with the test's own data beside it.
constexpr qint64 GrowthLimitBytes = PictureDecodeLimitBytes + (qint64(88) << 20);

const QString FirstGood = QStringLiteral("aaa-good.jpg");
const QString LastGood = QStringLiteral("zzz-good.bmp");

class HostileFiles : public ::testing::TestWithParam<HostileKind> {
protected:
    PictureBox* cellNamed(const QString& name)
    {
        for (int k = 1; k <= ThumbsPerPage; ++k)
            if (PictureBox* cell = parts().picThumbNail[size_t(k)]; cell->ToolTipText() == name)
                return cell;
        return nullptr;
    }
    ConstituentParts& parts() { return control.behaviours().parts; }
    ControlState& state() { return control.behaviours().state; }

    // What a picture box made of the hostile entry: checked for the cell, the magnifier and
    // the Files list's preview alike.
    ::testing::AssertionResult shows(const PictureBox* box, const HostileKind& kind)
    {
        switch (kind.outcome) {
        case HostileOutcome::Empty: return blank(box);
        case HostileOutcome::Painted: return filledWith(box, kind.colour);
        case HostileOutcome::EmptyOrPainted:
        case HostileOutcome::Unlisted: break;
        }
        return ::testing::AssertionSuccess();
    }

    // The control lists and draws the kinds the entry asks for.
    Services servicesFor(const HostileKind& kind)
    {
        Services services = fakes.services();
        services.thumbnails.pictureKinds = kind.kinds;
        return services;
    }

    test::FakeServices fakes;
    test::PictureFolder folder;
    ctlThumbViewA control{servicesFor(GetParam())};
};

TEST_P(HostileFiles, ShowAPictureOrStayEmptyQuicklyWithinTheMemoryOfOnePicture)
{
    const HostileKind& kind = GetParam();
    folder.addJpeg(FirstGood, Qt::red, {8, 8});
    const QString name = kind.make(folder);
    folder.addBmp(LastGood, Qt::green, {8, 8});
    const qint64 residentBefore = peakResidentBytes();
    ASSERT_GT(residentBefore, 0);
    QElapsedTimer clock;
    clock.start();

    control.InitProperties();
    control.show();
    ASSERT_NO_THROW(control.setPath(folder.path()));
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), HangMilliseconds);

    const bool listed = kind.outcome != HostileOutcome::Unlisted;
    EXPECT_EQ(state().TotalPictures, listed ? 3 : 2);
    ASSERT_NE(cellNamed(FirstGood), nullptr);
    ASSERT_NE(cellNamed(LastGood), nullptr);
    EXPECT_TRUE(filledWith(cellNamed(FirstGood), Qt::red));
    EXPECT_TRUE(filledWith(cellNamed(LastGood), Qt::green));
    if (listed) {
        PictureBox* cell = cellNamed(name);
        ASSERT_NE(cell, nullptr) << "no cell is named for the entry";
        EXPECT_TRUE(shows(cell, kind)) << "cell";
        const qint32 index = cell->Tag().toInt();

        // Looked at closer: magnified, and previewed from the Files list.
        clock.restart();
        state().CurrentFile = control.GetFileFromPicArray(index);
        control.behaviours().ShowMagnifier();
        ASSERT_TRUE(parts().picMagnifier->isVisible());
        EXPECT_TRUE(shows(parts().picMagnifier, kind)) << "magnifier";
        ListView* files = parts().lvFileListView;
        ListItem* item = nullptr;
        for (int i = 1; i <= files->listItems().Count() && !item; ++i)
            if (files->listItems().Item(i)->Text() == name)
                item = files->listItems().Item(i);
        ASSERT_NE(item, nullptr);
        emit files->ItemClick(item);
        EXPECT_TRUE(shows(parts().lvPicturePreview, kind)) << "Files list preview";

        // And opened in the picture viewer, which shows it or says in its window why not.
        parts().mnuThumbNailPreview->trigger();
        ViewerWindow* viewer = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ViewerWindow*>(widget))
                viewer = window;
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer->isDecoding(); }, int(HangMilliseconds)));
        EXPECT_NE(viewer->image().isNull(), viewer->message().isEmpty()) << "a picture or a reason, not both";
        if (kind.outcome == HostileOutcome::Empty) {
            EXPECT_FALSE(viewer->message().isEmpty());
        }
        if (const QImage& image = viewer->image(); kind.outcome == HostileOutcome::Painted) {
            EXPECT_FALSE(image.isNull()) << viewer->message().toStdString();
            EXPECT_TRUE(!image.isNull() && test::near(image.pixel(image.width() / 2, image.height() / 2), kind.colour));
        }
        viewer->close();
        QCoreApplication::processEvents();
        EXPECT_LT(clock.elapsed(), HangMilliseconds);
    } else {
        EXPECT_EQ(cellNamed(name), nullptr);
    }

    EXPECT_TRUE(fakes.messageBox.calls.isEmpty()) << fakes.messageBox.calls.first().prompt.toStdString();
    const PictureDecodePool& pool = control.behaviours().services.decodePool();
    EXPECT_LE(pool.peakReservedBytes(), PictureDecodePool::DefaultBudgetBytes);
    EXPECT_LT(peakResidentBytes() - residentBefore, GrowthLimitBytes);
}

INSTANTIATE_TEST_SUITE_P(HostileFiles, HostileFiles, ::testing::ValuesIn(test::hostileKinds()),
                         [](const ::testing::TestParamInfo<HostileKind>& info) { return std::string(info.param.name); });

TEST(HostileFolderNames, AFolderOfAnyNameIsShownAndKeepsItsName)
{
    const QByteArray names[] = {"new\nline", "not \xff\xfe UTF-8", "-rf", "$(x) `y` 'z'", QByteArray(NAME_MAX, 'f')};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toStdString());
        test::FakeServices fakes;
        test::PictureFolder base;
        const QByteArray native = NativePath::encode(base.path()) + '/' + name;
        ASSERT_EQ(::mkdir(native.constData(), 0755), 0);
        const QString path = NativePath::decode(native);
        base.addNativeName(name + "/pic.jpg", test::PictureFolder::jpegBytes(Qt::blue, {8, 8}));

        ctlThumbViewA control{fakes.services()};
        control.InitProperties();
        control.show();
        ASSERT_NO_THROW(control.setPath(path));
        EXPECT_EQ(NativePath::encode(control.Path()), native);
        EXPECT_TRUE(filledWith(control.behaviours().parts.picThumbNail[1], Qt::blue));
        EXPECT_TRUE(fakes.messageBox.calls.isEmpty());
    }
}

} // namespace
} // namespace vk
