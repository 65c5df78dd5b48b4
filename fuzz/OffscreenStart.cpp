// SPDX-License-Identifier: MIT
// libFuzzer's start for targets that need nothing but the offscreen application.
#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vk::fuzz::startApplication(argc, argv);
    return 0;
}
