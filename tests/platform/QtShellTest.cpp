// SPDX-License-Identifier: MIT
#include "platform/DateText.h"
#include "platform/FilePropertiesWindow.h"
#include "platform/NativePath.h"
#include "platform/QtServices.h"
#include "tests/support/FileManagerService.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ThreadChecker.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace vk;

namespace {

// The path is taken as raw bytes, so a name that is not valid UTF-8 can be created exactly as
// given. An existing file is emptied, and the result is true only when both the open and the close
// succeed.
bool makeFile(const QByteArray& nativePath)
{
    const int fd = ::open(nativePath.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// Top-level widgets include hidden ones, so a window that was closed but not yet destroyed still
// counts here. Tests that expect one window or none depend on earlier ones being gone.
QList<FilePropertiesWindow*> propertiesWindows()
{
    QList<FilePropertiesWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<FilePropertiesWindow*>(w))
            windows.append(p);
    }
    return windows;
}

// Routes file URLs to a recorder while it lives.
struct RecordedFileUrls {
    // The handler is registered for the whole process, and Qt calls the recorder's "handle" by
    // name. The member is constructed before this body runs, so its address is already valid.
    RecordedFileUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "handle"); }
    // A destructor's body runs before its members go, so Qt forgets the recorder while it still
    // exists.
    ~RecordedFileUrls() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    test::UrlRecorder recorder;
};

TEST(QtShell, OpensEveryNameAsExactlyThatFileAndRunsNothing)
{
    // Shell syntax, a leading dash, URL delimiters, control characters and bytes that are not
    // UTF-8. "%41.jpg" would turn into "A.jpg" if it were percent-decoded once without having been
    // encoded.
    const QByteArray names[] = {
        "$(touch x).jpg", "`touch x`.jpg", ";id;.jpg", "-n.jpg", "a b#c?.jpg", "100%.jpg", "%41.jpg",
        "it's \"quoted\" & <odd>.jpg", "tab\tnew\nline.jpg", "caf\xc3\xa9.jpg", "not utf-8 \xff\xfe\xe9.jpg",
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = NativePath::encode(dir.path());
    QtShell shell;
    RecordedFileUrls urls;
    for (const QByteArray& name : names) {
        const QByteArray native = folder + '/' + name;
        ASSERT_TRUE(makeFile(native)) << name.constData();
        const QString path = NativePath::decode(native);
        // The recorder outlives each pass, so without this the count of one below would include
        // the URLs of earlier names.
        urls.recorder.urls.clear();
        EXPECT_TRUE(shell.openFile(path)) << name.constData();
        ASSERT_EQ(urls.recorder.urls.size(), 1) << name.constData();
        const QUrl url = urls.recorder.urls.front();
        EXPECT_EQ(url.scheme(), QStringLiteral("file")) << name.constData();
        EXPECT_FALSE(url.hasQuery() || url.hasFragment()) << name.constData();
        const QByteArray encoded = url.toEncoded();
        // strchr also finds the terminating zero of its string, so a zero byte has to be ruled out
        // first. The cast keeps bytes above 0x7f from reaching isalnum as negative values, which
        // is undefined.
        EXPECT_TRUE(std::all_of(encoded.begin(), encoded.end(), [](char b) {
            return std::isalnum(static_cast<unsigned char>(b)) || (b != 0 && std::strchr("-._~/:%", b));
        })) << "no quote, space, control or shell character is left as it is: " << encoded.constData();
        // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and decoding it as
        // bytes avoids any text conversion. The byte 0xff must therefore have travelled as %FF.
        EXPECT_EQ(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()), native) << name.constData();
        // Decoding replaces bytes that are not UTF-8, so such a name does not survive the round
        // trip. It is held to the byte comparison above only.
        if (QString::fromUtf8(name).toUtf8() == name) {
            EXPECT_EQ(url.toLocalFile(), path) << name.constData();
        }
        // Each file is removed again so that the check after the loop can expect an empty folder.
        EXPECT_EQ(::unlink(native.constData()), 0) << name.constData();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "no file named x or anything else was made";
    // A command such as "touch x" would create its file in the working directory, not in the
    // temporary folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x")));
}

// A private session bus with a connection for the shell under test, and a small picture.
class ShellOverPrivateBus : public ::testing::Test {
protected:
    // Qt keeps D-Bus connections by name for the whole process. SetUp opens this one, and a shell
    // is given just the name.
    static constexpr const char* connection = "vk-shell-under-test";

    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests can rely on a
        // bus, a connection and a saved picture.
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.error());
        ASSERT_TRUE(QDBusConnection::connectToBus(bus.address(), QLatin1String(connection)).isConnected());
        ASSERT_TRUE(folder.isValid());
        // The space and the "#" must be escaped in a URI; a bare "#" would cut the path short and
        // begin a fragment.
        picture = folder.filePath(QStringLiteral("my pic #1.bmp"));
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture, "BMP"));
    }
    // Runs before the members are destroyed, so the connection closes while its bus still exists.
    // It also frees the name: connectToBus with a name already in use returns the old connection,
    // which would tie the next test to a finished bus.
    void TearDown() override { QDBusConnection::disconnectFromBus(QLatin1String(connection)); }

    test::PrivateBus bus;
    QTemporaryDir folder;
    QString picture;
};

TEST_F(ShellOverPrivateBus, AFileManagerOnTheBusIsAskedAndNoWindowOfOursOpens)
{
    test::FileManagerStandIn fileManager(bus.address());
    ASSERT_TRUE(fileManager.isServing());
    QtShell shell{QLatin1String(connection)};
    EXPECT_TRUE(shell.showProperties(picture));
    // Slashes are left unescaped, so the URI ends in "/my%20pic%20%231.bmp".
    const QString uri = QStringLiteral("file://") + QString::fromLatin1(QFile::encodeName(picture).toPercentEncoding("/"));
    EXPECT_EQ(fileManager.calls(), (QList<QStringList>{{uri}}));
    EXPECT_TRUE(propertiesWindows().isEmpty());
}

TEST_F(ShellOverPrivateBus, WithoutAFileManagerOurOwnWindowShowsTheProperties)
{
    struct Case {
        const char* name;
        QString connection;
    };
    // Two ways to have nobody to ask: a live bus where no file manager was started, and a
    // connection name that was never opened.
    const Case cases[] = {{"no file manager on the bus", QLatin1String(connection)},
                          {"no bus at all", QStringLiteral("vk-never-connected")}};
    for (const Case& c : cases) {
        QtShell shell(c.connection);
        ASSERT_TRUE(shell.showProperties(picture)) << c.name;
        const QList<FilePropertiesWindow*> windows = propertiesWindows();
        ASSERT_EQ(windows.size(), 1) << c.name;
        // Becomes null when the window is destroyed, which lets the wait at the end of the pass
        // notice it without touching a dead object.
        QPointer<FilePropertiesWindow> window = windows.front();
        EXPECT_TRUE(window->isVisible()) << c.name;
        const QFileInfo info(picture);
        using W = FilePropertiesWindow;
        EXPECT_EQ(window->text(W::Name), QStringLiteral("my pic #1.bmp")) << c.name;
        EXPECT_EQ(window->text(W::Folder), folder.path()) << c.name;
        EXPECT_EQ(window->text(W::Size), W::sizeText(info.size())) << c.name;
        // The line above compares with sizeText itself and would pass whatever that returned; this
        // one checks the text independently.
        EXPECT_TRUE(window->text(W::Size).startsWith(QLocale().toString(info.size()) + QLatin1String(" bytes")));
        EXPECT_EQ(window->text(W::Type), QStringLiteral("Bitmap Image")) << c.name;
        EXPECT_EQ(window->text(W::Modified), generalDateText(info.lastModified().toMSecsSinceEpoch())) << c.name;
        EXPECT_EQ(window->text(W::Accessed), generalDateText(info.lastRead().toMSecsSinceEpoch())) << c.name;
        // Not every file system records a creation time. Without one, the field merely has to hold
        // some text, as checked below.
        if (info.birthTime().isValid()) {
            EXPECT_EQ(window->text(W::Created), generalDateText(info.birthTime().toMSecsSinceEpoch())) << c.name;
        }
        EXPECT_FALSE(window->text(W::Created).isEmpty()) << c.name;
        EXPECT_EQ(window->text(W::PictureSize), QStringLiteral("3 x 2 pixels")) << c.name;
        EXPECT_EQ(window->text(W::PictureFormat), QStringLiteral("BMP")) << c.name;
        window->close();
        // Destruction after close needs the event loop, which qWaitFor runs for up to five
        // seconds. A window left over would make the next case count two.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000)) << c.name;
    }
}

TEST_F(ShellOverPrivateBus, APathThatNamesNoFileShowsNothing)
{
    test::FileManagerStandIn fileManager(bus.address());
    ASSERT_TRUE(fileManager.isServing());
    QtShell shell{QLatin1String(connection)};
    // A file manager is serving, so a missing bus cannot explain the refusal. Its calls are not
    // cleared between the two paths, so neither may have reached it.
    for (const QString& path : {folder.filePath(QStringLiteral("missing.jpg")), QString()}) {
        EXPECT_FALSE(shell.showProperties(path)) << qPrintable(path);
        EXPECT_TRUE(fileManager.calls().isEmpty()) << qPrintable(path);
        EXPECT_TRUE(propertiesWindows().isEmpty()) << qPrintable(path);
    }
}

} // namespace

// PATH set to one folder of stand-in desktop programs while it lives.
class DesktopPrograms {
public:
    // The old PATH is saved in the initializer list before the body overwrites it. It is replaced
    // rather than extended, so programs installed on the machine are not found through it.
    DesktopPrograms() : m_path(qgetenv("PATH")) { qputenv("PATH", m_dir.path().toLocal8Bit()); }
    ~DesktopPrograms() { qputenv("PATH", m_path); }
    DesktopPrograms(const DesktopPrograms&) = delete;
    DesktopPrograms& operator=(const DesktopPrograms&) = delete;

    // The interpreter is named by its full path, and the scripts use just shell built-ins, so they
    // run although PATH holds nothing else. The file is closed on return, before anything starts
    // it.
    bool add(const QString& name, const QByteArray& script)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n" + script) > 0
               && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

TEST(QtShell, SaysWhyTheDesktopCannotOpenAFile)
{
    if (vk::test::underThreadChecker())
        GTEST_SKIP() << "the thread checker's runtime cannot follow a child process started by Qt";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(picture, "JPEG"));
    const struct {
        const char* name;
        const char* opener;     // the xdg-open stand-in, or none
        const char* mimeAnswer; // what the xdg-mime stand-in prints, or none
        const char* reason;     // how the reason starts, or none
    } cases[] = {
        {"no opener", nullptr, nullptr, "no program that opens files (xdg-open) is installed"},
        {"no application for the type", "exit 0\n", "", "no application is set to open files of the type"},
        {"an application for the type", "exit 0\n", "echo viewer.desktop\n", nullptr},
        {"nobody to ask about types", "exit 0\n", nullptr, nullptr},
    };
    QtShell shell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopPrograms programs;
        if (c.opener) {
            ASSERT_TRUE(programs.add(QStringLiteral("xdg-open"), c.opener));
        }
        // Only a null pointer leaves xdg-mime out. An empty string adds one that runs and prints
        // nothing, which must give a reason, whereas with no xdg-mime at all the reason must stay
        // empty.
        if (c.mimeAnswer) {
            ASSERT_TRUE(programs.add(QStringLiteral("xdg-mime"), c.mimeAnswer));
        }
        const QString reason = shell.whyCannotOpen(picture);
        if (c.reason) {
            EXPECT_TRUE(reason.startsWith(QLatin1String(c.reason))) << qPrintable(reason);
        } else {
            EXPECT_TRUE(reason.isEmpty()) << qPrintable(reason);
        }
    }
    {
        // With an empty folder as PATH, openFile itself must fail and leave its reason in
        // failureReason.
        DesktopPrograms none;
        EXPECT_FALSE(shell.openFile(picture));
        EXPECT_EQ(shell.failureReason(), QStringLiteral("no program that opens files (xdg-open) is installed"));
    }
    // PATH is restored by now, and the reason must be the one for this call, not the one openFile
    // left.
    EXPECT_FALSE(shell.showProperties(folder.filePath(QStringLiteral("gone.jpg"))));
    EXPECT_EQ(shell.failureReason(), QStringLiteral("the file does not exist"));
}
