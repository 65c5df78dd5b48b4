// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"

namespace vk {

struct ControlContext;

// Fills the catalogue and the Files list from the folder named by Path, and keeps the totals.
class FolderScanner {
public:
    static constexpr qint32 MaxPictures = 32500;

    explicit FolderScanner(ControlContext& context) : m_context(context) {}

    // Clear, scan, then show page CurrentPage. Scan errors go back to the caller.
    void GetPathAndDisplay();
    // Magnifier mode off, then GetPathAndDisplay through the public interface.
    void RefreshFolder();
    void Clear();
    // Throws AutomationError 76/70 when the folder cannot be opened and the platform's error
    // when a file fails while it is listed; returns at once while a scan runs.
    void ScanFolder();
    FilePtr GetFileFromPicArray(qint32 lTag) const;

private:
    void setScanControlsEnabled(bool enabled);
    void finishScan(qint32 storedPictures);

    ControlContext& m_context;
    bool m_scanStarted = false; // the last scan got past opening its folder
};

// Whether a type text names one of the pictures the catalogue keeps.
bool isCataloguePictureType(const QString& typeText);
// Pages for a picture count: Int(count / 25) + 1, so every page after the first, which starts
// at (page - 1) * 25, still reaches the last picture.
double pagesFor(qint32 totalPictures);

} // namespace vk
