#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace brenvala::relay {

struct Opsies {
    std::string adres = "127.0.0.1";
    int poort = 8787; // 0 picks a free port
    std::string data;  // SQLite file
    std::string weergawe; // file served as /weergawe.json; empty for none
    int bladsy = 50;      // messages per page
    int perMinuut = 600;  // requests per table per minute
    int maksBoodskappe = 10000; // stored messages per table
};

// The live-table relay: tables registered by their host, sealed messages in two
// lanes, numbered per table and paged. It stores only hashes of the tokens and
// logs nothing about requests.
class Relay {
public:
    explicit Relay(Opsies opsies);
    ~Relay();
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    // Opens the data file and binds the socket; false (with `fout`) on failure.
    bool begin(std::string &fout);
    // The port bound by begin().
    int poort() const;
    // Serves until stop() is called.
    void luister();
    void stop();
    // Waits for the request that holds the data file, closes it and ends the process at
    // once, without waiting for idle keep-alive connections.
    [[noreturn]] void sluitEnEindig();

private:
    struct Binne;
    std::unique_ptr<Binne> d;
};

} // namespace brenvala::relay
