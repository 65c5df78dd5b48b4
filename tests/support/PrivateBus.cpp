// SPDX-License-Identifier: MIT
#include "tests/support/PrivateBus.h"

#include "platform/ThreadHandOver.h"
#include "tests/support/FileManagerService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vk::test {

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("no dbus-daemon (Debian package dbus)");
        return;
    }
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    const QByteArray text = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                            "<busconfig>\n"
                            "  <type>session</type>\n"
                            "  <listen>unix:path="
                            + QFile::encodeName(m_folder.filePath(QStringLiteral("socket")))
                            + "</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        m_error = QStringLiteral("cannot write ") + config;
        return;
    }
    file.close();
    QList<QByteArray> command = {QFile::encodeName(daemon), "--config-file=" + QFile::encodeName(config), "--nofork",
                                 "--print-address=1"};
    // Through setpriv (util-linux), the kernel kills the daemon when the thread that started it
    // ends, so also when the test dies without running its destructors, as it does when a
    // sanitizer stops it. (The buses are made on the test's main thread.)
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (!setpriv.isEmpty())
        command = QList<QByteArray>{QFile::encodeName(setpriv), "--pdeathsig", "KILL"} + command;
    if (!start(command))
        return;
    QByteArray printed;
    const QDeadlineTimer deadline(10000);
    while (!printed.contains('\n') && !deadline.hasExpired()) {
        pollfd ready {m_output, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        char chunk[256];
        const ssize_t got = ::read(m_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the daemon closed its output, or exited
        printed.append(chunk, got);
    }
    if (!printed.contains('\n')) {
        m_error = QStringLiteral("dbus-daemon printed no address; it said: ") + daemonMessages();
        return;
    }
    m_address = QString::fromUtf8(printed.left(printed.indexOf('\n')).trimmed());
}

bool PrivateBus::start(const QList<QByteArray>& command)
{
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("no pipe for dbus-daemon: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray messages = QFile::encodeName(m_folder.filePath(QStringLiteral("daemon.log")));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const QByteArray& argument : command)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    // The C library reports a failed exec as the error of the call itself.
    const int spawned = ::posix_spawn(&m_daemon, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        m_daemon = -1;
        ::close(output[0]);
        m_error = QStringLiteral("dbus-daemon did not start: ") + QString::fromLocal8Bit(std::strerror(spawned));
        return false;
    }
    m_output = output[0];
    return true;
}

QString PrivateBus::daemonMessages() const
{
    QFile file(m_folder.filePath(QStringLiteral("daemon.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().trimmed()) : QString();
}

PrivateBus::~PrivateBus()
{
    if (m_daemon > 0) {
        ::kill(m_daemon, SIGKILL);
        while (::waitpid(m_daemon, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (m_output >= 0)
        ::close(m_output);
}

// ---- the stand-in file manager --------------------------------------------------------------

struct FileManagerStandIn::Service {
    QThread thread;
    FileManagerService receiver;
    QString connectionName;
};

namespace {
const QString fileManagerName = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
int standInCount = 0;
} // namespace

FileManagerStandIn::FileManagerStandIn(const QString& busAddress) : m_service(std::make_unique<Service>())
{
    m_service->connectionName = QStringLiteral("vk-file-manager-stand-in-%1").arg(++standInCount);
    // The thread ends by handing the receiver, which it used last, back to whoever waits for
    // its end: QThread::wait() waits inside Qt's library, out of the thread checker's sight.
    FileManagerService* receiver = &m_service->receiver;
    QObject::connect(&m_service->thread, &QThread::finished, [receiver] { announceHandOver(receiver); });
    m_service->thread.start();
    m_service->receiver.moveToThread(&m_service->thread);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_service->connectionName);
    m_serving = bus.isConnected()
                && bus.registerObject(fileManagerPath, &m_service->receiver, QDBusConnection::ExportScriptableSlots)
                && bus.registerService(fileManagerName);
}

FileManagerStandIn::~FileManagerStandIn()
{
    {
        QDBusConnection bus(m_service->connectionName);
        bus.unregisterService(fileManagerName);
        bus.unregisterObject(fileManagerPath);
    }
    m_service->thread.quit();
    m_service->thread.wait();
    takeHandOver(&m_service->receiver);
    // The receiver goes first, while its connection is still up: the connection watches the
    // destroyed() signal of every object registered on it, so until the receiver is gone it holds
    // a link to it, and Qt's D-Bus thread, which destroys the connection some time after the
    // disconnect, would read the receiver while cutting that link. Gone first, the receiver
    // cuts the link itself, on this thread, and the D-Bus thread never touches it again.
    const QString connectionName = m_service->connectionName;
    m_service.reset();
    QDBusConnection::disconnectFromBus(connectionName);
}

QList<QStringList> FileManagerStandIn::calls() const { return m_service->receiver.calls(); }

} // namespace vk::test
