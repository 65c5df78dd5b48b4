// SPDX-License-Identifier: MIT
#include "tests/support/NativeTree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
QByteArray privateTempRoot;

void removePrivateTempRoot()
{
    if (!privateTempRoot.isEmpty() && !vk::test::removeNativeTree(privateTempRoot))
        fprintf(stderr, "could not remove the temporary folder %s\n", privateTempRoot.constData());
}

// Gives this run a temporary folder of its own under the system one and points TMPDIR at it,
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
    std::atexit(removePrivateTempRoot);
}
} // namespace

// Every test program runs inside one QApplication on the offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    usePrivateTempRoot(argv[0]);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
