// SPDX-License-Identifier: MIT
#include "platform/QtServices.h"

#include "platform/DesktopOpener.h"
#include "platform/FilePropertiesWindow.h"
#include "platform/InputTranslation.h"
#include "platform/MenuEntry.h"
#include "platform/MessageBoxStyle.h"
#include "platform/NativePath.h"
#include "platform/WaveData.h"

#include <QApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace vk {

int QtMessageBox::show(const QString& prompt, int style, const QString& title)
{
    // On the heap and watched: the window it belongs to may be closed while it is open, and
    // takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(title.isEmpty() ? libraryTitle() : title);
    box->setText(prompt);
    const MessageBoxLook look = messageBoxLook(style);
    box->setIcon(look.icon);
    box->setStandardButtons(look.buttons);
    const int pressed = box->exec();
    if (!box)
        return ResultCancel;
    delete box.data();
    return messageBoxResult(QMessageBox::StandardButton(pressed));
}

QString QtInputBox::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? libraryTitle() : title,
                                                 prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

void QtPopupMenu::popup(MenuEntry& menu)
{
    if (QMenu* m = menu.menu())
        m->exec(QCursor::pos());
}

QtPointer::~QtPointer()
{
    // An owner destroyed while it waits (a control closed mid-scan) must not leave the busy
    // cursor up for good.
    if (overridesCursor())
        QApplication::restoreOverrideCursor();
}

void QtPointer::setMousePointer(int pointer)
{
    // The arrow is what every part shows of its own accord; forcing it over the whole
    // application would take the text boxes' I-beam away. So only the waiting pointers
    // override the cursor, and the arrow and the default give the parts their own back.
    const bool overriding = overridesCursor();
    m_pointer = pointer;
    if (pointer == PointerDefault || pointer == PointerArrow) {
        if (overriding)
            QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(Qt::BusyCursor);
    if (overriding)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
}

void QtPointer::setCursorPos(const QPoint& screenPos) { QCursor::setPos(screenPos); }

void QtKeySender::postKey(short keyCode, short shift)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    Qt::KeyboardModifiers modifiers;
    if (shift & ShiftMaskShift) modifiers |= Qt::ShiftModifier;
    if (shift & ShiftMaskCtrl) modifiers |= Qt::ControlModifier;
    if (shift & ShiftMaskAlt) modifiers |= Qt::AltModifier;
    Qt::Key key = qtKeyFor(keyCode);
    if (key == Qt::Key_Tab && (shift & ShiftMaskShift))
        key = Qt::Key_Backtab;
    const QString text = key == Qt::Key_Tab ? QStringLiteral("\t") : QString();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

void QtDrag::startDrag(QWidget& source, QMimeData* data, const QImage& picture)
{
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    if (!picture.isNull()) {
        drag->setPixmap(QPixmap::fromImage(picture));
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2) / picture.devicePixelRatio());
    }
    // Runs its own event loop until the drop; the drag object is the source's until then.
    drag->exec(Qt::CopyAction);
}

QUrl QtShell::fileUrl(const QString& path)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const std::optional<QByteArray> native = NativePath::systemPath(absolute);
    if (!native)
        return {};
    return QUrl::fromEncoded("file://" + native->toPercentEncoding("/"), QUrl::StrictMode);
}

bool QtShell::openFile(const QString& path)
{
    // A file URL handed to the desktop, never a command line: nothing in the name can be run.
    m_failure.clear();
    const QUrl url = fileUrl(path);
    if (url.isEmpty()) {
        m_failure = QStringLiteral("its name cannot be handed to the desktop");
        return false;
    }
    if (QDesktopServices::openUrl(url))
        return true;
    m_failure = QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
                    ? noFileOpenerText()
                    : QStringLiteral("the desktop did not accept the request to open it");
    return false;
}

QString QtShell::whyCannotOpen(const QString& path) { return whyDesktopCannotOpen(path); }

bool QtShell::showProperties(const QString& path)
{
    struct stat status {};
    const std::optional<QByteArray> native = NativePath::systemPath(path);
    m_failure.clear();
    if (path.isEmpty() || !native || ::stat(native->constData(), &status) != 0) {
        m_failure = QStringLiteral("the file does not exist");
        return false;
    }
    const QDBusConnection bus = m_busConnectionName.isEmpty() ? QDBusConnection::sessionBus()
                                                              : QDBusConnection(m_busConnectionName);
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                           QStringLiteral("/org/freedesktop/FileManager1"),
                                                           QStringLiteral("org.freedesktop.FileManager1"),
                                                           QStringLiteral("ShowItemProperties"));
        call << QStringList{QString::fromLatin1(fileUrl(path).toEncoded())} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // No file manager answered (none on the bus, no reply, no bus at all).
    auto* window = new FilePropertiesWindow(path);
    window->show();
    return true;
}

QtSound::QtSound() = default;

QtSound::~QtSound() { stop(); }

void QtSound::stop()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
}

bool QtSound::isPlaying() const { return m_sink && m_sink->state() == QAudio::ActiveState; }

void QtSound::play(const QByteArray& wave)
{
    stop();
    const std::optional<WaveData> data = readWaveData(wave);
    if (!data)
        return;
    QAudioFormat format;
    format.setChannelCount(data->channels);
    format.setSampleRate(data->sampleRate);
    format.setSampleFormat(data->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return;
    m_samples = wave.mid(data->dataOffset, data->dataLength);
    m_buffer.setData(m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(&m_buffer);
}

} // namespace vk
