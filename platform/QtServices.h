// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

#include <QBuffer>
#include <QPointer>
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

class QtShell : public ShellService {
public:
    bool openFile(const QString& path) override;
    bool showProperties(const QString& path) override;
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
