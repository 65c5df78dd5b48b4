// SPDX-License-Identifier: MIT
#pragma once

#include "demo/StringArray.h"

#include <QString>

// The prototype's helpers: a folder's files as a sorted array of texts, and the sort it orders
// them with.

// What fileList gives for each file.
enum class FileListMode { Names, Paths, Nothing };

// One entry per regular file of the folder at positions 1 to the file count: its name, its full
// path, or an empty text, sorted as quickSort sorts (code unit by code unit). Throws
// vk::AutomationError as vk::FileSystemObject::GetFolder does when the folder cannot be listed.
StringArray fileList(const QString& folderPath, FileListMode mode);

// Sorts positions lo..hi of `a` (both included) by comparing code unit by code unit, so
// upper-case letters come before lower-case ones; positions outside lo..hi are not touched.
// A range reaching outside positions 1 to a.UBound() is cut to them; lo >= hi sorts nothing.
void quickSort(StringArray& a, int lo, int hi);
