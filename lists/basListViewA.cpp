// SPDX-License-Identifier: MIT
#include "lists/basListViewA.h"

#include "common/Cp1252.h"
#include "platform/FileReplacement.h"
#include "platform/ListView.h"
#include "platform/NativePath.h"

#include <QDir>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

// Turns a list view into text lines and back, and moves those lines to and from disk. Saving
// builds all the bytes from the list before it opens the target. Loading runs the other way: the
// file is read under a size limit, decoded, cut into lines, and only then are items added one by
// one. Both directions share the separator and line end below, so a change to either alters the
// file format for reading and writing alike. Failures leave as AutomationError, with the file
// named where there is a name.
const QChar FieldSeparator = QLatin1Char('^');
const QLatin1String LineEnd("\r\n");

// Only spaces count, as the file's other readers trim them.
QString trimSpaces(const QString& text, bool right = true)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    // With `right` false the trailing spaces stay, which the loader asks for on an item's own
    // text: "  a " then gives "a ".
    while (right && end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// The format has no escaping, and other programs read these files: a "^" in a field would
// split it into two fields and a CR or LF would end the line early, so each becomes a space.
QString fieldText(QString text)
{
    for (QChar& c : text) {
        if (c == FieldSeparator || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    // Trimming comes after the replacement, so a separator or line break at either edge disappears
    // as well: "^a" followed by CR LF is stored as "a".
    return trimSpaces(text);
}

// A list without headers still counts as one column, the item's own text.
int columnCount(const ListView& list) { return std::max<int>(1, int(list.columnHeaders().size())); }

QString quoted(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

AutomationError readError(int number, const QString& path, const QString& reason)
{
    return AutomationError(number, QStringLiteral("Cannot read the file %1: %2").arg(quoted(path), reason));
}

// Serves a failed open only; errors from fstat and read are reported as PathFileAccessError
// directly.
int numberForErrno(int error)
{
    switch (error) {
    case ENOENT: return AutomationError::FileNotFound;
    case EACCES:
    case EPERM: return AutomationError::PermissionDenied;
    case ENOTDIR: return AutomationError::PathNotFound;
    default: return AutomationError::PathFileAccessError;
    }
}

// The file a symbolic link at `path` leads to; empty when there is no link there, or when it
// leads nowhere (the link itself is then replaced).
QByteArray linkTarget(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    return NativePath::resolved(path);
}

// Closes the descriptor however reading or writing ends.
struct Descriptor {
    // A value of -1 means nothing is open, so the destructor closes nothing after a failed open.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QByteArray ListViewFileBytes(const ListView& list)
{
    const ListItems& items = list.listItems();
    // Checked before any text is built, and so before ListViewSaveFile opens its target.
    if (items.Count() > ListFileMaxItems)
        throw AutomationError(AutomationError::Overflow,
                              QStringLiteral("A list of %1 items is more than a file holds (%2)")
                                  .arg(items.Count())
                                  .arg(ListFileMaxItems));
    const int columns = columnCount(list);
    QString text;
    // Items are counted from 1, while sub-item 1 is the second column, since the first is the
    // item's text. Each further column writes its separator even when its field is empty, so with
    // three columns an item "a" with empty sub-items becomes "a^^".
    for (int i = 1; i <= items.Count(); ++i) {
        const ListItem* item = items.Item(i);
        text += fieldText(item->Text());
        for (int j = 1; j < columns; ++j)
            text += FieldSeparator + fieldText(item->SubItems(j));
        text += LineEnd;
    }
    return encodeCp1252(text);
}

void ListViewSaveFile(const QString& path, const ListView& list)
{
    const QByteArray bytes = ListViewFileBytes(list);
    const auto fail = [&path](int number, int error) {
        return AutomationError(number, QStringLiteral("Cannot write the file %1: %2").arg(quoted(path), qt_error_string(error)));
    };
    if (path.isEmpty())
        throw AutomationError(AutomationError::BadFileName, QStringLiteral("Cannot write a file without a name"));
    std::optional<QByteArray> native = NativePath::systemPath(path);
    if (!native)
        throw AutomationError(AutomationError::BadFileName,
                              QStringLiteral("Cannot write the file %1: its name holds a NUL character").arg(quoted(path)));
    // A link is kept: the file it leads to is the one replaced.
    if (const QByteArray target = linkTarget(*native); !target.isEmpty())
        native = target;
    const qsizetype slash = native->lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : native->left(slash);
    const QByteArray name = native->mid(slash + 1);
    Descriptor folderFd;
    folderFd.fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd.fd < 0) {
        const int error = errno;
        throw fail(error == ENOENT || error == ENOTDIR ? AutomationError::PathNotFound : AutomationError::PathFileAccessError,
                   error);
    }
    // The bytes go to a temporary file beside the target, which replaces it only once all of
    // them are written, so a full disk leaves the old file as it was.
    if (const int error = replaceFile(folderFd.fd, name, bytes, {std::nullopt, true}); error != 0)
        throw fail(AutomationError::PathFileAccessError, error);
}

QByteArray ReadListFile(const QString& path)
{
    if (path.isEmpty())
        throw AutomationError(AutomationError::BadFileName, QStringLiteral("Cannot read a file without a name"));
    const std::optional<QByteArray> native = NativePath::systemPath(path);
    if (!native)
        throw readError(AutomationError::BadFileName, path, QStringLiteral("its name holds a NUL character"));
    // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
    Descriptor file;
    file.fd = ::open(native->constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        const int error = errno;
        throw readError(numberForErrno(error), path, qt_error_string(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        const int error = errno;
        throw readError(AutomationError::PathFileAccessError, path, qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode))
        throw readError(AutomationError::PathFileAccessError, path, QStringLiteral("it is not a regular file"));
    const auto tooLarge = [&path] {
        return readError(AutomationError::PathFileAccessError, path,
                         QStringLiteral("it is larger than %1 MiB").arg(ListFileMaxBytes / (qint64(1024) * 1024)));
    };
    if (info.st_size > ListFileMaxBytes)
        throw tooLarge();

    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            throw readError(AutomationError::PathFileAccessError, path, qt_error_string(error));
        }
        if (got == 0)
            break;
        // The file may grow while it is read.
        if (bytes.size() + got > ListFileMaxBytes)
            throw tooLarge();
        bytes.append(chunk, qsizetype(got));
    }
    return bytes;
}

void ListViewLoadBytes(const QByteArray& bytes, ListView& list, bool clearFirst, const QString& source)
{
    const QString text = decodeCp1252(bytes);
    // Only a CR LF pair ends a line; the text after the last one is no line.
    QList<QStringView> lines;
    // All lines are found before the list is touched, so too many of them leave it as it was, even
    // with `clearFirst`. Two line ends in a row yield an empty line, which the loop further down
    // refuses.
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(LineEnd, start);
        if (end < 0)
            break;
        // Tested only when another line end has been found, so a file of exactly ListFileMaxLines
        // lines passes.
        if (lines.size() >= ListFileMaxLines)
            throw AutomationError(AutomationError::Overflow,
                                  QStringLiteral("The file %1 has more than %2 lines").arg(quoted(source)).arg(ListFileMaxLines));
        // The views point into `text`, which must stay alive and unchanged while `lines` is used.
        lines.append(QStringView(text).mid(start, end - start));
        start = end + LineEnd.size();
    }

    ListItems& items = list.listItems();
    if (clearFirst)
        items.Clear();
    const int columns = columnCount(list);
    const auto lineError = [&source](int number, int line, const QString& what) {
        return ListFileLineError(number, QStringLiteral("Line %1 of the file %2 %3").arg(line + 1).arg(quoted(source), what),
                                 line);
    };
    for (int i = 0; i < int(lines.size()); ++i) {
        const QStringView line = lines[i];
        if (line.isEmpty())
            throw lineError(AutomationError::SubscriptOutOfRange, i, QStringLiteral("is empty"));
        // Empty fields are kept, so "a^^c" gives three fields and "c" stays in the third column.
        const QList<QStringView> fields = line.split(FieldSeparator);
        ListItem* item = nullptr;
        try {
            // Keys restart at K0 with each load. Adding a second file without clearing therefore
            // fails on its first line if K0 from an earlier load is still in the list.
            item = items.Add(QLatin1Char('K') + QString::number(i), trimSpaces(fields[0].toString(), false));
        } catch (const AutomationError& error) {
            throw lineError(error.number(), i, QStringLiteral("has a key the list already holds"));
        }
        for (int j = 1; j < int(fields.size()); ++j) {
            // The line's item is already in the list at this point and stays there with the fields
            // set so far: with two columns, "a^b^c" adds "a" with "b" and then throws at the third
            // field.
            if (j >= columns)
                throw lineError(35600, i,
                                QStringLiteral("has more fields than the list has columns (%1)").arg(columns));
            item->setSubItem(j, trimSpaces(fields[j].toString()));
        }
    }
}

void ListViewLoadFile(const QString& path, ListView& list, bool clearFirst)
{
    // The file is read before the list is touched, so an unreadable file leaves the list
    // uncleared.
    ListViewLoadBytes(ReadListFile(path), list, clearFirst, path);
}

} // namespace vk
