// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace vk::fuzz {

// Starts an offscreen application, made once and never destroyed: the process ends from inside
// libFuzzer, where tearing the application down after its globals are gone would crash.
void startApplication(int* argc, char*** argv);

// A folder of the fuzz program's own under the temporary folder, made on first use and removed
// when the program exits normally (a crash leaves it, beside the crashing input).
const QString& scratchFolder();

// Replaces the file at `path` with the input bytes; aborts when it cannot, since every later
// input would then test nothing.
void writeInput(const QString& path, const uint8_t* data, size_t size);
// Writes the input bytes as the file "input" of the scratch folder and gives its path.
const QString& writeInputFile(const uint8_t* data, size_t size);

} // namespace vk::fuzz
