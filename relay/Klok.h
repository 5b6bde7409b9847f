#pragma once

#include <boost/asio/basic_waitable_timer.hpp>

#include <chrono>

namespace brenvala::relay {

// The steady clock of the relay's deadlines. A test takes it over with `beheer`: it then
// stands still until the test moves it on with `verskuif`, and timers look at it often
// enough that one past its time runs at once.
struct RelayKlok {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<RelayKlok>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;
    static void beheer(bool aan);
    static void verskuif(duration d);
    static bool beheerd() noexcept;
};

struct RelayKlokWag {
    static RelayKlok::duration to_wait_duration(const RelayKlok::duration &d);
    static RelayKlok::duration to_wait_duration(const RelayKlok::time_point &t);
};

using Wekker = boost::asio::basic_waitable_timer<RelayKlok, RelayKlokWag>;

} // namespace brenvala::relay
