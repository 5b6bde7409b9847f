#include "Klok.h"

#include <algorithm>
#include <atomic>

namespace brenvala::relay {
namespace {

std::atomic<bool> g_beheer{false};
std::atomic<RelayKlok::rep> g_tyd{0}; // the time while a test holds the clock

// While a test holds the clock, a timer's wait is at most this long in real time.
constexpr auto KYK = std::chrono::milliseconds(2);

} // namespace

RelayKlok::time_point RelayKlok::now() noexcept
{
    if (g_beheer.load(std::memory_order_acquire))
        return time_point(duration(g_tyd.load()));
    return time_point(std::chrono::steady_clock::now().time_since_epoch());
}

void RelayKlok::beheer(bool aan)
{
    g_tyd = std::chrono::steady_clock::now().time_since_epoch().count();
    g_beheer.store(aan, std::memory_order_release);
}

void RelayKlok::verskuif(duration d)
{
    g_tyd += d.count();
}

bool RelayKlok::beheerd() noexcept
{
    return g_beheer.load(std::memory_order_acquire);
}

RelayKlok::duration RelayKlokWag::to_wait_duration(const RelayKlok::duration &d)
{
    return RelayKlok::beheerd() ? std::min<RelayKlok::duration>(d, KYK) : d;
}

RelayKlok::duration RelayKlokWag::to_wait_duration(const RelayKlok::time_point &t)
{
    return to_wait_duration(t - RelayKlok::now());
}

} // namespace brenvala::relay
