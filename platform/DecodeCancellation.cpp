// SPDX-License-Identifier: MIT
#include "platform/DecodeCancellation.h"

namespace vk {

namespace {

// Each thread has its own current flag; a nested guard saves the outer one and restores it, so
// guards must end in reverse order.
thread_local const std::atomic<bool>* t_flag = nullptr;

} // namespace

DecodeCancellation::DecodeCancellation(const std::atomic<bool>* flag) : m_previous(t_flag) { t_flag = flag; }

DecodeCancellation::~DecodeCancellation() { t_flag = m_previous; }

bool DecodeCancellation::requested() { return t_flag && t_flag->load(std::memory_order_relaxed); }

} // namespace vk
