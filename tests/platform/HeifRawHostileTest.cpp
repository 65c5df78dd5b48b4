// SPDX-License-Identifier: MIT
// HEIC, AVIF and camera raw files no loader should trust: cut, lying about their size, bombs, a
// preview that points past the file, and files of no bytes under the right name. Each must load
// as nothing or draw as nothing (an empty cell), and never take what it declares.
#include "platform/Picture.h"
#include "platform/PictureKinds.h"
#include "tests/support/CameraJpeg.h"
#include "tests/support/CameraRaw.h"
#include "tests/support/HeifFiles.h"
#include "tests/support/HostileContent.h"
#include "tests/support/PictureFolder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace vk;

namespace {

// One size serves both the decode estimate and the drawing, so the two checks in the test speak of
// the same request.
constexpr QSize Cell(80, 60);

// With `thumbnail` set, the same picture is passed a second time as the thumbnail, with 48 in
// place of 0; otherwise a null image stands there.
QByteArray heic(bool thumbnail = false, heif_compression_format codec = heif_compression_HEVC)
{
    const QImage picture = test::PictureFolder::quadrants({128, 96});
    return test::heifOf(picture, {codec, heif_orientation_normal, 80, thumbnail ? picture : QImage(), thumbnail ? 48 : 0});
}

// The file with the first image size box (the primary image's) declaring width x height.
QByteArray heicDeclaring(quint32 width, quint32 height)
{
    QByteArray bytes = heic();
    // The search finds the box's four type letters, not the length before them. Four letters and
    // four bytes of version and flags follow, so the width lies at +8 and the height at +12, both
    // big-endian.
    const qsizetype box = bytes.indexOf("ispe");
    // Without this return a missing box would give -1, and the writes would land at offsets 7 and
    // 11.
    if (box < 0)
        return {};
    qToBigEndian(width, bytes.data() + box + 8);
    qToBigEndian(height, bytes.data() + box + 12);
    return bytes;
}

// A sound file to start from: the preview is a real JPEG and its declared size agrees with it, so
// a case differs by what it changes itself.
test::CameraRaw raw()
{
    test::CameraRaw raw;
    raw.preview = test::jpegOf(test::PictureFolder::quadrants({160, 120}));
    raw.previewSize = {160, 120};
    return raw;
}

// `change` edits the description before the file is built from it, on a fresh copy for each call,
// so cases do not affect one another.
QByteArray dngWith(const std::function<void(test::CameraRaw&)>& change)
{
    test::CameraRaw r = raw();
    change(r);
    return test::cameraRaw(r);
}

struct HostileCase {
    const char* name;
    const char* extension;
    // A function, so that the encoding runs inside the test and not while the static table is set
    // up.
    std::function<QByteArray()> bytes;
    bool drawn = false; // the file is sound where it is read, and is drawn
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a case would
// show as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// The name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores. The extension matters as much as the bytes, since it tells the loader which kind to
// expect.
const HostileCase Cases[] = {
    {"ZeroBytesHeic", "heic", [] { return QByteArray(); }},
    {"ZeroBytesAvif", "avif", [] { return QByteArray(); }},
    {"ZeroBytesDng", "dng", [] { return QByteArray(); }},
    {"ZeroBytesNef", "NEF", [] { return QByteArray(); }},
    {"HeicCutInItsBoxes", "heic", [] { return heic().left(64); }},
    {"HeicCutInItsImageData", "heic", [] { return heic().chopped(40); }},
    {"AvifCutInItsImageData", "avif", [] { return heic(false, heif_compression_AV1).chopped(40); }},
    {"HeicWithThumbnailCutInItsImageData", "heic", [] { return heic(true).chopped(40); }},
    {"HeicDeclaring30000Square", "heic", [] { return heicDeclaring(30000, 30000); }},
    {"HeicDeclaringTheLargestSize", "heic", [] { return heicDeclaring(0xFFFFFFFF, 0xFFFFFFFF); }},
    {"HeicDeclaringTwiceItsSize", "heic", [] { return heicDeclaring(256, 192); }},
    {"HeicBitFlipped", "heic", [] { return test::hostile::bitFlipped(heic(), 300, 29); }},
    {"TextNamedHeic", "heic", [] { return QByteArray("not a picture at all, but named as one"); }},
    {"DngWithoutPreview", "dng", [] { return dngWith([](test::CameraRaw& r) { r.preview.clear(); }); }},
    {"DngPreviewPastTheFile", "dng", [] { return dngWith([](test::CameraRaw& r) { r.previewLengthExtra = 1 << 20; }); }},
    {"DngPreviewOneBytePastTheFile", "dng", [] { return dngWith([](test::CameraRaw& r) { r.previewLengthExtra = 1; }); }},
    {"DngCutInItsPreview", "dng", [] { return test::cameraRaw(raw()).chopped(raw().preview.size() / 2); }},
    {"DngPreviewDeclaringTheLargestSize", "dng",
     [] { return dngWith([](test::CameraRaw& r) { r.preview = test::hostile::jpegDeclaring(r.preview, 65535, 65535); }); }},
    {"DngPreviewOfRandomBytes", "dng", [] {
         return dngWith([](test::CameraRaw& r) { r.preview = test::hostile::bitFlipped(QByteArray(4000, 'x'), 0, 3); });
     }},
    {"DngPreviewBitFlipped", "dng",
     [] { return dngWith([](test::CameraRaw& r) { r.preview = test::hostile::bitFlipped(r.preview, 300, 7); }); }},
    {"DngCutInItsDirectories", "dng", [] { return test::cameraRaw(raw()).left(40); }},
    {"DngDeclaringAHugeSensor", "dng", [] { return dngWith([](test::CameraRaw& r) { 
             // 60000 x 60000 declares 3,600,000,000 sensor pixels, against 64 * 48 * 2 = 6144 for
             // the data bytes.
             r.sensorSize = {60000, 60000};
             r.sensorDataBytes = 64 * 48 * 2;
         }); },
     true}, // the sensor's data is never read: its preview is sound

};

class HeifRawHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HeifRawHostile, LoadsOrDrawsAsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.") + QLatin1String(GetParam().extension));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    // Closing flushes what QFile has buffered; the loader opens the file by its path and must see
    // all of it.
    file.close();
    // All kinds are asked for, so that a null picture comes from the content and not from a kind
    // left out.
    const Picture picture = Picture::tryLoad(path, nullptr, AllPictureKinds);
    // The one kind of case that must succeed; it returns early because the checks below demand the
    // opposite.
    if (GetParam().drawn) {
        EXPECT_EQ(picture.render(Cell).size(), Cell);
        return;
    }
    // Being refused at load is a full pass. A picture that does load must still keep its estimate
    // within the limit and draw as null.
    if (picture.isNull())
        return;
    EXPECT_LE(picture.estimatedDecodeBytes(Cell), PictureDecodeLimitBytes);
    EXPECT_TRUE(picture.render(Cell).isNull());
}

INSTANTIATE_TEST_SUITE_P(HeifRawHostile, HeifRawHostile, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
