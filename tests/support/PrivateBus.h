// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <sys/types.h>

namespace vk::test {

// A D-Bus session bus of the test's own: a dbus-daemon started with a configuration that
// starts no services (so no application of the machine can be activated), listening on a
// socket in a temporary folder. Killed, and its folder removed, when the object goes.
//
// The daemon is started with posix_spawn rather than QProcess. QProcess starts its children
// with a clone() that shares the parent's memory until the exec (vfork-like); under
// ThreadSanitizer the runtime's clone hook then does its after-fork bookkeeping in the child on
// the parent's own thread state, and the parent dies on the runtime's internal check right
// after the clone. The C library's posix_spawn makes the child inside the C library, out of the
// runtime's sight, and the child runs nothing but the library's own code up to the exec.
// The daemon's output goes to a pipe of ours (the address) and to a file in its folder (its
// messages), never to the test's own output: were the test to die with the daemon still
// running, a daemon holding the test's output open would keep ctest waiting for its end (and the
// daemon is made to die with the test where setpriv is at hand, see the constructor).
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
    // Starts the daemon (the program and arguments of `command`) with its output on m_output;
    // false, with m_error set, when it did not.
    bool start(const QList<QByteArray>& command);
    // What the daemon wrote to its error output so far.
    QString daemonMessages() const;

    QTemporaryDir m_folder;
    pid_t m_daemon = -1;
    int m_output = -1; // the read end of the daemon's standard output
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
