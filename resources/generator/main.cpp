// SPDX-License-Identifier: MIT
// Writes the library's bitmaps, toolbar pictures and sound clips, the resource list that
// compiles them in, and the demo's sample pictures, then reads everything back to check it.
// Its output is committed; run it by hand when a picture or a sound changes:
//   vuekit07_resource_generator <source>/resources

#include "ExifOrientation.h"
#include "GifWriter.h"
#include "IconPainter.h"
#include "Palettes.h"
#include "SceneGenerator.h"
#include "SoundBank.h"
#include "WaveClip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>
#include <QtEndian>

#include <functional>

namespace {

// Runs a write-then-check pipeline over one resources folder. The bitmaps, samples and
// resourceFiles lists say what exists; the write functions draw, convert and save those items, and
// verify walks the same lists again, redrawing the GIF pictures to compare them with the decoded
// files. Problems go through fail, which prints and counts them without stopping, and main turns
// the count into the exit code. Writing has to come before verify, because verify reads only what
// is on disk.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Shared by writing and checking alike; anything above zero makes main return 1.
int g_failures = 0;

// Reports and carries on, so a single run can list several problems; callers have to skip any
// dependent work themselves.
void fail(const QString &what)
{
    out() << "FAILED: " << what << Qt::endl;
    ++g_failures;
}

// mkpath also succeeds when the folder is already there, so repeated runs pass. On false the
// failure has been counted, and the caller just returns.
bool ensureFolder(const QDir &root, const QString &name)
{
    if (root.mkpath(name))
        return true;
    fail(QStringLiteral("cannot create %1").arg(root.filePath(name)));
    return false;
}

// The default quality of -1 leaves the writer's own setting alone, which is what the BMP calls
// rely on; only the JPEG call passes a value.
void saveImage(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        fail(QStringLiteral("%1: %2").arg(path, writer.errorString()));
}

void saveGif(const QImage &indexed, const QString &path)
{
    if (!vk::GifWriter::save(indexed, path))
        fail(QStringLiteral("%1: GIF encoding").arg(path));
}

void saveBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    // The write is attempted only if the open succeeded, and a short count is treated as a failure
    // just like an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// An unreadable file and an empty one both come back as an empty array, so callers test the size
// or the leading bytes before reading fields.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- the control's pictures and sounds -------------------------------------------------------

struct Bitmap
{
    QString name;
    std::function<QImage()> draw;
    // Also the depth that verify demands of the file's header, so it must match what reduced and
    // the BMP writer produce.
    int bitsPerPixel; // 4 or 8 are stored indexed, 24 as true colour
};

// Single source for writeBitmaps, resourceFiles and verify: an entry added here is drawn, listed
// in the .qrc and checked without further edits.
QList<Bitmap> bitmaps()
{
    return {{QStringLiteral("101.bmp"), vk::IconPainter::previousPageArrow, 8},
            {QStringLiteral("102.bmp"), vk::IconPainter::nextPageArrow, 8},
            {QStringLiteral("103.bmp"), vk::IconPainter::emptyBasket, 8},
            {QStringLiteral("104.bmp"), vk::IconPainter::fullBasket, 24},
            {QStringLiteral("30000.bmp"), vk::IconPainter::toolbox, 4}};
}

// Any depth other than 4 or 8 falls through to RGB32, which Qt's BMP writer stores as 24 bits per
// pixel.
QImage reduced(const QImage &image, int bitsPerPixel)
{
    if (bitsPerPixel == 4)
        return vk::Palettes::toIndexed(image, vk::Palettes::sixteenColours());
    if (bitsPerPixel == 8)
        return vk::Palettes::toIndexed(image, vk::Palettes::twoHundredFiftySixColours());
    return image.convertToFormat(QImage::Format_RGB32);
}

void writeBitmaps(const QDir &root)
{
    if (!ensureFolder(root, QStringLiteral("bitmaps")))
        return;
    for (const Bitmap &bitmap : bitmaps())
        saveImage(reduced(bitmap.draw(), bitmap.bitsPerPixel), root.filePath(QStringLiteral("bitmaps/") + bitmap.name), "bmp");
}

// The toolbar pictures use only a handful of exact colours, so Qt's conversion keeps them all.
QImage toolbarGif(const QImage &picture)
{
    // Used for writing and again in verify, so the read-back is compared with the same conversion;
    // a change here affects both sides together.
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

void writeToolbar(const QDir &root)
{
    if (!ensureFolder(root, QStringLiteral("toolbar")))
        return;
    saveGif(toolbarGif(vk::IconPainter::magnifier()), root.filePath(QStringLiteral("toolbar/magnifier.gif")));
    saveGif(toolbarGif(vk::IconPainter::sounds()), root.filePath(QStringLiteral("toolbar/sounds.gif")));
    saveImage(vk::Palettes::toIndexed(vk::IconPainter::slideshow(), vk::Palettes::twoHundredFiftySixColours()),
              root.filePath(QStringLiteral("toolbar/slideshow.bmp")), "bmp");
}

void writeWaves(const QDir &root)
{
    if (!ensureFolder(root, QStringLiteral("wave")))
        return;
    for (int number = 101; number <= 106; ++number) {
        // The loop stays within 101..106, as SoundBank::clip returns an empty clip for other
        // numbers, and that would still save as a bare header.
        const QString path = root.filePath(QStringLiteral("wave/%1.wav").arg(number));
        if (!vk::SoundBank::clip(number).save(path))
            fail(QStringLiteral("%1: cannot write").arg(path));
    }
}

// Paths are relative to the resources folder and must match the names the write functions use.
// Toolbar files are spelled out here, in writeToolbar and in verify, so a new one needs adding in
// each place.
QStringList resourceFiles()
{
    QStringList files;
    for (const Bitmap &bitmap : bitmaps())
        files << QStringLiteral("bitmaps/") + bitmap.name;
    files << QStringLiteral("toolbar/magnifier.gif") << QStringLiteral("toolbar/sounds.gif")
          << QStringLiteral("toolbar/slideshow.bmp");
    for (int number = 101; number <= 106; ++number)
        files << QStringLiteral("wave/%1.wav").arg(number);
    return files;
}

void writeResourceList(const QDir &root)
{
    QString text;
    QTextStream xml(&text);
    xml << "<!DOCTYPE RCC>\n<!-- SPDX-License-Identifier: MIT -->\n"
        << "<!-- Written by resources/generator; read as :/vuekit07/<alias>. -->\n"
        << "<RCC version=\"1.0\">\n  <qresource prefix=\"/vuekit07\">\n";
    // The path doubles as the alias, so bitmaps/101.bmp is read as :/vuekit07/bitmaps/101.bmp. The
    // names hold only letters, digits, dots and slashes, so they need no XML escaping.
    for (const QString &file : resourceFiles())
        xml << "    <file alias=\"" << file << "\">" << file << "</file>\n";
    xml << "  </qresource>\n</RCC>\n";
    xml.flush();
    // Saved in the root itself because rcc resolves the listed paths relative to the .qrc file.
    saveBytes(text.toUtf8(), root.filePath(QStringLiteral("vuekit07.qrc")));
}

// --- the demo's sample pictures --------------------------------------------------------------

enum class SampleFormat { Jpeg, Bmp, Gif };

struct Sample
{
    int number;
    // Size as seen after any orientation tag is applied, not necessarily the size of the stored
    // pixels.
    QSize size;
    SampleFormat format;
    bool rotatedByExif = false;

    QString fileName() const
    {
        const char *suffix = format == SampleFormat::Jpeg ? "jpg" : format == SampleFormat::Bmp ? "bmp" : "gif";
        // Pads the number to two digits so that names sort in numeric order: 5 as a JPEG gives
        // sample-05.jpg.
        return QStringLiteral("sample-%1.%2").arg(number, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
    }
};

// Starts each number as a 640x480 JPEG and then overrides the exceptions. Both writeSamples and
// verify call it, so the result has to depend on nothing but the number.
QList<Sample> samples()
{
    const QSize landscape(640, 480);
    const QSize portrait(480, 640);
    QList<Sample> list;
    for (int number = 1; number <= 32; ++number) {
        Sample sample{number, landscape, SampleFormat::Jpeg};
        if (number == 3 || number == 9 || number == 14 || number == 20 || number == 27)
            sample.size = portrait;
        if (number == 18)
            sample.size = QSize(1200, 300);
        if (number == 5) {
            // Drawn upright as a portrait, stored turned on its side, put right by the tag.
            sample.size = portrait;
            // The size stays 480x640, while writeSamples stores the pixels as 640x480.
            sample.rotatedByExif = true;
        }
        // True-colour BMP is uncompressed, so these are smaller to keep the folder light.
        if (number == 8 || number == 16 || number == 31) {
            sample.format = SampleFormat::Bmp;
            sample.size = QSize(360, 270);
        }
        if (number == 24) {
            sample.format = SampleFormat::Bmp;
            sample.size = QSize(270, 360);
        }
        if (number == 11 || number == 29)
            sample.format = SampleFormat::Gif;
        if (number == 22) {
            sample.format = SampleFormat::Gif;
            sample.size = portrait;
        }
        list << sample;
    }
    return list;
}

// The picture as stored: GIFs are reduced to Qt's 216-colour cube with ordered dithering,
// which keeps the gradients smooth yet compresses far better than error diffusion.
QImage storedPicture(const Sample &sample)
{
    // A fresh generator for each call keeps a picture independent of those drawn before it; verify
    // needs this to redraw the same GIF source.
    const QImage picture = vk::SceneGenerator(sample.number).render(sample.size);
    if (sample.format == SampleFormat::Gif)
        return picture.convertToFormat(QImage::Format_Indexed8, Qt::OrderedDither);
    return picture;
}

// Clears earlier files named sample-* before writing, so a sample whose format changes does not
// leave its old suffix behind. Other files in the folder stay.
void writeSamples(const QDir &root)
{
    if (!ensureFolder(root, QStringLiteral("samples")))
        return;
    QDir folder(root.filePath(QStringLiteral("samples")));
    // Stale pictures from an earlier layout would linger otherwise.
    for (const QString &old : folder.entryList({QStringLiteral("sample-*")}, QDir::Files))
        folder.remove(old);

    for (const Sample &sample : samples()) {
        const QString path = folder.filePath(sample.fileName());
        const QImage picture = storedPicture(sample);
        switch (sample.format) {
        case SampleFormat::Bmp:
            saveImage(picture, path, "bmp");
            break;
        case SampleFormat::Gif:
            saveGif(picture, path);
            break;
        case SampleFormat::Jpeg:
            // Untagged JPEGs go straight to disk; the tagged one is encoded in memory first,
            // because the tag is inserted into finished JPEG bytes.
            if (!sample.rotatedByExif) {
                saveImage(picture, path, "jpeg", 85);
                break;
            }
            // Orientation 6 tells viewers to turn the stored picture 90 degrees clockwise, so it
            // is stored turned counter-clockwise.
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(85);
            // A 480x640 drawing becomes 640x480 here, and orientation 6 brings it back to 480x640
            // on reading. Changing the angle without the tag would leave the picture on its side.
            if (!writer.write(picture.transformed(QTransform().rotate(-90)))) {
                fail(QStringLiteral("%1: %2").arg(path, writer.errorString()));
                break;
            }
            saveBytes(vk::ExifOrientation::insertInto(jpeg, 6), path);
            break;
        }
    }
    saveBytes("These pictures were generated by resources/generator for the VUEKIT07 demo.\n"
              "They are drawn procedurally and free to use. This text file is not a picture:\n"
              "the thumbnail control is expected to skip it.\n",
              folder.filePath(QStringLiteral("readme.txt")));
}

// --- reading everything back -----------------------------------------------------------------

bool sameColours(const QImage &a, const QImage &b)
{
    // Equal sizes are needed first, since the loops use a's bounds to index b.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Going through pixel() compares resolved colours rather than palette indices, so a
            // decoder may order its colour table differently. Alpha is dropped from the
            // comparison.
            if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y)))
                != qRgb(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y))))
                return false;
        }
    }
    return true;
}

void checkBmpHeader(const QString &path, int expectedBits)
{
    const QByteArray bytes = readAll(path);
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so the fixed offsets read
    // below, the last ending at byte 50, stay inside the array.
    if (bytes.size() < 54 || !bytes.startsWith("BM")) {
        fail(path + QStringLiteral(": not a BMP"));
        return;
    }
    const auto le32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    const auto le16 = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    const quint32 headerSize = le32(14);
    const int width = int(le32(18));
    const int height = int(le32(22));
    const int bits = le16(28);
    const quint32 compression = le32(30);
    const quint32 coloursUsed = le32(46);
    out() << "  " << QFileInfo(path).fileName() << ": " << width << "x" << height << ", " << bits
          << " bits, info header " << headerSize << " bytes, compression " << compression << ", colours "
          << coloursUsed << ", " << bytes.size() << " bytes" << Qt::endl;
    // A 40-byte info header and compression 0 mean the classic uncompressed layout. Dimensions and
    // colour count are printed but not judged.
    if (bits != expectedBits || headerSize != 40 || compression != 0)
        fail(QStringLiteral("%1: expected a plain %2-bit BMP").arg(path).arg(expectedBits));
}

void verify(const QDir &root)
{
    out() << "Bitmaps:" << Qt::endl;
    for (const Bitmap &bitmap : bitmaps())
        checkBmpHeader(root.filePath(QStringLiteral("bitmaps/") + bitmap.name), bitmap.bitsPerPixel);
    checkBmpHeader(root.filePath(QStringLiteral("toolbar/slideshow.bmp")), 8);

    out() << "GIF read-back:" << Qt::endl;
    const QList<QPair<QString, QImage>> gifs = {
        {QStringLiteral("toolbar/magnifier.gif"), toolbarGif(vk::IconPainter::magnifier())},
        {QStringLiteral("toolbar/sounds.gif"), toolbarGif(vk::IconPainter::sounds())}};
    // Starts with the toolbar GIFs and adds the GIF samples, so both kinds pass through one
    // comparison loop.
    QList<QPair<QString, QImage>> all = gifs;
    for (const Sample &sample : samples()) {
        if (sample.format == SampleFormat::Gif)
            all.append({QStringLiteral("samples/") + sample.fileName(), storedPicture(sample)});
    }
    for (const auto &[file, expected] : all) {
        QImageReader reader(root.filePath(file));
        const QImage decoded = reader.read();
        // A failed decode gives a null image, which is ruled out before any pixels are compared.
        const bool same = !decoded.isNull() && sameColours(decoded, expected);
        out() << "  " << file << ": " << decoded.width() << "x" << decoded.height() << " "
              << (same ? "identical" : "DIFFERENT") << " (" << readAll(root.filePath(file)).size() << " bytes)" << Qt::endl;
        if (!same)
            fail(file + QStringLiteral(": decoded picture differs: ") + reader.errorString());
    }

    out() << "Sound clips:" << Qt::endl;
    for (int number = 101; number <= 106; ++number) {
        const QByteArray bytes = readAll(root.filePath(QStringLiteral("wave/%1.wav").arg(number)));
        // Recomputed from the clip's length rather than taken from the file: clip 101 lasts 143
        // ms, so 3153 samples and a file of 44 + 6306 = 6350 bytes.
        const int expected = vk::WaveClip::samplesForMilliseconds(vk::SoundBank::lengthMilliseconds(number));
        // Accepts only the exact layout toWav emits, with data at offset 36; an extra chunk before
        // the samples would fail.
        const bool header = bytes.size() >= 44 && bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt "
                            && bytes.mid(36, 4) == "data";
        // -1 marks a bad header, so the count can never equal an expected length.
        const int samplesStored = header ? int(qFromLittleEndian<quint32>(bytes.constData() + 40) / 2) : -1;
        int peak = 0;
        for (int i = 0; header && i < samplesStored; ++i)
            peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i))));
        out() << "  " << number << ".wav: " << samplesStored << " samples (expected " << expected << "), "
              << QString::number(samplesStored / double(vk::WaveClip::kSampleRate), 'f', 4) << " s, peak " << peak
              << Qt::endl;
        if (!header || samplesStored != expected || bytes.size() != 44 + 2 * expected)
            fail(QStringLiteral("%1.wav: wrong layout or length").arg(number));
    }

    out() << "Sample pictures:" << Qt::endl;
    const QDir folder(root.filePath(QStringLiteral("samples")));
    qint64 total = 0;
    // Counts everything in the folder, including readme.txt and any stray file, towards the size
    // limit.
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files, QDir::Name))
        total += info.size();
    for (const Sample &sample : samples()) {
        QImageReader reader(folder.filePath(sample.fileName()));
        // Without this, the tagged sample would come back as 640x480 and fail the size check
        // below.
        reader.setAutoTransform(true);
        const QImageIOHandler::Transformations transformation = reader.transformation();
        const QImage image = reader.read();
        out() << "  " << sample.fileName() << ": " << image.width() << "x" << image.height() << ", "
              << QFileInfo(folder.filePath(sample.fileName())).size() << " bytes"
              << (sample.rotatedByExif ? QStringLiteral(", transformation %1").arg(int(transformation)) : QString())
              << Qt::endl;
        if (image.isNull() || image.size() != sample.size)
            fail(sample.fileName() + QStringLiteral(": ") + reader.errorString());
        // The size check alone would also pass a turn the wrong way, since either quarter turn
        // swaps the sides; the transformation tells them apart.
        if (sample.rotatedByExif && transformation != QImageIOHandler::TransformationRotate90)
            fail(sample.fileName() + QStringLiteral(": orientation not read as a 90 degree turn"));
    }
    out() << "  samples folder: " << total << " bytes" << Qt::endl;
    // The limit is 2097152 bytes, and reaching it exactly already fails.
    if (total >= 2 * 1024 * 1024)
        fail(QStringLiteral("samples folder is 2 MB or more"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before QGuiApplication is constructed, which is when the platform plugin is
    // chosen. It lets the tool run without a display, and a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Counts the program name plus one folder. Qt removes the options it recognises, such as
    // -platform, from this list.
    if (arguments.size() != 2) {
        out() << "usage: " << QFileInfo(arguments.value(0)).fileName() << " <source>/resources" << Qt::endl;
        return 2;
    }
    const QDir root(arguments.at(1));
    // The root has to exist already: mkpath would otherwise create a whole tree under a mistyped
    // path.
    if (!root.exists()) {
        out() << "no such folder: " << arguments.at(1) << Qt::endl;
        return 2;
    }

    writeBitmaps(root);
    writeToolbar(root);
    writeWaves(root);
    writeResourceList(root);
    writeSamples(root);
    verify(root);

    out() << (g_failures == 0 ? "All resources written and checked." : "Some resources FAILED.") << Qt::endl;
    // 1 means a failed write or check, while 2 is kept for bad arguments, where nothing was
    // written.
    return g_failures == 0 ? 0 : 1;
}
