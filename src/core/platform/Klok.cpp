/*
 * Tells the time from a replaceable clock kept behind a mutex, or from the system clock when none
 * is set.
 */
#include "core/platform/Klok.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace brenvala {

namespace {

std::mutex &klokSlot()
{
    static std::mutex slot;
    return slot;
}

Klok &vervanging()
{
    static Klok klok;
    return klok;
}

} // namespace

qint64 nouMillis()
{
    Klok klok;
    {
        // Copied under the lock but called after its release, so a replacement may itself call
        // stelKlok without deadlock.
        std::lock_guard slot(klokSlot());
        klok = vervanging();
    }
    if (klok)
        return klok();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Klok stelKlok(Klok klok)
{
    std::lock_guard slot(klokSlot());
    return std::exchange(vervanging(), std::move(klok));
}

} // namespace brenvala
