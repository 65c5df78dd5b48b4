// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

#include <QBuffer>
#include <QPointer>
#include <QUrl>
#include <memory>

class QAudioSink;

namespace vk {

// The services as a desktop user meets them: Qt dialogs, menus, cursors, the desktop's
// file manager and the default audio output.

class QtMessageBox : public MessageBoxService {
public:
    int show(const QString& prompt, int style, const QString& title) override;
};

class QtInputBox : public InputBoxService {
public:
    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override;
};

class QtPopupMenu : public PopupMenuService {
public:
    void popup(MenuEntry& menu) override;
};

// Shows the busy cursor over the whole application while its pointer is the waiting one, and
// gives the cursor back when that ends or when it is destroyed first.
class QtPointer : public PointerService {
public:
    QtPointer() = default;
    ~QtPointer() override;
    QtPointer(const QtPointer&) = delete;
    QtPointer& operator=(const QtPointer&) = delete;

    void setMousePointer(int pointer) override;
    int mousePointer() const override { return m_pointer; }
    void setCursorPos(const QPoint& screenPos) override;

private:
    bool overridesCursor() const { return m_pointer != PointerDefault && m_pointer != PointerArrow; }

    int m_pointer = PointerDefault;
};

class QtKeySender : public KeySender {
public:
    void postKey(short keyCode, short shift) override;
};

// Opens files with the desktop's application for them and shows their properties with the
// desktop's file manager, asked over D-Bus; where no file manager answers, a properties window
// of our own shows them.
class QtShell : public ShellService {
public:
    // The file manager is asked over the session bus, or over the bus connection of this name
    // (one made with QDBusConnection::connectToBus) when a name is given.
    explicit QtShell(QString busConnectionName = {}) : m_busConnectionName(std::move(busConnectionName)) {}

    // True when the desktop accepted the request to open the file.
    bool openFile(const QString& path) override;
    // False, showing nothing, when the path names no file; else true once the file manager
    // accepted the call or our own window is shown.
    bool showProperties(const QString& path) override;
    QString whyCannotOpen(const QString& path) override;
    QString failureReason() const override { return m_failure; }

    // The file URL of a path, made from the path's own bytes (platform/NativePath.h): every
    // byte but the unreserved ones and '/' percent-encoded, so no character of a name is taken
    // for part of the URL ('#', '?', '%') and a name that is not UTF-8 still names its file.
    // Empty for a path that holds a NUL character, which names no file.
    static QUrl fileUrl(const QString& path);

private:
    QString m_busConnectionName;
    QString m_failure;
};

// Plays 8- and 16-bit PCM waves on the default audio output, one at a time per object. Each
// object has an output of its own, so several may play at once, and destroying one stops only
// its own sound.
class QtDrag : public DragService {
public:
    void startDrag(QWidget& source, QMimeData* data, const QImage& picture) override;
};

class QtSound : public SoundService {
public:
    QtSound();
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    void play(const QByteArray& wave) override;
    // Whether a sound is playing now (never, without an audio output).
    bool isPlaying() const;

private:
    void stop();

    QByteArray m_samples; // the sound playing, kept until the next one replaces it
    QBuffer m_buffer;
    // Declared last, so it goes first: it reads from m_buffer until it stops.
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace vk
