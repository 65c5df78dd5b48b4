// SPDX-License-Identifier: MIT
#include "tests/support/NativeTree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {
QByteArray privateTempRoot;

void removePrivateTempRoot()
{
    if (!privateTempRoot.isEmpty() && !vk::test::removeNativeTree(privateTempRoot))
        fprintf(stderr, "could not remove the temporary folder %s\n", privateTempRoot.constData());
}

// Gives this run a temporary folder of its own under the system one and points TMPDIR (and the
// cache folder) at it,
// so QDir::tempPath(), QTemporaryDir and everything else the tests make in the temporary
// folder land there. At exit the whole folder goes by its native bytes, so names that are not
// UTF-8 and entries a test made read-only or unreadable go with it.
void usePrivateTempRoot(const char* program)
{
    QByteArray name = program;
    name = name.mid(name.lastIndexOf('/') + 1);
    QByteArray root = QFile::encodeName(QDir::tempPath()) + "/vuekit07-" + name + "-XXXXXX";
    if (!::mkdtemp(root.data()))
        qFatal("cannot make a temporary folder under %s", qPrintable(QDir::tempPath()));
    privateTempRoot = root;
    qputenv("TMPDIR", root);
    // The user's cache (the desktop's thumbnail store among it) is out of reach as well.
    qputenv("XDG_CACHE_HOME", root + "/cache");
    std::atexit(removePrivateTempRoot);
}

// Fails a test that leaves a top-level widget behind, naming each one by class and object name.
// What a test deleted with deleteLater() is given its chance to go first. A widget is reported
// once, at the test that left it, so one leftover does not fail every test after it.
class LeftoverWindowCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        std::erase_if(m_reported, [](const QPointer<QWidget>& widget) { return widget.isNull(); });
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (std::find(m_reported.begin(), m_reported.end(), widget) != m_reported.end())
                continue;
            m_reported.emplace_back(widget);
            ADD_FAILURE() << "the test left a top-level widget: " << widget->metaObject()->className()
                          << " named \"" << qPrintable(widget->objectName()) << "\""
                          << (widget->isVisible() ? ", shown" : ", hidden");
        }
    }

private:
    std::vector<QPointer<QWidget>> m_reported;
};
} // namespace

// Every test program runs inside one QApplication on the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    usePrivateTempRoot(argv[0]);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the result printer, so it runs before it at the end of a test (gtest calls
    // the end-of-test listeners in reverse order) and the failure shows in that test's result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWindowCheck);
    return RUN_ALL_TESTS();
}
