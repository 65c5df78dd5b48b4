// SPDX-License-Identifier: MIT
#include "tests/support/PrivateBus.h"

#include "tests/support/FileManagerService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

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
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    QByteArray printed;
    const QDeadlineTimer deadline(10000);
    while (!printed.contains('\n') && !deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        m_daemon.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        printed += m_daemon.readAllStandardOutput();
    }
    if (!printed.contains('\n')) {
        m_error = QStringLiteral("dbus-daemon printed no address");
        return;
    }
    m_address = QString::fromUtf8(printed.left(printed.indexOf('\n')).trimmed());
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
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
    QDBusConnection::disconnectFromBus(m_service->connectionName);
    m_service->thread.quit();
    m_service->thread.wait();
}

QList<QStringList> FileManagerStandIn::calls() const { return m_service->receiver.calls(); }

} // namespace vk::test
