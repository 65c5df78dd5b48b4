// SPDX-License-Identifier: MIT
#pragma once

#include "WaveClip.h"

namespace vk {

// The recipes for the control's six sound clips. Lengths are fixed by the clip numbers the
// library plays; every clip is faded at both ends and kept at a moderate level.
class SoundBank
{
public:
    static WaveClip selectionTick(); // 101: 143 ms
    static WaveClip dropChime(); // 102: 562 ms
    static WaveClip removeFall(); // 103: 511 ms
    static WaveClip softPop(); // 104: 180 ms
    static WaveClip bookmarkBlip(); // 105: 203 ms
    static WaveClip pageSwish(); // 106: 122 ms

    // Clip for a resource number 101..106; an empty clip for any other.
    static WaveClip clip(int number);
    static int lengthMilliseconds(int number);
};

} // namespace vk
