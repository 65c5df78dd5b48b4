// SPDX-License-Identifier: MIT
// The value-typed twins of the events: raised right after each event with what its handlers left,
// through any kind of connection.
#include "control/ControlBehaviours.h"
#include "control/DispatchTable.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "platform/PictureBox.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::EventLog;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Checks that each event of the control has a twin, a signal of the same name plus Done, which
// carries the event's arguments as plain values. The first test compares signatures through the
// meta-object for the events listed by eventMembers. The others scan thirty pictures: one shows
// that a twin comes right after its event with whatever the handlers wrote into the reference
// arguments, the other that twins arrive in order through queued connections, which copy their
// arguments and deliver them on a later turn of the event loop.
TEST(EventTwins, EachEventHasATwinWithItsArgumentsAsPlainValues)
{
    const QMetaObject& meta = ctlThumbViewA::staticMetaObject;
    // Types a queued connection can copy without further registration.
    const QSet<int> plain = {QMetaType::Short, QMetaType::Float, QMetaType::Int, QMetaType::QString,
                             QMetaType::QVariant};
    for (const EventMember& e : eventMembers()) {
        SCOPED_TRACE(e.name);
        QMetaMethod event;
        QMetaMethod twin;
        // The method count includes inherited methods, and both names are looked up in the same
        // pass.
        for (int i = 0; i < meta.methodCount(); ++i) {
            if (meta.method(i).name() == e.name)
                event = meta.method(i);
            if (meta.method(i).name() == QByteArray(e.name) + "Done")
                twin = meta.method(i);
        }
        ASSERT_TRUE(twin.isValid());
        EXPECT_EQ(twin.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(twin.parameterNames(), event.parameterNames());
        // A reference type is not in the set, so a twin that still took one, such as short&, fails
        // here.
        for (int k = 0; k < twin.parameterCount(); ++k)
            EXPECT_TRUE(plain.contains(twin.parameterType(k))) << twin.methodSignature().constData();
    }
}

// A shown control on 30 pictures, its window active so that cells take the focus.
class EventTwinsOnAFolder : public ::testing::Test {
public:
    void SetUp() override
    {
        folder.addJpegs(30);
        control.InitProperties();
        control.show();
        control.activateWindow();
        // Focus given to a cell takes effect only in an active window, so the tests must not start
        // earlier.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    }
    FakeServices fakes;
    PictureFolder folder;
    // Built from fakes and declared after it, so it is destroyed first.
    ctlThumbViewA control{fakes.services()};
};

TEST_F(EventTwinsOnAFolder, ATwinFollowsItsEventWithTheValuesTheHandlersLeft)
{
    // Direct connections run in the order they were made. The log is connected before the handler
    // that changes the page, so it records 1, and the twin then reports 2.
    EventLog log(control);
    QObject::connect(&control, &ctlThumbViewA::OnPageSelection, [](qint32& page) {
        if (page == 1)
            page = 2;
    });
    // Written to the log's own list, so that neighbouring entries prove the order of event and
    // twin.
    QObject::connect(&control, &ctlThumbViewA::OnPageSelectionDone,
                     [&](qint32 page) { log.entries << QStringLiteral("OnPageSelectionDone:%1").arg(page); });
    QSignalSpy whileDone(&control, &ctlThumbViewA::WhileProcessingDone);
    QSignalSpy afterDone(&control, &ctlThumbViewA::AfterProcessingDone);
    control.setPath(folder.path());

    const qsizetype shown = log.entries.indexOf(QStringLiteral("OnPageSelection:1"));
    // A missing entry gives -1, and the lookup below would then read entry 0.
    ASSERT_GE(shown, 0);
    EXPECT_EQ(log.entries.value(shown + 1), QStringLiteral("OnPageSelectionDone:2")) << "the page the handler left";
    ASSERT_EQ(whileDone.count(), 30);
    EXPECT_EQ(whileDone.first().first().toString(), folder.filePath(QStringLiteral("pic0001.jpg")));
    EXPECT_EQ(afterDone.count(), 1);

    // The key typed is 5; the twin must report the x this handler puts in its place.
    QObject::connect(&control, &ctlThumbViewA::KeyPress, [](short& ascii) { ascii = 'x'; });
    QSignalSpy keyDone(&control, &ctlThumbViewA::KeyPressDone);
    QTest::keyClick(control.behaviours().parts.txtGoToPage, Qt::Key_5);
    ASSERT_EQ(keyDone.count(), 1);
    EXPECT_EQ(keyDone.first().first().value<short>(), short('x'));
}

TEST_F(EventTwinsOnAFolder, TwinsReachAReceiverThroughAQueuedConnection)
{
    QObject receiver;
    QStringList received;
    // The receiver lives in the same thread, so the connection has to be queued explicitly or it
    // would be a direct call.
    QObject::connect(&control, &ctlThumbViewA::WhileProcessingDone, &receiver,
                     [&](const QString& file) { received << QFileInfo(file).fileName(); }, Qt::QueuedConnection);
    QObject::connect(&control, &ctlThumbViewA::OnPageSelectionDone, &receiver,
                     [&](qint32 page) { received << QString::number(page); }, Qt::QueuedConnection);
    QObject::connect(&control, &ctlThumbViewA::SelectedThumbNailImageDone, &receiver,
                     [&](const QVariant& picture) {
                         received << (picture.value<Picture>().isNull() ? QStringLiteral("no picture")
                                                                        : QStringLiteral("picture"));
                     },
                     Qt::QueuedConnection);
    QObject::connect(&control, &ctlThumbViewA::OnThumbNailMouseDownDone, &receiver,
                     [&](short index, short button, short, float, float, const QString& file, qint32 cell, qint32 tag) {
                         // For example down:3:1:pic0003.jpg:3:3 is index 3, left button, file,
                         // cell 3 and tag 3. The shift state and the coordinates are left out.
                         received << QStringLiteral("down:%1:%2:%3:%4:%5")
                                         .arg(index)
                                         .arg(button)
                                         .arg(QFileInfo(file).fileName())
                                         .arg(cell)
                                         .arg(tag);
                     },
                     Qt::QueuedConnection);
    control.setPath(folder.path());
    PictureBox* cell = control.behaviours().parts.picThumbNail[3];
    // Focus comes before the press, so that the picture's twin is queued ahead of the mouse twin.
    cell->setFocus(Qt::OtherFocusReason);
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(5, 5));
    // The scan's own turns of the event loop deliver some of them already; a press yields to none,
    // so its twin waits for the next turn.
    EXPECT_FALSE(received.join(u',').contains(QLatin1String("down:")));
    QCoreApplication::processEvents();
    // 30 files, one page, one picture and one press make 33. The check is fatal because the
    // entries are read by position below.
    ASSERT_EQ(received.size(), 33) << received.join(u',').toStdString();
    EXPECT_EQ(received[0], QStringLiteral("pic0001.jpg"));
    EXPECT_EQ(received[29], QStringLiteral("pic0030.jpg"));
    EXPECT_EQ(received[30], QStringLiteral("1"));
    EXPECT_EQ(received[31], QStringLiteral("picture")) << "the picture of the focused cell";
    EXPECT_EQ(received[32], QStringLiteral("down:3:1:pic0003.jpg:3:3"));
}

} // namespace
