// SPDX-License-Identifier: MIT
#pragma once

#include "platform/AutomationError.h"

#include <QByteArray>
#include <QString>

namespace vk {

class ListView;

// A list view kept in a text file: one line per item, its text and then one "^" and the
// sub-item's text for each further column, each line ended by CR LF, in cp1252.

// The most items a file holds, and the most lines a file may have to be read.
constexpr int ListFileMaxItems = 32767;
constexpr int ListFileMaxLines = 32768;
// Files larger than this are refused before reading, so memory stays bounded.
constexpr qint64 ListFileMaxBytes = qint64(16) * 1024 * 1024;

// Thrown when reading stops at one line of the file (a key the list already holds, an empty
// line, more fields than the list has columns); the items added before it stay.
class ListFileLineError : public AutomationError {
public:
    ListFileLineError(int number, QString description, int line)
        : AutomationError(number, std::move(description)), m_line(line)
    {
    }
    // The 0-based number of the line.
    int line() const { return m_line; }

private:
    int m_line = 0;
};

// The bytes of the file for `list`, in list order. Throws AutomationError 6 (Overflow) when
// the list holds more than ListFileMaxItems items.
QByteArray ListViewFileBytes(const ListView& list);

// Writes the list to `path` in full or not at all: a failing write leaves the file that was
// there untouched. Throws AutomationError naming the file and the system's reason, 52 for a name
// that holds a NUL character.
void ListViewSaveFile(const QString& path, const ListView& list);

// The bytes of a regular file of at most ListFileMaxBytes. Refuses, before reading, anything
// else (a FIFO, a folder, a device), so it never waits for a writer. Throws AutomationError
// naming the file and the reason.
QByteArray ReadListFile(const QString& path);

// Adds the items of a file's bytes to the list, keyed "K" and the line's number from 0, after
// clearing the list when `clearFirst`. The text after the last CR LF is no line. More than
// ListFileMaxLines lines throw AutomationError 6 before anything changes; a line that cannot
// be added throws ListFileLineError. `source` names the file in error descriptions.
void ListViewLoadBytes(const QByteArray& bytes, ListView& list, bool clearFirst, const QString& source);

// ReadListFile, then ListViewLoadBytes.
void ListViewLoadFile(const QString& path, ListView& list, bool clearFirst);

} // namespace vk
