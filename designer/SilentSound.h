// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

// The sound player of a control on a form being designed: it plays nothing.
class SilentSound : public vk::SoundService {
public:
    void play(const QByteArray&) override {}
};
