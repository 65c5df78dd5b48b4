// SPDX-License-Identifier: MIT
#include "platform/QtServices.h"

#include "platform/InputTranslation.h"
#include "platform/MenuEntry.h"

#include <QApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <QtEndian>

namespace vk {

int QtMessageBox::show(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? libraryTitle() : title);
    box.setText(prompt);
    switch (style & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (style & 0x7) {
    case OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return ResultCancel;
    case QMessageBox::Yes: return ResultYes;
    case QMessageBox::No: return ResultNo;
    default: return ResultOK;
    }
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

void QtPointer::setMousePointer(int pointer)
{
    // The arrow is what every part shows of its own accord; forcing it over the whole
    // application would take the text boxes' I-beam away. So only the waiting pointers
    // override the cursor, and the arrow and the default give the parts their own back.
    const bool overriding = m_pointer != PointerDefault && m_pointer != PointerArrow;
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

bool QtShell::openFile(const QString& path)
{
    // A file URL, never a command line: nothing in the name can be run.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtShell::showProperties(const QString& path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItemProperties"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const QByteArray& wave)
{
    if (m_sink)
        m_sink->stop();
    // A RIFF WAVE file: find its "fmt " and "data" chunks.
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return;
    QAudioFormat format;
    qsizetype dataOffset = -1;
    qsizetype dataSize = 0;
    for (qsizetype pos = 12; pos + 8 <= wave.size();) {
        const QByteArray id = wave.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt " && body + 16 <= wave.size()) {
            const auto* f = reinterpret_cast<const uchar*>(wave.constData() + body);
            if (qFromLittleEndian<quint16>(f) != 1) // PCM only
                return;
            format.setChannelCount(qFromLittleEndian<quint16>(f + 2));
            format.setSampleRate(int(qFromLittleEndian<quint32>(f + 4)));
            const int bits = qFromLittleEndian<quint16>(f + 14);
            format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : bits == 16 ? QAudioFormat::Int16 : QAudioFormat::Unknown);
        } else if (id == "data") {
            dataOffset = body;
            dataSize = qMin<qsizetype>(size, wave.size() - body);
            break;
        }
        pos = body + qsizetype(size) + (size & 1);
    }
    if (dataOffset < 0 || !format.isValid())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return;
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_buffer.close();
    m_data = wave.mid(dataOffset, dataSize);
    m_buffer.setData(m_data);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
}

} // namespace vk
