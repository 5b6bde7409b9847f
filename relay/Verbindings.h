#pragma once

#include "Klok.h"

#include <boost/intrusive/list.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace brenvala::relay {

// Where a connection stands, as far as the bounds go.
enum class Toestand {
    Nuut, // accepted, not yet waiting
    Stil, // waiting for its first request: nothing sent yet
    Ledig, // between requests, nothing in flight
    Lees, // reading a request
    Hanteer, // the request is being answered
    Skryf, // writing the answer
    Sluit, // closing: dropping what the client still sends
};

struct AdresTelling;

// One connection's place in the bounds; the connection derives from it.
class Plek
{
public:
    virtual ~Plek() = default;
    Plek(const Plek &) = delete;
    Plek &operator=(const Plek &) = delete;

    // A hold on the connection, or nothing when it is already ending.
    virtual std::shared_ptr<Plek> vashou() = 0;
    // Closes the connection that had to make room; called outside the bounds' lock.
    virtual void sitUit() = 0;
    const std::string &adres() const { return m_adres; }

protected:
    explicit Plek(std::string adres) : m_adres(std::move(adres)) {}

private:
    friend class Verbindings;
    using Haak = boost::intrusive::list_member_hook<>;
    std::string m_adres;
    Haak m_almal; // in the relay's list of its kind of state
    Haak m_eie; // in its address's list of that kind
    AdresTelling *m_tel = nullptr;
    Toestand m_toestand = Toestand::Nuut;
    RelayKlok::time_point m_sedert; // since when it is in its state
    std::size_t m_geheue = 0;
    bool m_binne = false; // holds a place
    bool m_uit = false; // closed to make room, its memory not yet given back
};

// The connection bounds: open connections in total and per client address, and the memory
// that requests and answers in flight hold, in total (with the memory of connections that
// made room and are still closing: that too is bounded). When the total nears its bound a new
// connection closes an idle one (nothing in flight): silent ones (that never sent a request)
// first when they hold a quarter of the places or one has been silent past a second, else the
// one idle longest, kept alive or not; at a bound with none idle,
// the one whose request or answer has been on its way longest goes. A new connection from
// an address at its own bound takes the place of one of that address's. "On its way" counts
// from the last step forward: an answer the client takes bit by bit stays young, one it
// does not read grows old. Thread-safe.
class Verbindings
{
public:
    struct Grense {
        int totaal = 16384;
        int perAdres = 1024;
        std::size_t geheue = 16u << 20;
        std::size_t klein = 8192; // what a request or answer always gets: few bytes make no flood
    };
    struct Stand {
        int oop = 0;
        int ledig = 0; // nothing in flight
        int besig = 0; // reading a request or writing an answer
        std::size_t geheue = 0;
        std::size_t sluitend = 0; // of connections that made room and are closing
    };

    explicit Verbindings(Grense g);
    ~Verbindings();
    Verbindings(const Verbindings &) = delete;
    Verbindings &operator=(const Verbindings &) = delete;

    // Takes a place for a new connection (state Nuut); false when no place can be made.
    // Connections that make room are added to `uit`: call sitUit() on each.
    [[nodiscard]] bool neem(Plek &p, std::vector<std::shared_ptr<Plek>> &uit);
    // Moves a connection to another state; false when it had to make room and is closing.
    [[nodiscard]] bool stel(Plek &p, Toestand t);
    // The connection's request or answer moved on (a part of it was read or written): it
    // counts as on its way since now.
    void vorder(Plek &p);
    // Sets the memory the connection holds for its request or answer; false (the amount
    // left as it was) when it does not fit, even after the longest on their way have gone,
    // or when the memory of those closing already fills the bound. Up to `klein` always fits
    // and is never cut off to make room for another's: only those holding more go.
    [[nodiscard]] bool hou(Plek &p, std::size_t grepe, std::vector<std::shared_ptr<Plek>> &uit);
    // Gives the place back; the connection's destructor calls it.
    void los(Plek &p);

    struct Piek {
        std::size_t geheue = 0; // closing connections' too
        int oop = 0;
    };

    Stand stand() const;
    // The most memory held and the most connections open since the previous call.
    Piek piek();

private:
    using Lys = boost::intrusive::list<Plek, boost::intrusive::member_hook<Plek, Plek::Haak, &Plek::m_almal>>;
    using EieLys = boost::intrusive::list<Plek, boost::intrusive::member_hook<Plek, Plek::Haak, &Plek::m_eie>>;
    friend struct AdresTelling;
    // The lists a connection is in, by its state, in the order they make room.
    enum Soort { Stil, Ledig, Besig, Soorte };

    void haalUit(Plek &p);
    void sitIn(Plek &p);
    // Closes the first connection of `lys` that is not `behalwe` and holds at least
    // `minGeheue` bytes; false when there is none.
    template <class L>
    bool maakPlek(L &lys, const Plek *behalwe, std::size_t minGeheue, std::vector<std::shared_ptr<Plek>> &uit);
    // Closes an idle one of `lyste` (never used first); with `besig` then one on its way.
    template <class L>
    bool maakPlek(L (&lyste)[Soorte], bool besig, std::vector<std::shared_ptr<Plek>> &uit);
    void sitUit(Plek &p, std::shared_ptr<Plek> hou, std::vector<std::shared_ptr<Plek>> &uit);

    const Grense m_g;
    mutable std::mutex m_slot;
    std::unordered_map<std::string, std::unique_ptr<AdresTelling>> m_adresse;
    Lys m_lyste[Soorte];
    int m_oop = 0;
    std::size_t m_geheue = 0;
    std::size_t m_sluitend = 0;
    Piek m_piek;
};

} // namespace brenvala::relay
