// SPDX-License-Identifier: MIT
#include "platform/MessageBoxStyle.h"
#include "platform/QtServices.h"
#include "platform/WaveData.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace vk;

namespace {

// ---- wave files ----------------------------------------------------------------------------

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    // The byte order is fixed to low byte first whatever the host, so 0x0102 becomes 02 01.
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk as its id, its declared size (the body's own size unless given) and its body, with
// the pad byte an odd size calls for unless `pad` is false.
QByteArray chunk(const char* id, const QByteArray& body, std::optional<quint32> declared = {}, bool pad = true)
{
    // A declared size changes only the size field; the body is still written whole, which lets a
    // case claim more data than it holds. Taking exactly four bytes of the id leaves out its
    // terminator.
    QByteArray c = QByteArray(id, 4) + le32(declared.value_or(quint32(body.size()))) + body;
    // The pad byte is not counted in the size field: "abc" declares 3 but takes 8 + 3 + 1 = 12
    // bytes.
    if (pad && body.size() % 2)
        c += '\0';
    return c;
}

// Builds a chunk of 24 bytes, 8 of header and 16 of body, so mid(8) on the result gives the bare
// body that the odd-sized and too short cases rework.
QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes in one frame, a sample for every channel: 2 channels of 16 bits give 4. The byte rate
    // below is derived from it.
    const quint16 blockAlign = quint16(channels * bits / 8);
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign)
                             + le16(bits));
}

QByteArray riff(const QByteArray& chunks, const char* form = "WAVE", const char* tag = "RIFF")
{
    // The size field covers the form type and the chunks but not the 8 bytes before them, hence
    // the 4 added.
    return QByteArray(tag, 4) + le32(quint32(4 + chunks.size())) + QByteArray(form, 4) + chunks;
}

const QByteArray mono16 = fmt(1, 1, 22050, 16);
// Six bytes make three mono 16-bit frames but only one and a half stereo ones, which is what the
// whole-frames case needs to be cut to 4.
const QByteArray samples(6, '\x11');

struct WaveCase {
    const char* name;
    QByteArray bytes;
    // Empty when the bytes must be refused.
    std::optional<WaveData> expected;
};

TEST(WaveData, FindsThePcmFormatAndTheSamples)
{
    // Expected values are channels, rate, bits, data offset and data length. The usual offset is
    // 12 for the RIFF header + 24 for fmt + 8 for the data header = 44. A padded "abc" chunk adds
    // 12 and gives 56; a 17-byte fmt body with its pad adds 2 and gives 46; data placed first
    // starts at 12 + 8 = 20. With the pad byte left out, skipping it lands one byte inside the fmt
    // id, so no format is found.
    const WaveCase cases[] = {
        {"mono 16-bit", riff(mono16 + chunk("data", samples)), WaveData{1, 22050, 16, 44, 6}},
        {"stereo 8-bit", riff(fmt(1, 2, 8000, 8) + chunk("data", samples)), WaveData{2, 8000, 8, 44, 6}},
        {"odd-sized chunk before fmt is padded", riff(chunk("LIST", "abc") + mono16 + chunk("data", samples)),
         WaveData{1, 22050, 16, 56, 6}},
        {"odd-sized fmt is padded", riff(chunk("fmt ", mono16.mid(8) + "x") + chunk("data", samples)),
         WaveData{1, 22050, 16, 46, 6}},
        {"data before fmt", riff(chunk("data", samples) + mono16), WaveData{1, 22050, 16, 20, 6}},
        {"data claiming more than there is is clipped", riff(mono16 + chunk("data", samples, 1000)),
         WaveData{1, 22050, 16, 44, 6}},
        {"length cut to whole frames", riff(fmt(1, 2, 44100, 16) + chunk("data", samples)),
         WaveData{2, 44100, 16, 44, 4}},
        {"chunks after data are ignored", riff(mono16 + chunk("data", samples) + "junk"),
         WaveData{1, 22050, 16, 44, 6}},
        // Malformed or not playable.
        {"empty", QByteArray(), std::nullopt},
        {"shorter than the header", QByteArray("RIFF\0\0\0\0WAV", 11), std::nullopt},
        {"not RIFF", riff(mono16 + chunk("data", samples), "WAVE", "RIFX"), std::nullopt},
        {"not WAVE", riff(mono16 + chunk("data", samples), "AVI "), std::nullopt},
        {"no fmt", riff(chunk("data", samples)), std::nullopt},
        {"fmt too short", riff(chunk("fmt ", mono16.mid(8, 14)) + chunk("data", samples)), std::nullopt},
        {"fmt cut off by the end of the file", riff(mono16.left(18)), std::nullopt},
        {"not PCM", riff(fmt(3, 1, 22050, 32) + chunk("data", samples)), std::nullopt},
        {"no channels", riff(fmt(1, 0, 22050, 16) + chunk("data", samples)), std::nullopt},
        {"rate 0", riff(fmt(1, 1, 0, 16) + chunk("data", samples)), std::nullopt},
        {"24-bit", riff(fmt(1, 1, 22050, 24) + chunk("data", samples)), std::nullopt},
        {"no data", riff(mono16), std::nullopt},
        {"empty data", riff(mono16 + chunk("data", {})), std::nullopt},
        {"data shorter than one frame", riff(fmt(1, 2, 22050, 16) + chunk("data", "ab")), std::nullopt},
        {"odd-sized chunk without its pad byte",
         riff(chunk("LIST", "abc", {}, false) + mono16 + chunk("data", samples)), std::nullopt},
        {"chunk size running past the end", riff(chunk("LIST", "ab", 0xFFFFFFFF) + mono16 + chunk("data", samples)),
         std::nullopt},
    };
    for (const WaveCase& c : cases) {
        const std::optional<WaveData> got = readWaveData(c.bytes);
        // Compared first so that a wrong refusal or a wrong acceptance is reported by name; the
        // contents are compared only when both sides have a value, as an empty optional must not
        // be dereferenced.
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << c.name << ": got " << got->channels << " ch, " << got->sampleRate
                                         << " Hz, " << got->bitsPerSample << " bit, data at " << got->dataOffset
                                         << " for " << got->dataLength;
        }
    }
}

TEST(WaveData, ReadsTheLibrarySounds)
{
    QFile file(QStringLiteral(":/vuekit07/wave/101.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<WaveData> wave = readWaveData(file.readAll());
    ASSERT_TRUE(wave.has_value());
    // 6306 bytes are 3153 frames of 2 bytes, about 143 ms at 22050 Hz.
    EXPECT_EQ(*wave, (WaveData{1, 22050, 16, 44, 6306}));
}

// ---- message boxes -------------------------------------------------------------------------

TEST(MessageBoxStyle, StyleGivesIconAndButtons)
{
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    // A style is a button set and an icon combined with bitwise or. An unknown button set falls
    // back to Ok alone and an unknown icon to none, each without disturbing the other half.
    const Case cases[] = {
        {OKOnly, QMessageBox::NoIcon, QMessageBox::Ok},
        {OKCancel, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel},
        {YesNo, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No},
        {Critical, QMessageBox::Critical, QMessageBox::Ok},
        {Question | YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {Exclamation | OKCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel},
        {Information, QMessageBox::Information, QMessageBox::Ok},
        {3, QMessageBox::NoIcon, QMessageBox::Ok},              // a button set this control has not
        {80, QMessageBox::NoIcon, QMessageBox::Ok},             // an icon this control has not
        {256 | Critical | YesNo, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No}, // higher bits
    };
    for (const Case& c : cases) {
        const MessageBoxLook look = messageBoxLook(c.style);
        EXPECT_EQ(look.icon, c.icon) << "style " << c.style;
        EXPECT_EQ(look.buttons, c.buttons) << "style " << c.style;
    }
}

TEST(MessageBoxStyle, PressedButtonGivesTheAnswer)
{
    // NoButton, where no button was pressed, gives the same answer as Ok.
    const std::pair<QMessageBox::StandardButton, int> cases[] = {
        {QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}, {QMessageBox::Yes, 6}, {QMessageBox::No, 7},
        {QMessageBox::NoButton, 1},
    };
    for (const auto& [button, answer] : cases)
        EXPECT_EQ(messageBoxResult(button), answer) << "button " << int(button);
}

// ---- pointer -------------------------------------------------------------------------------

TEST(QtPointer, OnlyTheWaitingPointerOverridesTheCursor)
{
    QtPointer pointer;
    pointer.setMousePointer(PointerArrowHourglass);
    // Stops the test here on null, because the next line dereferences the cursor.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Qt keeps override cursors on a stack. If this repeated call pushed a second one, the single
    // arrow below would leave a busy cursor behind.
    pointer.setMousePointer(PointerArrowHourglass); // a second scan while the first waits
    pointer.setMousePointer(PointerArrow);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the arrow gives every part its own cursor back";
    EXPECT_EQ(pointer.mousePointer(), PointerArrow);
    // Going from one pointer that does not wait to another must leave the stack alone.
    pointer.setMousePointer(PointerDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtPointer, DestroyedWhileWaitingGivesBackOnlyItsOwnOverride)
{
    // Lies at the bottom of the stack, so that one restore too many by a QtPointer would show as
    // its loss.
    QApplication::setOverrideCursor(Qt::CrossCursor); // someone else's
    auto first = std::make_unique<QtPointer>();
    auto second = std::make_unique<QtPointer>();
    first->setMousePointer(PointerArrowHourglass);
    second->setMousePointer(PointerArrowHourglass);

    // Takes the stack from cross, busy, busy to cross, busy. The two busy entries look alike, so
    // it does not matter which of them is popped.
    first.reset();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor) << "the other one still waits";
    second.reset();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);

    {
        QtPointer done; // one that stopped waiting takes nothing away when it goes
        done.setMousePointer(PointerArrowHourglass);
        // The override is given back here. Were the destructor to restore again, it would pop the
        // cross cursor, which the check after this block would catch.
        done.setMousePointer(PointerDefault);
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // The override stack belongs to the whole application, so it is emptied for other tests that
    // expect to find no override.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ---- sound ---------------------------------------------------------------------------------

TEST(QtSound, OneOfSeveralDestroyedWhilePlayingStopsOnlyItself)
{
    // The checks below need sound that really plays, which a machine without an output device
    // cannot give.
    if (QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "no audio output";
    // One second of silence: 22050 frames of 2 bytes. It has to outlast the 50 ms wait below, or
    // the second sound could end by itself.
    const QByteArray wave = riff(mono16 + chunk("data", QByteArray(22050 * 2, '\0')));
    auto first = std::make_unique<QtSound>();
    QtSound second;
    first->play(wave);
    second.play(wave);
    ASSERT_TRUE(first->isPlaying());
    ASSERT_TRUE(second.isPlaying());

    first.reset();
    // Runs the event loop, so anything still queued from the destroyed sound is delivered before
    // the other one is checked.
    QTest::qWait(50);
    EXPECT_TRUE(second.isPlaying());
    // These bytes have no RIFF header, so there is nothing to start, but the silence still playing
    // must stop all the same.
    second.play("not a wave");
    EXPECT_FALSE(second.isPlaying()) << "a sound that cannot play still cuts the last one off";
}

} // namespace
