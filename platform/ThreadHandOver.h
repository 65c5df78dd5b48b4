// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#if defined(__SANITIZE_THREAD__)
#define VUEKIT07_THREAD_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VUEKIT07_THREAD_CHECKS 1
#endif
#endif

#ifdef VUEKIT07_THREAD_CHECKS
#include <sanitizer/tsan_interface.h>
#endif

namespace vk {

// What one thread wrote at `what` is handed to another through a synchronisation that the
// thread checker cannot see (Qt's thread pools, futures and QtConcurrent wait on locks and
// semaphores inside Qt's own library): the writer announces it when done, the reader takes it
// before reading. Nothing at all outside the thread checker's builds.
#ifdef VUEKIT07_THREAD_CHECKS
inline void announceHandOver(const void* what) { __tsan_release(const_cast<void*>(what)); }
inline void takeHandOver(const void* what) { __tsan_acquire(const_cast<void*>(what)); }
#else
inline void announceHandOver(const void*) {}
inline void takeHandOver(const void*) {}
#endif

// A task given to one of Qt's thread pools. The pool passes the task to a worker under locks of
// Qt's own library, which the thread checker cannot see, so the worker's first reads of what
// the task holds would look like a race with the thread that made it. The task states the
// hand-over itself: each copy or move announces its contents once made, and the worker's copy
// and its call or destruction take them as announced. Outside the thread checker's builds this
// is the task alone.
// Args are the arguments the task is called with (QtConcurrent reads them from the call
// operator's signature to hand a task its QPromise).
template <typename Task, typename... Args>
class HandedOverTask {
public:
    explicit HandedOverTask(Task task) : m_task(std::move(task)) { announce(); }
    HandedOverTask(HandedOverTask&& other) noexcept : m_task((receive(other), std::move(other.m_task))) { announce(); }
    HandedOverTask(const HandedOverTask& other) : m_task((receive(other), other.m_task)) { announce(); }
    HandedOverTask& operator=(const HandedOverTask&) = delete;
    HandedOverTask& operator=(HandedOverTask&&) = delete;
    // A task cancelled before it ran is destroyed by the worker without a call.
    ~HandedOverTask() { receive(*this); }

    auto operator()(Args... args)
    {
        receive(*this);
        return m_task(std::forward<Args>(args)...);
    }

private:
    void announce() const { announceHandOver(this); }
    static void receive(const HandedOverTask& from) { takeHandOver(&from); }

    Task m_task;
};

// The task handed over, called with Args.
template <typename... Args, typename Task>
HandedOverTask<Task, Args...> handedOver(Task task)
{
    return HandedOverTask<Task, Args...>(std::move(task));
}

} // namespace vk
