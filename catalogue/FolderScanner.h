// SPDX-License-Identifier: MIT
#pragma once

#include "platform/File.h"
#include "platform/PictureKinds.h"

class QObject;

namespace vk {

class ControlServices;
class HostEvents;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// Fills the catalogue and the Files list from the folder named by Path, and keeps the totals.
class FolderScanner {
public:
    static constexpr qint32 MaxPictures = 32500;

    FolderScanner(const QObject& control, ControlState& state, ConstituentParts& parts, HostEvents& events,
                  ControlServices& services, SharedOperations& operations);

    // Clear, scan, then show page CurrentPage. Scan errors go back to the caller.
    void GetPathAndDisplay();
    // Magnifier mode off, then GetPathAndDisplay.
    void RefreshFolder();
    void Clear();
    // Throws AutomationError 76/70 when the folder cannot be opened and the platform's error
    // when a file fails while it is listed; returns at once while a scan runs.
    void ScanFolder();
    FilePtr GetFileFromPicArray(qint32 lTag) const;

private:
    void setScanControlsEnabled(bool enabled);
    void finishScan(qint32 storedPictures);
    void forgetFilesSort();

    const QObject& m_control;
    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    ControlServices& m_services;
    SharedOperations& m_operations;
    bool m_scanStarted = false; // the last scan got past opening its folder
    QString m_listedFolder;     // the folder the Files list was last filled from
};

// Whether a type text names one of the pictures the catalogue keeps unless a host asks for more.
bool isCataloguePictureType(const QString& typeText);
// Whether the file's name is of one of `kinds`, the pictures the catalogue keeps.
bool isCataloguePicture(const File& file, PictureKinds kinds);
// Pages for a picture count: Int(count / 25) + 1, so every page after the first, which starts
// at (page - 1) * 25, still reaches the last picture.
double pagesFor(qint32 totalPictures);

} // namespace vk
