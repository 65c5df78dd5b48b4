// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureKinds.h"

#include <QColor>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace vk::test {

class PictureFolder;

// What a control may make of a hostile entry in the folder it shows.
enum class HostileOutcome {
    Unlisted,       // not a regular file: the catalogue never holds it
    Empty,          // listed, and its cell stays empty
    Painted,        // listed, and its cell shows the picture in `colour`
    EmptyOrPainted, // listed; the decoder may or may not make something of it
};

// One kind of entry that photo folders hold and no picture viewer should trust: decompression
// bombs, cut and bent files, headers that lie, files that are no files, and odd names.
struct HostileKind {
    const char* name;
    HostileOutcome outcome;
    // Makes the entry in the folder and returns its name as the folder lists it.
    std::function<QString(PictureFolder&)> make;
    QColor colour = {}; // of a painted one
    // The kinds of picture the control is asked to list and draw.
    PictureKinds kinds = DefaultPictureKinds;
};

// Every kind, each made at test time in the folder given.
const std::vector<HostileKind>& hostileKinds();

inline void PrintTo(const HostileKind& kind, std::ostream* os) { *os << kind.name; }

} // namespace vk::test
