// SPDX-License-Identifier: MIT
#pragma once

#include "control/ConstituentParts.h"
#include "control/ControlState.h"

class ctlThumbViewA;

namespace vk {

class FolderScanner;
class PageNavigator;
class PagePainter;
class StartupLayout;

// What the behaviours of one control share: the control (to raise its events), its state
// record, its parts, and each other's shared operations.
struct ControlContext {
    explicit ControlContext(ctlThumbViewA& owner);

    ctlThumbViewA& control;
    ControlState state;
    ConstituentParts parts;

    FolderScanner* scanner = nullptr;
    PageNavigator* navigator = nullptr;
    PagePainter* painter = nullptr;
    StartupLayout* layout = nullptr;
};

} // namespace vk
