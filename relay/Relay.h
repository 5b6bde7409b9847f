#pragma once

#include "Hanteerder.h"
#include "Verbindings.h"

#include <memory>
#include <string>

namespace brenvala::relay {

// The live-table relay over HTTP/1.1: an event-driven server (connections hold no
// thread) in front of the Hanteerder. It bounds connections in total and per client
// address and the memory of requests in flight (Verbindings), gives a whole request
// (headers and body) one deadline, enforces the header and body caps while reading and
// refuses ambiguous framing.
class Relay
{
public:
    explicit Relay(Opsies opsies);
    ~Relay();
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    // Opens the data file and binds the socket; on failure says why in `fout`.
    [[nodiscard]] Begin begin(std::string &fout);
    // The port bound by begin().
    int poort() const;
    Verbindings::Stand stand() const;
    // Serves until stop() is called.
    void luister();
    void stop();
    // Waits for the request that holds the data file, closes it and ends the process at
    // once, without waiting for idle keep-alive connections.
    [[noreturn]] void sluitEnEindig();

    struct Binne; // shared with the connections

private:
    std::unique_ptr<Binne> d;
};

} // namespace brenvala::relay
