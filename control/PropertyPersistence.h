// SPDX-License-Identifier: MIT
#pragma once

class ctlThumbViewA;

namespace vk {

class PropertyBag;
struct ControlState;

// A new instance's starting values.
void InitProperties(ControlState& state);
// Reads the stored settings straight into the state, announcing nothing and scanning nothing.
// Stops at the first value that does not convert and reports it; later settings stay zero.
void ReadProperties(ControlState& state, const PropertyBag& store);
// Writes each setting through its get; the store keeps only values that differ from their
// defaults. Stops at the first value the store cannot keep and reports it.
void WriteProperties(const ctlThumbViewA& control, PropertyBag& store);

} // namespace vk
