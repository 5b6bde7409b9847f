#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenvala::relay {

struct Opsies {
    std::string adres = "127.0.0.1";
    int poort = 8787; // 0 picks a free port
    std::string data; // SQLite file
    std::string weergawe; // file served as /weergawe.json; empty for none
    int bladsy = 50; // messages per page
    int bladsyGrepe = 600000; // bytes of a page's messages, below the client's 1,000,000
    int perMinuut = 600; // requests per minute: per table, lane and client address for members, per address for others
    int maksBoodskappe = 10000; // stored messages per table and lane
    int maksTafelGrepe = 16 * 1024 * 1024; // stored message bytes per table and lane
    int maksGasBoodskappe = 1000; // of those in a table's guest lane, from one guest address
    int maksGasGrepe = 2 * 1024 * 1024; // bytes of a table's guest lane from one guest address
    int maksDataMb = 2048; // stored message bytes of all tables, in MiB
    int maksGasheerMb = 32; // of those, in the tables one client address created (both lanes), in MiB
    int tafelsPerUur = 60; // new tables per client address per hour
    int sleutels = 200000; // keys a budget holds in one window; past it the coldest make room
    int verbindings = 16384; // open connections in total
    int verbindingsPerAdres = 1024; // open connections per client address
    int versoekeMb = 16; // memory of the requests and answers in flight, MiB
    int stilSekondes = 5; // a new connection that sends nothing is closed after this
    int versoekSekondes = 10; // deadline for a whole request, headers and body
    int skryfSekondes = 10; // deadline for a whole answer: a client that does not read it is cut off
    int ledigSekondes = 60; // an idle keep-alive connection is closed after this
    int drade = 4; // threads that serve the connections
};

// How opening the data file went.
enum class Begin {
    Reg,
    Fout,
    Beskadig, // the file fails its check; it is left as it is
};

// One request as the socket layer read it.
struct Versoek {
    std::string metode;
    std::string teiken; // path and query
    std::vector<std::pair<std::string, std::string>> koppe;
    std::string liggaam;
    bool lengteBekend = false; // Content-Length or chunked
    std::string adres; // the key of the peer's address (adresSleutel)

    // The first header of this name (case-insensitive); nothing when there is none.
    const std::string *kop(std::string_view naam) const;
};

struct Antwoord {
    int status = 500;
    std::string liggaam; // JSON
};

// The relay's rules over its SQLite store, without sockets: tables registered by their
// host, sealed messages in two lanes, numbered per table and paged, bounds and quotas.
// It stores only hashes of the tokens and logs nothing about requests. Thread-safe.
class Hanteerder
{
public:
    static constexpr std::size_t MAKS_CT = 60000;

    explicit Hanteerder(Opsies opsies);
    ~Hanteerder();
    Hanteerder(const Hanteerder &) = delete;
    Hanteerder &operator=(const Hanteerder &) = delete;

    // Checks, opens and sets up the data file; on failure says why in `fout`.
    [[nodiscard]] Begin begin(std::string &fout);
    Antwoord hanteer(const Versoek &v);
    // Waits for the request that holds the store and closes it for good.
    void sluit();

private:
    struct Binne;
    std::unique_ptr<Binne> d;
};

} // namespace brenvala::relay
