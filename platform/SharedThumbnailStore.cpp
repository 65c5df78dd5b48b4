// SPDX-License-Identifier: MIT
#include "platform/SharedThumbnailStore.h"

#include "platform/DescriptorGuard.h"
#include "platform/FileReplacement.h"
#include "platform/NativePath.h"
#include "platform/PngChunks.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

using Original = SharedThumbnailStore::Original;

constexpr int LargestClass = 1024;
// Programs round the short side of a thumbnail each their own way.
constexpr int SizeSlack = 2;
// A 1024 x 1024 thumbnail is 4 MB decoded and far less encoded: anything larger is no thumbnail.
constexpr qint64 MaxStoredBytes = qint64(16) << 20;
constexpr int DecodeLimitMegabytes = 8;
constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;
// Qt's scale, 80 being zlib's level 1. Qt's default (level 6) takes about six times as long
// on a busy 256 x 192 thumbnail (28 ms against 4.7) for a file a sixth smaller.
constexpr int PngQuality = 80;

const QString UriKey = QStringLiteral("Thumb::URI");
const QString MTimeKey = QStringLiteral("Thumb::MTime");
const QString SizeKey = QStringLiteral("Thumb::Size");
const QString MimeTypeKey = QStringLiteral("Thumb::Mimetype");
const QString WidthKey = QStringLiteral("Thumb::Image::Width");
const QString HeightKey = QStringLiteral("Thumb::Image::Height");
const QString SoftwareKey = QStringLiteral("Software");

const char* folderName(int sizeClass)
{
    switch (sizeClass) {
    case 128: return "normal";
    case 256: return "large";
    case 512: return "x-large";
    case 1024: return "xx-large";
    }
    return nullptr;
}

QByteArray fileName(const QByteArray& uri)
{
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + QByteArrayLiteral(".png");
}

QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool isWithin(const QByteArray& path, const QByteArray& folder)
{
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

// A link in the place of a store folder is never followed: whoever put it there chose where
// the files would go, and it was not the user's desktop.
int openStoreFolder(int parentFd, const char* name)
{
    return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A store folder to write into, made when it is missing; -1 unless it is the user's own and
// the user may write in it. Judged by the mode bits, which are what decides for the owner (and
// so the answer is the same for the superuser, who could write anywhere).
int openFolderForWriting(int parentFd, const char* name)
{
    int fd = openStoreFolder(parentFd, name);
    if (fd < 0 && errno == ENOENT) {
        // Another thread or program may make it at the same moment; then that one is used.
        const bool made = ::mkdirat(parentFd, name, FolderMode) == 0;
        fd = openStoreFolder(parentFd, name);
        if (made && fd >= 0)
            ::fchmod(fd, FolderMode); // exactly 0700, whatever the umask took away
    }
    DescriptorGuard folder(fd);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IWUSR | S_IXUSR)) != (S_IWUSR | S_IXUSR))
        return -1;
    return folder.release();
}

// The store's root for writing. Its parents are made as well when the user's cache folder does
// not exist yet; only the root itself has to be a real folder of the user's own.
int openRootForWriting(const QByteArray& root)
{
    const int fd = openFolderForWriting(AT_FDCWD, root.constData());
    if (fd >= 0 || errno != ENOENT)
        return fd;
    for (qsizetype slash = root.indexOf('/', 1); slash > 0; slash = root.indexOf('/', slash + 1)) {
        const QByteArray parent = root.left(slash);
        if (::mkdir(parent.constData(), FolderMode) == 0)
            ::chmod(parent.constData(), FolderMode);
    }
    return openFolderForWriting(AT_FDCWD, root.constData());
}

QByteArray encodedPng(const QImage& thumbnail, const Original& original, const QByteArray& uri)
{
    // 8-bit RGBA, as the store asks (Qt's writer never interlaces). The copy made over bare
    // pixels drops whatever text the caller's image carried: the file says only what is set here.
    const QImage rgba = thumbnail.convertToFormat(QImage::Format_ARGB32);
    QImage image(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), QImage::Format_ARGB32);
    // Qt's writer puts an image's text before the image data, where a reader that looks only
    // at the header finds it too.
    image.setText(UriKey, QString::fromLatin1(uri));
    image.setText(MTimeKey, QString::number(original.mtimeSeconds));
    image.setText(SizeKey, QString::number(original.size));
    if (!original.mimeType.isEmpty())
        image.setText(MimeTypeKey, QString::fromLatin1(original.mimeType));
    image.setText(WidthKey, QString::number(original.pictureSize.width()));
    image.setText(HeightKey, QString::number(original.pictureSize.height()));
    image.setText(SoftwareKey, QStringLiteral("VUEKIT07"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    return writer.write(image) ? bytes : QByteArray();
}

// The bytes of a stored file, opened inside its folder; empty unless it is a regular file of
// the user's own and of a size a thumbnail can have. Opened without blocking, so a FIFO put in
// its place cannot hang the reader, and checked on the descriptor, which cannot be swapped.
QByteArray readStoredFile(int folderFd, const QByteArray& name)
{
    DescriptorGuard fd(::openat(folderFd, name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    struct stat st {};
    if (fd.fd() < 0 || ::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || st.st_size > MaxStoredBytes)
        return {};
    QFile file;
    if (!file.open(fd.fd(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return {};
    return file.read(st.st_size);
}

// Whether a stored thumbnail's size belongs in its class for this picture: the picture's
// thumbnail size there, or the picture's own size when a program kept a smaller picture as
// it is rather than scale it up.
bool fitsClass(QSize stored, QSize picture, int sizeClass)
{
    const auto near = [stored](QSize expected) {
        return qAbs(stored.width() - expected.width()) <= SizeSlack
            && qAbs(stored.height() - expected.height()) <= SizeSlack;
    };
    if (stored.isEmpty() || stored.width() > LargestClass || stored.height() > LargestClass)
        return false;
    return near(SharedThumbnailStore::thumbnailSize(picture, sizeClass))
        || (qMax(picture.width(), picture.height()) < sizeClass && near(picture));
}

// Whether the keys of a stored thumbnail say it was made of this very file as it is now. The
// size is optional in the store; when a program wrote it, it has to agree as well.
bool describes(const QImage& thumbnail, const Original& original, const QByteArray& uri)
{
    return thumbnail.text(UriKey) == QLatin1String(uri)
        && thumbnail.text(MTimeKey) == QString::number(original.mtimeSeconds)
        && (!thumbnail.textKeys().contains(SizeKey) || thumbnail.text(SizeKey) == QString::number(original.size));
}

QImage decodeStored(const QByteArray& bytes, int sizeClass, const Original& original, const QByteArray& uri,
                    QSize cellPixels)
{
    // A file cut short counts as absent whatever the decoder would make of the rest, and so
    // does one whose chunks claim more than the file holds.
    if (!isWholePngFile(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The PNG decoder and no other, whatever the bytes look like, within a thumbnail's memory.
    QImageReader reader(&buffer);
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(DecodeLimitMegabytes);
    // Thumbnails are stored the way they show.
    reader.setAutoTransform(false);
    if (!fitsClass(reader.size(), original.pictureSize, sizeClass))
        return {};
    // The keys are read from the decoded image: the reader's own text cuts every key at its
    // first colon, and the image has the keys from before and after the image data alike.
    QImage image = reader.read();
    if (image.isNull() || !describes(image, original, uri))
        return {};
    if (image.width() < cellPixels.width() || image.height() < cellPixels.height())
        return {};
    return image;
}

} // namespace

SharedThumbnailStore::SharedThumbnailStore(const QString& rootFolder)
    : m_root(absoluteClean(rootFolder.isEmpty() ? defaultRoot() : rootFolder)),
      // A folder the system cannot be given leaves the store without a root: nothing is read or
      // written, rather than in the folder named by the part before the NUL.
      m_nativeRoot(NativePath::systemPath(m_root).value_or(QByteArray()))
{
}

QString SharedThumbnailStore::defaultRoot()
{
    // A relative setting is ignored, as the XDG base directory rules say.
    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (!cache.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            home = QFile::encodeName(QDir::homePath());
        cache = home + QByteArrayLiteral("/.cache");
    }
    return NativePath::decode(cache + QByteArrayLiteral("/thumbnails"));
}

int SharedThumbnailStore::sizeClassFor(QSize pictureSize, QSize cellPixels)
{
    if (pictureSize.isEmpty() || cellPixels.isEmpty())
        return 0;
    const int longest = qMax(pictureSize.width(), pictureSize.height());
    for (const int sizeClass : SizeClasses) {
        if (longest <= sizeClass)
            return 0;
        const QSize thumbnail = thumbnailSize(pictureSize, sizeClass);
        if (thumbnail.width() >= cellPixels.width() && thumbnail.height() >= cellPixels.height())
            return sizeClass;
    }
    return 0;
}

QSize SharedThumbnailStore::thumbnailSize(QSize pictureSize, int sizeClass)
{
    if (pictureSize.isEmpty() || !folderName(sizeClass))
        return {};
    const qint64 longest = qMax(pictureSize.width(), pictureSize.height());
    const auto side = [&](int pictureSide) {
        return int(std::max<qint64>(1, (qint64(pictureSide) * sizeClass + longest / 2) / longest));
    };
    return {side(pictureSize.width()), side(pictureSize.height())};
}

QByteArray SharedThumbnailStore::uriFor(const QByteArray& absoluteNativePath)
{
    if (!absoluteNativePath.startsWith('/') || absoluteNativePath.contains('\0'))
        return {};
    // Qt keeps letters, digits and "-._~" and writes upper-case hex; GLib keeps these as well.
    return QByteArrayLiteral("file://") + absoluteNativePath.toPercentEncoding("!$&'()*+,/:=@");
}

QImage SharedThumbnailStore::read(const Original& original, QSize cellPixels) const
{
    // The standard has a program check that the original is readable before it trusts a
    // thumbnail of it. Callers ask only about a file they have opened, so that is done.
    const int first = sizeClassFor(original.pictureSize, cellPixels);
    const QByteArray uri = uriFor(original.nativePath);
    if (first == 0 || uri.isEmpty())
        return {};
    const DescriptorGuard root(openStoreFolder(AT_FDCWD, m_nativeRoot.constData()));
    if (root.fd() < 0)
        return {};
    const QByteArray name = fileName(uri);
    for (const int sizeClass : SizeClasses) {
        if (sizeClass < first)
            continue;
        const DescriptorGuard folder(openStoreFolder(root.fd(), folderName(sizeClass)));
        if (folder.fd() < 0)
            continue;
        QImage image = decodeStored(readStoredFile(folder.fd(), name), sizeClass, original, uri, cellPixels);
        if (!image.isNull())
            return image;
    }
    return {};
}

bool SharedThumbnailStore::write(const Original& original, int sizeClass, const QImage& thumbnail) const
{
    const QByteArray uri = uriFor(original.nativePath);
    const QSize expected = thumbnailSize(original.pictureSize, sizeClass);
    if (uri.isEmpty() || !expected.isValid() || thumbnail.size() != expected)
        return false;
    // Thumbnails of the store's own files would feed on themselves. Compared as written first,
    // then as the file system resolves both, since either path may run through links.
    const QByteArray folder = folderOf(original.nativePath);
    if (isWithin(folder, m_nativeRoot))
        return false;
    const DescriptorGuard root(openRootForWriting(m_nativeRoot));
    if (root.fd() < 0)
        return false;
    const QByteArray realFolder = NativePath::resolved(folder);
    const QByteArray realRoot = NativePath::resolved(m_nativeRoot);
    if (realFolder.isEmpty() || realRoot.isEmpty() || isWithin(realFolder, realRoot))
        return false;

    const DescriptorGuard sizeFolder(openFolderForWriting(root.fd(), folderName(sizeClass)));
    if (sizeFolder.fd() < 0)
        return false;
    const QByteArray png = encodedPng(thumbnail, original, uri);
    // Written whole under a name of its own first, so a reader never sees half a thumbnail and
    // two writers never write into one file; set to exactly FileMode whatever the umask says.
    return !png.isEmpty() && replaceFile(sizeFolder.fd(), fileName(uri), png, {FileMode}) == 0;
}

} // namespace vk
