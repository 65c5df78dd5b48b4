// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vk::test {

// A D-Bus session bus of the test's own: a dbus-daemon started with a configuration that
// starts no services (so no application of the machine can be activated), listening on a
// socket in a temporary folder. Killed, and its folder removed, when the object goes.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started; `error()` says why.
    const QString& address() const { return m_address; }
    const QString& error() const { return m_error; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

// Owns org.freedesktop.FileManager1 on a bus, as a desktop's file manager does, and records the
// URIs of every ShowItemProperties call. It answers on a thread of its own with a connection of
// its own, so a blocking call made on the test's thread reaches it.
class FileManagerStandIn {
public:
    explicit FileManagerStandIn(const QString& busAddress);
    ~FileManagerStandIn();
    FileManagerStandIn(const FileManagerStandIn&) = delete;
    FileManagerStandIn& operator=(const FileManagerStandIn&) = delete;

    // Whether it owns the name.
    bool isServing() const { return m_serving; }
    // The URI lists of the calls so far, one list per call.
    QList<QStringList> calls() const;

    struct Service;

private:
    std::unique_ptr<Service> m_service;
    bool m_serving = false;
};

} // namespace vk::test
