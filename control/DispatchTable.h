// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <span>

namespace vk {

// The control's dispatch interface as hosts of automation controls see it: each member with its
// dispatch identifier, in slot order (a property's get before its let), and the events with
// their member numbers.
enum class MemberKind { PropertyGet, PropertyLet, Method };

struct DispatchMember {
    const char* name;
    qint32 dispId;
    MemberKind kind;
};

struct EventMember {
    const char* name;
    int memberId;
};

inline constexpr const char* InterfaceName = "_ctlThumbViewA";
inline constexpr const char* EventInterfaceName = "__ctlThumbViewA";
inline constexpr const char* TypeLibraryName = "VUEKIT07";
inline constexpr int TypeLibraryMajor = 1;
inline constexpr int TypeLibraryMinor = 0;

std::span<const DispatchMember> dispatchSlots();
std::span<const EventMember> eventMembers();

// The dispatch identifier of a member, by name without regard to case; 0 when unknown.
qint32 dispIdOf(const char* name);

} // namespace vk
