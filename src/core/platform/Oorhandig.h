#pragma once

// Work goes to other threads through Qt's thread pool and event queue, whose locks live
// inside Qt. In a ThreadSanitizer build Qt itself is not instrumented, so the checker cannot
// see that what a thread wrote before handing work over is there for the thread that takes
// it. `gee` just before the hand-over and `neem` first thing in the work tell it, and
// `werk` wraps work for a pool so; in any other build they are nothing.
#if defined(__SANITIZE_THREAD__)
#define BRENVALA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BRENVALA_TSAN 1
#endif
#endif

#include <functional>
#include <utility>

#ifdef BRENVALA_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace brenvala::oorhandig {

#ifdef BRENVALA_TSAN
inline char teken; // one mark for every hand-over
inline void gee()
{
    __tsan_release(&teken);
}
inline void neem()
{
    __tsan_acquire(&teken);
}
#else
inline void gee() {}
inline void neem() {}
#endif

// `f` as pool work, handed over once it is made.
template <typename F>
std::function<void()> werk(F f)
{
    std::function<void()> w = [f = std::move(f)]() mutable {
        neem();
        f();
    };
    gee();
    return w;
}

} // namespace brenvala::oorhandig
