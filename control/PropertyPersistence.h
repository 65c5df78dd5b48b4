// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vk {

class AutomationError;
class MessageBoxService;
class PropertyBag;
struct ControlState;

// A new instance's starting values.
void InitProperties(ControlState& state);
// Reads the stored settings straight into the state, announcing nothing and scanning nothing.
// Stops at the first value that does not convert and reports it; later settings stay zero.
void ReadProperties(ControlState& state, const PropertyBag& store, MessageBoxService& messageBox);
// Writes each setting's current value; the store keeps only values that differ from their
// defaults. Stops at the first value the store cannot keep and reports it.
void WriteProperties(const ControlState& state, PropertyBag& store, MessageBoxService& messageBox);

// The same, handing the error that stops them to `report` instead of a message box.
using SettingsErrorReport = std::function<void(const AutomationError&)>;
void ReadProperties(ControlState& state, const PropertyBag& store, const SettingsErrorReport& report);
void WriteProperties(const ControlState& state, PropertyBag& store, const SettingsErrorReport& report);

} // namespace vk
