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

class QtPointer : public PointerService {
public:
    void setMousePointer(int pointer) override;
    int mousePointer() const override { return m_pointer; }
    void setCursorPos(const QPoint& screenPos) override;

private:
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

class QtSound : public SoundService {
public:
    QtSound();
    ~QtSound() override;
    void play(const QByteArray& wave) override;

private:
    std::unique_ptr<QAudioSink> m_sink;
    QByteArray m_data; // kept until the next sound replaces it
    QBuffer m_buffer;
};

} // namespace vk
