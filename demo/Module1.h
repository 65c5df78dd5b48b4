// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The prototype's helpers: a folder's files as texts, and the sort it orders them with.

// One entry per regular file of the folder, in the folder listing's order (case-insensitive by
// name). Mode 0 gives the names, mode 1 the full paths, any other mode an empty text for every
// file. The list is a plain one: the folder's first file is at index 0. Throws vk::AutomationError
// as vk::FileSystemObject::GetFolder does when the folder cannot be listed.
QStringList fileList(const QString& folderPath, int mode);

// Sorts positions lo..hi of `a` (both included) by comparing code unit by code unit, so
// upper-case letters come before lower-case ones; positions outside lo..hi are not touched.
// A range reaching outside the list is cut to the list; lo >= hi sorts nothing.
void quickSort(QStringList& a, int lo, int hi);
