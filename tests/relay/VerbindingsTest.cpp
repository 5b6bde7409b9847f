// The connection bounds on their own: which connection makes room, and when none can.
#include "Verbindings.h"
#include "Klok.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace brenvala::relay;

namespace {

class NepPlek final : public Plek, public std::enable_shared_from_this<NepPlek>
{
public:
    NepPlek(Verbindings &v, std::string adres) : Plek(std::move(adres)), m_v(v) {}
    ~NepPlek() override { m_v.los(*this); }
    std::shared_ptr<Plek> vashou() override { return weak_from_this().lock(); }
    void sitUit() override { uit = true; }
    bool uit = false;

private:
    Verbindings &m_v;
};

// The bounds read the relay's clock: the tests hold it.
class VerbindingsToets : public ::testing::Test
{
public:
    ~VerbindingsToets() override
    {
        alles.clear();
        v.reset();
        RelayKlok::beheer(false);
    }

protected:
    VerbindingsToets() { RelayKlok::beheer(true); }

    void grense(int totaal, int perAdres, std::size_t geheue, std::size_t klein = 0)
    {
        v = std::make_unique<Verbindings>(Verbindings::Grense{totaal, perAdres, geheue, klein});
    }

    // A new connection from `adres` in state `t`; null when it is refused.
    std::shared_ptr<NepPlek> nuut(const std::string &adres, Toestand t = Toestand::Stil)
    {
        auto p = std::make_shared<NepPlek>(*v, adres);
        std::vector<std::shared_ptr<Plek>> uit;
        const bool goed = v->neem(*p, uit);
        for (auto &u : uit)
            u->sitUit();
        if (!goed)
            return nullptr;
        EXPECT_TRUE(v->stel(*p, t));
        alles.push_back(p);
        return p;
    }
    bool hou(NepPlek &p, std::size_t grepe)
    {
        std::vector<std::shared_ptr<Plek>> uit;
        const bool goed = v->hou(p, grepe, uit);
        for (auto &u : uit)
            u->sitUit();
        return goed;
    }
    // Indices of the connections closed to make room.
    std::vector<int> uitgesit() const
    {
        std::vector<int> uit;
        for (size_t i = 0; i < alles.size(); ++i) {
            if (alles[i]->uit)
                uit.push_back(static_cast<int>(i));
        }
        return uit;
    }

    std::unique_ptr<Verbindings> v;
    std::vector<std::shared_ptr<NepPlek>> alles;
};

// Near the total, a new connection closes an idle one; those in flight stay. Where silent
// connections (that never sent a request) hold many places they go first, the longest silent
// first, before any keep-alive one idle longer.
TEST_F(VerbindingsToets, StilleVloedGaanEerste)
{
    grense(16, 16, 1 << 20);
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(nuut("10.0.0." + std::to_string(i),
                         i < 5        ? Toestand::Lees
                             : i == 5 ? Toestand::Ledig
                                      : Toestand::Stil));
    ASSERT_TRUE(v->stel(*alles[6], Toestand::Skryf));
    EXPECT_TRUE(uitgesit().empty());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(nuut("10.0.1.1"));
    EXPECT_EQ(uitgesit(), (std::vector<int>{7, 8, 9})) << "the keep-alive one (5) idle longest stays";
    EXPECT_EQ(v->stand().oop, 15);
    EXPECT_FALSE(v->stel(*alles[7], Toestand::Lees)) << "a connection that made room is closing";
}

// With few silent connections, a client that just connected and is about to send keeps its
// place: the connection idle longest goes, unless one has been silent past a second.
TEST_F(VerbindingsToets, VarsVerbindingBly)
{
    grense(16, 16, 1 << 20);
    for (int i = 0; i < 14; ++i)
        ASSERT_TRUE(nuut("10.0.0." + std::to_string(i), i < 4 ? Toestand::Lees : Toestand::Ledig));
    RelayKlok::verskuif(std::chrono::milliseconds(500));
    ASSERT_TRUE(nuut("10.0.1.1"));
    ASSERT_TRUE(nuut("10.0.1.2"));
    EXPECT_EQ(uitgesit(), (std::vector<int>{4})) << "the keep-alive one idle longest, not the new silent one (14)";
    RelayKlok::verskuif(std::chrono::seconds(1));
    ASSERT_TRUE(nuut("10.0.1.3"));
    EXPECT_EQ(uitgesit(), (std::vector<int>{4, 14})) << "silent for 1.5 s";
}

// At the total with nothing idle, the one on its way longest goes; with every connection
// being answered, a new one is refused.
TEST_F(VerbindingsToets, VolSonderLedige)
{
    grense(4, 4, 1 << 20);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(nuut("10.0.0." + std::to_string(i), Toestand::Lees));
    ASSERT_TRUE(nuut("10.0.1.1", Toestand::Hanteer));
    EXPECT_EQ(uitgesit(), (std::vector<int>{0}));
    for (int i : {1, 2, 3})
        ASSERT_TRUE(v->stel(*alles[i], Toestand::Hanteer));
    EXPECT_FALSE(nuut("10.0.1.2"));
    EXPECT_EQ(v->stand().oop, 4);
}

// An address at its own bound makes room among its own connections; other addresses'
// stay, and still connect.
TEST_F(VerbindingsToets, AdresMaakPlekOnderSyEie)
{
    grense(100, 3, 1 << 20);
    ASSERT_TRUE(nuut("10.0.0.9", Toestand::Stil));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Lees));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Stil));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Ledig));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Lees));
    EXPECT_EQ(uitgesit(), (std::vector<int>{2}));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Lees));
    EXPECT_EQ(uitgesit(), (std::vector<int>{2, 3}));
    ASSERT_TRUE(nuut("10.0.0.1", Toestand::Hanteer));
    EXPECT_EQ(uitgesit(), (std::vector<int>{1, 2, 3})) << "none idle: the one on its way longest";
    for (int i : {4, 5})
        ASSERT_TRUE(v->stel(*alles[static_cast<size_t>(i)], Toestand::Hanteer));
    EXPECT_FALSE(nuut("10.0.0.1"));
    EXPECT_TRUE(nuut("10.0.0.2")) << "another address";
    EXPECT_FALSE(alles[0]->uit);
}

// Memory in flight is bounded in total: a request that needs more closes the ones on their
// way longest that hold memory, never itself; what cannot fit at all is refused outright.
TEST_F(VerbindingsToets, GeheueOorAlleVerbindings)
{
    grense(100, 100, 1000);
    auto a = nuut("10.0.0.1", Toestand::Lees);
    auto leeg = nuut("10.0.0.2", Toestand::Lees);
    auto b = nuut("10.0.0.3", Toestand::Lees);
    auto c = nuut("10.0.0.4", Toestand::Lees);
    ASSERT_TRUE(hou(*a, 400));
    ASSERT_TRUE(hou(*b, 400));
    ASSERT_TRUE(hou(*c, 100));
    EXPECT_TRUE(hou(*c, 500));
    EXPECT_EQ(uitgesit(), (std::vector<int>{0})) << "the oldest that holds memory";
    EXPECT_EQ(v->stand().geheue, 900u);
    EXPECT_FALSE(hou(*c, 1001));
    EXPECT_EQ(uitgesit(), (std::vector<int>{0}));
    EXPECT_EQ(v->stand().geheue, 900u) << "a refused amount leaves the old one";
    ASSERT_TRUE(v->stel(*b, Toestand::Hanteer));
    EXPECT_FALSE(hou(*c, 700)) << "an answer being made is not cut off";
    alles.erase(alles.begin() + 2);
    b.reset();
    EXPECT_EQ(v->stand().geheue, 500u) << "given back when the connection ends";
    EXPECT_TRUE(hou(*c, 0));
    EXPECT_EQ(v->stand().geheue, 0u);
    EXPECT_EQ(v->stand().sluitend, 400u) << "the memory of one that made room counts until it has closed";
    EXPECT_EQ(v->piek().geheue, 1300u);
    alles.erase(alles.begin());
    a.reset();
    EXPECT_EQ(v->stand().sluitend, 0u);
    EXPECT_EQ(v->piek().geheue, 400u);
    EXPECT_EQ(v->piek().geheue, 0u);
    EXPECT_FALSE(leeg->uit);
}

// Connections cut off for room hold their memory until they have closed: once that fills
// the bound too, a new large request is refused instead of cutting off more; a small one
// always gets its few bytes.
TEST_F(VerbindingsToets, GeheueVanSluitendes)
{
    grense(100, 100, 1000, 100);
    std::vector<std::shared_ptr<NepPlek>> p;
    p.reserve(6);
    for (int i = 0; i < 6; ++i)
        p.push_back(nuut("10.0.0." + std::to_string(i), Toestand::Lees));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(hou(*p[static_cast<size_t>(i)], 400)) << i;
    EXPECT_EQ(uitgesit(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(v->stand().sluitend, 1200u);
    EXPECT_FALSE(hou(*p[5], 400));
    EXPECT_EQ(uitgesit(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(hou(*p[5], 100)) << "a small request";
    EXPECT_EQ(v->stand().geheue, 900u);
    alles.clear();
    p.clear();
    EXPECT_EQ(v->stand().geheue + v->stand().sluitend, 0u);
}

// A large answer that needs room cuts off the answer not being read before one the client
// is taking (each part it takes counts as a step forward), and never a request or answer
// small enough to always get its memory.
TEST_F(VerbindingsToets, WieNieLeesNieGaanEerste)
{
    grense(100, 100, 1000, 100);
    auto klein = nuut("10.0.0.1", Toestand::Lees);
    auto gelees = nuut("10.0.0.2", Toestand::Skryf);
    auto ongelees = nuut("10.0.0.3", Toestand::Skryf);
    ASSERT_TRUE(hou(*klein, 100));
    ASSERT_TRUE(hou(*gelees, 400));
    ASSERT_TRUE(hou(*ongelees, 400));
    RelayKlok::verskuif(std::chrono::seconds(1));
    v->vorder(*gelees);
    auto nuwe = nuut("10.0.0.4", Toestand::Skryf);
    ASSERT_TRUE(hou(*nuwe, 400));
    EXPECT_EQ(uitgesit(), (std::vector<int>{2})) << "the one not read, not the small one on its way longest";
    auto nog = nuut("10.0.0.5", Toestand::Skryf);
    ASSERT_TRUE(hou(*nog, 500));
    EXPECT_EQ(uitgesit(), (std::vector<int>{1, 2})) << "then the one longest without a step forward";
    EXPECT_FALSE(klein->uit);
    EXPECT_EQ(v->stand().geheue, 1000u);
}

} // namespace
