#include "Verbindings.h"

#include "Klok.h"

#include <algorithm>
#include <utility>

namespace brenvala::relay {

struct AdresTelling {
    int oop = 0; // places held
    int verwys = 0; // connections that point here, closing ones too
    Verbindings::EieLys lyste[Verbindings::Soorte];
};

Verbindings::Verbindings(Grense g) : m_g(g) {}

Verbindings::~Verbindings()
{
    for (auto &l : m_lyste)
        l.clear();
    for (auto &[adres, tel] : m_adresse) {
        for (auto &l : tel->lyste)
            l.clear();
    }
}

namespace {

// How long a new connection may stay silent before it counts as holding a place it will not use.
constexpr auto STIL_GENADE = std::chrono::seconds(1);

// The list of a state; Soorte for states in none (being set up or answered).
int soort(Toestand t)
{
    switch (t) {
    case Toestand::Stil:
    case Toestand::Sluit:
        return 0;
    case Toestand::Ledig:
        return 1;
    case Toestand::Lees:
    case Toestand::Skryf:
        return 2;
    case Toestand::Nuut:
    case Toestand::Hanteer:
        break;
    }
    return 3;
}

} // namespace

void Verbindings::haalUit(Plek &p)
{
    if (const int k = soort(p.m_toestand); k < Soorte) {
        m_lyste[k].erase(m_lyste[k].iterator_to(p));
        p.m_tel->lyste[k].erase(p.m_tel->lyste[k].iterator_to(p));
    }
}

// The back of each list is the newest: its front is the one longest in that state.
void Verbindings::sitIn(Plek &p)
{
    p.m_sedert = RelayKlok::now();
    if (const int k = soort(p.m_toestand); k < Soorte) {
        m_lyste[k].push_back(p);
        p.m_tel->lyste[k].push_back(p);
    }
}

void Verbindings::sitUit(Plek &p, std::shared_ptr<Plek> hou, std::vector<std::shared_ptr<Plek>> &uit)
{
    haalUit(p);
    // Its memory is given back only once the connection has closed.
    m_geheue -= p.m_geheue;
    m_sluitend += p.m_geheue;
    --p.m_tel->oop;
    --m_oop;
    p.m_binne = false;
    p.m_uit = true;
    uit.push_back(std::move(hou));
}

// The first connection of `lys` that is not `behalwe` and holds at least `minGeheue` bytes,
// with a hold on it; a connection already in its destructor gives its place back by itself.
template <class L>
static std::pair<Plek *, std::shared_ptr<Plek>> eerste(L &lys, const Plek *behalwe, std::size_t minGeheue,
                                                       std::size_t Plek::*geheue)
{
    for (Plek &p : lys) {
        if (&p == behalwe || p.*geheue < minGeheue)
            continue;
        if (auto hou = p.vashou())
            return {&p, std::move(hou)};
    }
    return {nullptr, nullptr};
}

template <class L>
bool Verbindings::maakPlek(L &lys, const Plek *behalwe, std::size_t minGeheue, std::vector<std::shared_ptr<Plek>> &uit)
{
    auto [p, hou] = eerste(lys, behalwe, minGeheue, &Plek::m_geheue);
    if (p)
        sitUit(*p, std::move(hou), uit);
    return p;
}

// An idle connection makes room. Where silent connections (that never sent a request) hold
// a quarter of the places or more, they are a flood and go first, the longest silent first;
// else one silent past a moment goes first (no client about to send its request), and then
// whichever has been idle longest, silent or kept alive. With `besig` and none idle, the one
// longest on its way.
template <class L>
bool Verbindings::maakPlek(L (&lyste)[Soorte], bool besig, std::vector<std::shared_ptr<Plek>> &uit)
{
    auto stil = eerste(lyste[Stil], nullptr, 0, &Plek::m_geheue);
    auto ledig = eerste(lyste[Ledig], nullptr, 0, &Plek::m_geheue);
    const bool vloed = lyste[Stil].size() * 4 >= lyste[Stil].size() + lyste[Ledig].size() + lyste[Besig].size();
    if (stil.first
        && (vloed || !ledig.first || RelayKlok::now() - stil.first->m_sedert >= STIL_GENADE
            || stil.first->m_sedert <= ledig.first->m_sedert)) {
        sitUit(*stil.first, std::move(stil.second), uit);
        return true;
    }
    if (ledig.first) {
        sitUit(*ledig.first, std::move(ledig.second), uit);
        return true;
    }
    return besig && maakPlek(lyste[Besig], nullptr, 0, uit);
}

bool Verbindings::neem(Plek &p, std::vector<std::shared_ptr<Plek>> &uit)
{
    std::lock_guard slot(m_slot);
    auto &tel = m_adresse[p.m_adres];
    if (!tel)
        tel = std::make_unique<AdresTelling>();
    const auto gee = [&] {
        if (tel->verwys == 0)
            m_adresse.erase(p.m_adres);
        return false;
    };
    if (tel->oop >= m_g.perAdres) {
        // The address's own connections make room; others' places are not touched.
        if (!maakPlek(tel->lyste, true, uit))
            return gee();
    } else {
        // From 15/16 of the total on, each new connection closes an idle one; at the total
        // itself, with none idle, the one longest on its way.
        const int drempel = m_g.totaal - std::max(1, m_g.totaal / 16);
        if (m_oop >= drempel && !maakPlek(m_lyste, m_oop >= m_g.totaal, uit) && m_oop >= m_g.totaal)
            return gee();
    }
    p.m_tel = tel.get();
    p.m_toestand = Toestand::Nuut;
    p.m_binne = true;
    ++tel->oop;
    ++tel->verwys;
    ++m_oop;
    m_piek.oop = std::max(m_piek.oop, m_oop);
    sitIn(p);
    return true;
}

bool Verbindings::stel(Plek &p, Toestand t)
{
    std::lock_guard slot(m_slot);
    if (!p.m_binne)
        return false;
    haalUit(p);
    p.m_toestand = t;
    sitIn(p);
    return true;
}

void Verbindings::vorder(Plek &p)
{
    std::lock_guard slot(m_slot);
    if (!p.m_binne)
        return;
    haalUit(p);
    sitIn(p);
}

bool Verbindings::hou(Plek &p, std::size_t grepe, std::vector<std::shared_ptr<Plek>> &uit)
{
    std::lock_guard slot(m_slot);
    if (!p.m_binne)
        return grepe == 0;
    if (grepe > p.m_geheue && grepe > m_g.klein) {
        if (grepe > m_g.geheue)
            return false;
        const std::size_t meer = grepe - p.m_geheue;
        while (m_geheue + meer > m_g.geheue) {
            // Past the bound of the memory of closing connections, nothing more is cut off
            // for room: under a flood that turns faster than connections close, the new
            // request is the one refused.
            if (m_sluitend >= m_g.geheue || !maakPlek(m_lyste[Besig], &p, m_g.klein + 1, uit))
                return false;
        }
    }
    m_geheue = m_geheue - p.m_geheue + grepe;
    p.m_geheue = grepe;
    m_piek.geheue = std::max(m_piek.geheue, m_geheue + m_sluitend);
    return true;
}

void Verbindings::los(Plek &p)
{
    std::lock_guard slot(m_slot);
    if (!p.m_tel)
        return;
    if (p.m_binne) {
        haalUit(p);
        m_geheue -= p.m_geheue;
        --p.m_tel->oop;
        --m_oop;
        p.m_binne = false;
    } else if (p.m_uit) {
        m_sluitend -= p.m_geheue;
    }
    if (--p.m_tel->verwys == 0)
        m_adresse.erase(p.m_adres);
    p.m_tel = nullptr;
}

Verbindings::Stand Verbindings::stand() const
{
    std::lock_guard slot(m_slot);
    return {m_oop, static_cast<int>(m_lyste[Stil].size() + m_lyste[Ledig].size()),
            static_cast<int>(m_lyste[Besig].size()), m_geheue, m_sluitend};
}

Verbindings::Piek Verbindings::piek()
{
    std::lock_guard slot(m_slot);
    return std::exchange(m_piek, Piek{m_geheue + m_sluitend, m_oop});
}

} // namespace brenvala::relay
