// SPDX-License-Identifier: MIT
#pragma once

namespace vk::test {

// Whether the program runs under the thread checker. Its runtime (clang 14's) stops the program
// when Qt starts a child process (QProcess forks through clone()), so tests that run programs
// are skipped there; every other build runs them.
constexpr bool underThreadChecker()
{
#if defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace vk::test
