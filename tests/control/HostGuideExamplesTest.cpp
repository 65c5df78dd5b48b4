// SPDX-License-Identifier: MIT
// The examples of docs/host-guide.md and README.md on the Qt-style notifications, built and run
// here so that they keep compiling and doing what the guide says.
#include "control/ctlThumbViewA.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <gtest/gtest.h>

using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// From the guide: follows the control Qt's way.
void followTheControl(ctlThumbViewA* thumbs, QLabel* pages, QStatusBar* status)
{
    // A change signal carries nothing: read the property.
    QObject::connect(thumbs, &ctlThumbViewA::pagesChanged, pages,
                     [thumbs, pages] { pages->setText(QString::number(thumbs->Pages().toInt())); });
    // A twin carries values, so it may wait in the event queue.
    QObject::connect(
        thumbs, &ctlThumbViewA::OnPageSelectionDone, status,
        [status](qint32 page) { status->showMessage(QStringLiteral("page %1").arg(page)); }, Qt::QueuedConnection);
    // No call throws from here on; every error comes here.
    thumbs->setErrorsBySignalOnly(true);
    QObject::connect(thumbs, &ctlThumbViewA::errorOccurred, status,
                     [status](int number, const QString& description, const QString& source) {
                         status->showMessage(
                             QStringLiteral("%1: error %2, %3").arg(source).arg(number).arg(description));
                     });
}

TEST(HostGuideExamples, TheNotificationExampleFollowsPagesAndErrors)
{
    FakeServices fakes;
    PictureFolder folder;
    folder.addJpegs(30);
    QWidget window;
    auto* thumbs = new ctlThumbViewA(fakes.services(), &window);
    auto* pages = new QLabel(&window);
    auto* status = new QStatusBar(&window);
    thumbs->InitProperties();
    followTheControl(thumbs, pages, status);
    window.show();

    thumbs->setPath(folder.path());
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->text(), QStringLiteral("2"));
    EXPECT_EQ(status->currentMessage(), QStringLiteral("page 1"));

    thumbs->setPath(folder.filePath(QStringLiteral("gone"))); // throws nothing
    EXPECT_TRUE(status->currentMessage().startsWith(QStringLiteral("Path: error 76, ")))
        << status->currentMessage().toStdString();
}

TEST(HostGuideExamples, TheSignalSpyExampleRecordsThePagesShown)
{
    FakeServices fakes;
    PictureFolder folder;
    folder.addJpegs(30);
    ctlThumbViewA control{fakes.services()};
    ctlThumbViewA* thumbs = &control;
    thumbs->InitProperties();
    thumbs->show();

    // From the guide.
    QSignalSpy shown(thumbs, &ctlThumbViewA::OnPageSelectionDone);
    thumbs->setPath(folder.path());
    qint32 page = 2;
    thumbs->GoToThumbNail(page, 1);
    // shown[0][0] is 1, shown[1][0] is 2: the pages in the order shown

    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown[0][0].toInt(), 1);
    EXPECT_EQ(shown[1][0].toInt(), 2);
}

TEST(HostGuideExamples, TheReadmeExampleReportsAMissingFolderWithoutThrowing)
{
    FakeServices fakes;
    QWidget window;
    auto* thumbs = new ctlThumbViewA(fakes.services(), &window);
    auto* status = new QStatusBar(&window);
    thumbs->InitProperties();

    // From the README.
    thumbs->setErrorsBySignalOnly(true);
    QObject::connect(thumbs, &ctlThumbViewA::errorOccurred, status,
                     [status](int number, const QString& description, const QString& source) {
                         status->showMessage(
                             QStringLiteral("%1: error %2, %3").arg(source).arg(number).arg(description));
                     });
    QObject::connect(thumbs, &ctlThumbViewA::OnPageSelectionDone, status,
                     [status](qint32 page) { status->showMessage(QStringLiteral("page %1").arg(page)); },
                     Qt::QueuedConnection);
    thumbs->setPath(QStringLiteral("/no/such/folder")); // throws nothing: errorOccurred(76, "...", "Path")

    EXPECT_TRUE(status->currentMessage().startsWith(QStringLiteral("Path: error 76, ")))
        << status->currentMessage().toStdString();
}

} // namespace
