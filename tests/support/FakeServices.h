// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QMimeData;
#include <functional>

namespace vk::test {

// Scripted stand-ins for every outside-world service. They record what was asked and answer
// from scripts, so no modal window ever runs in a test.
struct MessageBoxCall {
    QString prompt;
    int style = 0;
    QString title;
};

class FakeMessageBox : public MessageBoxService {
public:
    int show(const QString& prompt, int style, const QString& title) override;
    QList<MessageBoxCall> calls;
    QQueue<int> answers; // ResultOK when empty
    std::function<void(const MessageBoxCall&)> onShow;
};

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
};

class FakeInputBox : public InputBoxService {
public:
    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override;
    QList<InputBoxCall> calls;
    QQueue<QString> answers; // cancelled (empty text) when empty
};

class FakePopupMenu : public PopupMenuService {
public:
    void popup(MenuEntry& menu) override;
    QStringList shown;          // object names of the menus popped up
    QList<QStringList> entries; // per popup, the captions of the menu's visible entries
    QQueue<QString> choose;     // names of entries to choose, one per popup
};

class FakePointer : public PointerService {
public:
    void setMousePointer(int pointer) override { pointers.append(pointer); m_pointer = pointer; }
    int mousePointer() const override { return m_pointer; }
    void setCursorPos(const QPoint& screenPos) override { cursorMoves.append(screenPos); }
    QList<int> pointers;
    QList<QPoint> cursorMoves;

private:
    int m_pointer = PointerDefault;
};

class FakeKeySender : public KeySender {
public:
    void postKey(short keyCode, short shift) override { keys.append({keyCode, shift}); }
    QList<QPair<short, short>> keys;
};

class FakeShell : public ShellService {
public:
    bool openFile(const QString& path) override { opened.append(path); return !fails && failure.isEmpty(); }
    bool showProperties(const QString& path) override { properties.append(path); return !fails && failure.isEmpty(); }
    QString whyCannotOpen(const QString& path) override { asked.append(path); return cannotOpen; }
    QString failureReason() const override { return failure; }
    QStringList opened;
    QStringList properties;
    QStringList asked;  // paths whyCannotOpen was asked about
    QString cannotOpen; // whyCannotOpen's answer
    QString failure;    // when set, openFile and showProperties fail for this reason
    bool fails = false; // openFile and showProperties fail, for no reason given
};

class FakeSound : public SoundService {
public:
    void play(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

struct DragCall {
    QWidget* source = nullptr;
    QStringList formats;
    QByteArray payload; // of the first format
    QList<QUrl> urls;
    QSize pictureSize;
    std::shared_ptr<QMimeData> data; // what a drop target would be handed
};

class FakeDrag : public DragService {
public:
    void startDrag(QWidget& source, QMimeData* data, const QImage& picture) override;
    QList<DragCall> drags;
    std::function<void(const DragCall&)> onDrag; // runs while the drag would be under way
};

struct FileDialogCall {
    bool save = false; // a save dialog, or else an open one
    QString title;
    QString folder;
    QString filter;
};

class FakeFileDialog : public FileDialogService {
public:
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QList<FileDialogCall> calls;
    QQueue<QString> answers; // cancelled (empty text) when empty
};

// A full set of fakes, handed to a control at its construction; it must outlive the control.
class FakeServices {
public:
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services();

    FakeMessageBox messageBox;
    FakeInputBox inputBox;
    FakePopupMenu popupMenu;
    FakePointer pointer;
    FakeKeySender keySender;
    FakeShell shell;
    FakeSound sound;
    FakeDrag drag;
    FakeFileDialog fileDialog;
};

} // namespace vk::test
