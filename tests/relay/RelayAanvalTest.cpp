// The relay in this process under attacks that once shut ordinary members out: idle and
// half-sent connections from many addresses, floods of unknown ids and of member keys, one
// guest filling the guest lane, a disk that fills. Beside each attack an ordinary table
// must keep getting its answers and every message once. The test holds the relay's clocks.
#include "Adres.h"
#include "RelayHier.h"
#include "RelayToets.h"

#include "core/kripto/Sha256.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>

using namespace brenvala;
using namespace std::chrono_literals;
using brenvala::test::Kliënt;
using brenvala::test::RelayHier;
using brenvala::test::RouSok;
using brenvala::test::Tokens;
using Koppe = std::vector<std::pair<std::string, std::string>>;

namespace {

Koppe lidKop(const Tokens &w)
{
    return {{"X-Brenvala-Lid", w.lid}};
}

Koppe albei(const Tokens &w)
{
    return {{"X-Brenvala-Lid", w.lid}, {"X-Brenvala-Gasheer", w.gasheer}};
}

// Every connection waits with nothing in flight, its deadline set: time may move on.
bool alLedig(const relay::Verbindings::Stand &s)
{
    return s.ledig == s.oop;
}

std::string adres(int c, int d)
{
    return "127.0." + std::to_string(c) + "." + std::to_string(d);
}

// An ordinary table beside an attack: its host and guests, each on a keep-alive connection
// from an address of its own, post and fetch; every request must be answered, and every
// acknowledged message must reach every member exactly once.
class GewoneTafel
{
public:
    GewoneTafel(int poort, int c, int gaste = 2)
    {
        for (int i = 0; i <= gaste; ++i)
            m_lede.push_back(std::make_unique<Lid>(Kliënt(poort, QString::fromStdString(adres(c, i + 1))), i == 0));
    }

    const Tokens &tokens() const { return m_t; }
    Kliënt &gasheer() { return m_lede[0]->k; }

    void registreer() { EXPECT_EQ(gasheer().stuur("PUT", m_t.pad(), albei(m_t)).status, 201); }

    // A message another client of the table posted: the members must get it too.
    void erken(const Kliënt::Antwoord &a, const QByteArray &ct)
    {
        if (a.status == 201 && a.liggaam.startsWith("{\"n\":"))
            m_erken[a.liggaam.mid(5).chopped(1).toLongLong()] = ct.toStdString();
    }

    // Each member posts one message, then everyone fetches what is new.
    void ronde()
    {
        for (auto &l : m_lede) {
            const QByteArray ct = "m" + QByteArray::number(m_volgende++);
            const auto a = l->k.post(m_t.boodskappe(), l->gasheer ? albei(m_t) : lidKop(m_t), ct);
            EXPECT_EQ(a.status, 201) << a.liggaam.toStdString();
            erken(a, ct);
        }
        for (auto &l : m_lede)
            haal(*l);
    }

    // Every member has had every acknowledged message once and nothing else.
    void kyk()
    {
        ASSERT_FALSE(m_erken.empty());
        for (auto &l : m_lede) {
            haal(*l);
            for (const auto &[n, ct] : m_erken) {
                EXPECT_EQ(l->ontvang[n], 1) << "message " << n;
                EXPECT_EQ(l->inhoud[n], ct);
            }
            EXPECT_EQ(l->ontvang.size(), m_erken.size());
        }
    }

private:
    struct Lid {
        Lid(Kliënt kliënt, bool gasheerLid) : k(std::move(kliënt)), gasheer(gasheerLid) {}
        Kliënt k;
        bool gasheer = false;
        int64_t na = 0;
        std::map<int64_t, int> ontvang;
        std::map<int64_t, std::string> inhoud;
    };

    void haal(Lid &l)
    {
        for (int bladsy = 0; bladsy < 20; ++bladsy) {
            const auto a = l.k.get(m_t.boodskappe() + "?na=" + std::to_string(l.na),
                                   l.gasheer ? albei(m_t) : lidKop(m_t));
            EXPECT_EQ(a.status, 200) << a.liggaam.left(200).toStdString();
            if (a.status != 200)
                return;
            const std::string liggaam = a.liggaam.toStdString();
            for (size_t p = liggaam.find("{\"n\":"); p != std::string::npos; p = liggaam.find("{\"n\":", p + 1)) {
                const int64_t n = std::atoll(liggaam.c_str() + p + 5);
                const size_t ct = liggaam.find("\"ct\":\"", p) + 6;
                ++l.ontvang[n];
                l.inhoud[n] = liggaam.substr(ct, liggaam.find('"', ct) - ct);
            }
            const size_t tot = liggaam.find("\"tot\":");
            const size_t laaste = liggaam.find("\"laaste\":");
            if (tot == std::string::npos || laaste == std::string::npos)
                return;
            l.na = std::atoll(liggaam.c_str() + tot + 6);
            if (l.na >= std::atoll(liggaam.c_str() + laaste + 9))
                return;
        }
    }

    Tokens m_t;
    std::vector<std::unique_ptr<Lid>> m_lede;
    std::map<int64_t, std::string> m_erken;
    int m_volgende = 0;
};

class RelayAanval : public ::testing::Test
{
protected:
    void begin(relay::Opsies o = {})
    {
        hier = std::make_unique<RelayHier>(std::move(o));
        ASSERT_EQ(hier->begin(), relay::Begin::Reg) << hier->fout();
    }
    int poort() const { return hier->poort(); }
    // An ordinary table of a host and two guests, registered.
    GewoneTafel &nuweTafel()
    {
        tafels.push_back(std::make_unique<GewoneTafel>(poort(), 10));
        tafels.back()->registreer();
        return *tafels.back();
    }
    // Every connection opened so far has been taken in (and given its deadline): the relay
    // takes connections in the order they came, and answers a later one only after that.
    void ontvangAlles()
    {
        EXPECT_EQ(Kliënt(poort(), QStringLiteral("127.0.99.99")).get("/weergawe.json", {}).status, 404);
    }
    relay::Verbindings::Stand stand() const { return hier->stand(); }

    std::unique_ptr<RelayHier> hier;
    std::vector<std::unique_ptr<GewoneTafel>> tafels;
};

// Many addresses open connections and send nothing. The relay keeps to its bound by
// closing the longest idle first, members keep being served, and connections that never
// sent anything go after a short deadline while members' keep-alive connections stay.
TEST_F(RelayAanval, LedigeVerbindingsVanBaieAdresse)
{
    relay::Opsies o;
    o.verbindings = 64;
    o.verbindingsPerAdres = 16;
    begin(o);
    std::vector<std::unique_ptr<RouSok>> aanval;
    for (int a = 1; a <= 8; ++a) {
        for (int i = 0; i < 16; ++i) {
            aanval.push_back(std::make_unique<RouSok>(poort(), adres(3, a)));
            ASSERT_TRUE(aanval.back()->verbind());
        }
    }
    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.oop == 60; })) << "15/16 of the bound";
    EXPECT_TRUE(aanval.front()->wordGesluit()) << "the longest idle went first";
    EXPECT_FALSE(aanval.back()->isGesluit());

    GewoneTafel tafel(poort(), 10, 3);
    tafel.registreer();
    for (int r = 0; r < 3; ++r) {
        // The attack keeps itself up: every connection the relay closed is opened again.
        for (auto &s : aanval) {
            if (s->isGesluit())
                s = std::make_unique<RouSok>(poort(), adres(3, 1 + static_cast<int>(&s - aanval.data()) / 16));
        }
        tafel.ronde();
        EXPECT_LE(stand().oop, 64);
    }
    tafel.kyk();

    ontvangAlles();
    ASSERT_TRUE(hier->wordTot(alLedig));
    hier->verskuif(5s);
    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.oop == 4; })) << "only the members' connections stay";
    for (auto &s : aanval)
        EXPECT_TRUE(s->wordGesluit());
    const int voor = tafel.gasheer().verbindings();
    tafel.ronde();
    EXPECT_EQ(tafel.gasheer().verbindings(), voor) << "a keep-alive connection in use stays open";
    ASSERT_TRUE(hier->wordTot(alLedig));
    hier->verskuif(60s);
    EXPECT_TRUE(hier->wordTot([](const auto &s) { return s.oop == 0; }))
        << "idle keep-alive connections end after their limit";
    tafel.kyk();
}

// An address at its own bound: its new connection takes the place of its longest idle
// one, and other addresses are not touched.
TEST_F(RelayAanval, AdresBySyGrens)
{
    relay::Opsies o;
    o.verbindingsPerAdres = 3;
    begin(o);
    std::vector<std::unique_ptr<RouSok>> eie;
    eie.reserve(3);
    for (int i = 0; i < 3; ++i)
        eie.push_back(std::make_unique<RouSok>(poort(), adres(0, 7)));
    RouSok ander(poort(), adres(0, 8));
    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.oop == 4; }));
    Kliënt k(poort(), QString::fromStdString(adres(0, 7)));
    EXPECT_EQ(k.get("/weergawe.json", {}).status, 404) << "served";
    EXPECT_TRUE(eie[0]->wordGesluit());
    EXPECT_FALSE(eie[2]->isGesluit());
    EXPECT_FALSE(ander.isGesluit());
    EXPECT_EQ(stand().oop, 4);
}

// Slow requests end at the deadline of the whole request, counted from their first byte
// however steadily they drip; idle connections and slow ones never keep a member waiting.
TEST_F(RelayAanval, StadigeVersoekeTotHulSperdatum)
{
    begin();
    auto &tafel = nuweTafel();
    std::vector<std::unique_ptr<RouSok>> ledig;
    for (int i = 0; i < 1000; ++i) {
        ledig.push_back(std::make_unique<RouSok>(poort(), adres(3, 1 + i / 200)));
        ASSERT_TRUE(ledig.back()->verbind());
    }
    std::vector<std::unique_ptr<RouSok>> stadig;
    const std::string begin = "GET " + tafel.tokens().boodskappe() + "?na=0 HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 14; ++i) {
        stadig.push_back(std::make_unique<RouSok>(poort(), adres(4, 1)));
        ASSERT_TRUE(stadig.back()->stuur(begin));
    }
    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.besig == 14; }));
    tafel.ronde();
    ontvangAlles();
    hier->verskuif(5s);
    for (auto &s : stadig)
        ASSERT_TRUE(s->stuur("X-Drup: 1\r\n"));
    tafel.ronde();
    hier->verskuif(5s);
    for (auto &s : stadig)
        EXPECT_TRUE(s->wordGesluit()) << "cut off at the deadline";
    for (auto &s : stadig)
        EXPECT_TRUE(s->ontvang.empty());
    tafel.ronde();
    tafel.kyk();
}

// Many addresses send all but one byte of the largest body. The memory held for requests
// in flight stays under its bound across all connections (the longest on their way are cut
// off; once those still closing hold as much, a new large body is refused with 503),
// members still post, and the memory is given back as the connections go.
TEST_F(RelayAanval, HalweLyweBlyBinneGeheue)
{
    relay::Opsies o;
    o.versoekeMb = 1;
    begin(o);
    auto &tafel = nuweTafel();
    const std::string kop = "POST " + tafel.tokens().boodskappe() + " HTTP/1.1\r\nHost: x\r\nX-Brenvala-Lid: "
        + tafel.tokens().lid + "\r\nContent-Length: 60000\r\n\r\n" + std::string(59999, 'a');
    std::vector<std::unique_ptr<RouSok>> aanval;
    for (int i = 0; i < 40; ++i) {
        aanval.push_back(std::make_unique<RouSok>(poort(), adres(5, 1 + i % 8)));
        ASSERT_TRUE(aanval.back()->stuur(kop));
        if (i % 10 == 9)
            tafel.ronde();
        const auto st = stand();
        EXPECT_LE(st.geheue, 1u << 20);
        EXPECT_LE(st.sluitend, (1u << 20) + 65536);
    }
    EXPECT_TRUE(aanval.front()->wordGesluit()) << "the longest on its way was cut off";
    EXPECT_TRUE(aanval.front()->ontvang.empty());
    for (auto &s : aanval) {
        if (s->isGesluit()) {
            EXPECT_TRUE(s->ontvang.empty() || s->ontvang.starts_with("HTTP/1.1 503 ")) << s->ontvang.substr(0, 40);
        }
    }
    tafel.ronde();
    aanval.clear();
    EXPECT_TRUE(hier->wordTot([](const auto &s) { return s.geheue == 0 && s.sluitend == 0 && s.besig == 0; }));
    tafel.kyk();
}

// Clients ask for the largest pages and never read them. An answer not being read is that
// connection's cost: when memory runs short it is the one cut off (with a reset), never a
// member whose small request is still on its way, and a member who reads its large page
// gets it whole; the last one left is closed at the answer's deadline. The ordinary table
// keeps its answers throughout.
TEST_F(RelayAanval, OngeleesdeBladsyeSnyNiemandAnders)
{
    relay::Opsies o;
    o.versoekeMb = 1; // one large page at a time
    begin(o);
    auto &tafel = nuweTafel();
    // Every page of this table is as large as a page gets: nine messages of 60,000 characters.
    Tokens groot;
    Kliënt gasheer(poort(), QString::fromStdString(adres(12, 1)));
    ASSERT_EQ(gasheer.stuur("PUT", groot.pad(), albei(groot)).status, 201);
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(gasheer.post(groot.boodskappe(), albei(groot), QByteArray(60000, static_cast<char>('a' + i))).status,
                  201);
    constexpr size_t BLADSY = 9 * 60000;

    RouSok stadig(poort(), adres(14, 1));
    ASSERT_TRUE(stadig.stuur("GET " + tafel.tokens().boodskappe() + "?na=0 HTTP/1.1\r\nHost: x\r\nX-Brenvala-Lid: "
                             + tafel.tokens().lid + "\r\nConnection: close\r\n"));
    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.besig == 1; })) << "a member's request on its way";

    const std::string haal = "GET " + groot.boodskappe() + "?na=0 HTTP/1.1\r\nHost: x\r\nX-Brenvala-Lid: " + groot.lid
        + "\r\n\r\n";
    // Each one's answer waits in the relay's memory; the one before it goes to make room.
    const auto ongelees = [&] {
        auto s = std::make_unique<RouSok>(poort(), adres(13, 1), 4096);
        EXPECT_TRUE(s->stuur(haal));
        EXPECT_TRUE(hier->wordTot([](const auto &st) { return st.geheue >= BLADSY && st.sluitend == 0; }));
        return s;
    };
    std::vector<std::unique_ptr<RouSok>> aanval;
    for (int i = 0; i < 6; ++i) {
        aanval.push_back(ongelees());
        if (i > 0) {
            auto &vorige = *aanval[static_cast<size_t>(i) - 1];
            EXPECT_TRUE(vorige.wordAfgesny()) << i;
            EXPECT_TRUE(vorige.wordGesluit());
            EXPECT_LT(vorige.ontvang.size(), BLADSY) << "cut off unread";
            ASSERT_TRUE(hier->wordTot([](const auto &st) { return st.sluitend == 0; }));
        }
        tafel.ronde();
    }
    ASSERT_TRUE(stadig.stuur("\r\n"));
    EXPECT_TRUE(stadig.wordGesluit());
    EXPECT_TRUE(stadig.ontvang.starts_with("HTTP/1.1 200 ")) << stadig.ontvang.substr(0, 40);

    Kliënt leser(poort(), QString::fromStdString(adres(12, 2)));
    const auto bladsy = leser.get(groot.boodskappe() + "?na=0", lidKop(groot));
    EXPECT_EQ(bladsy.status, 200);
    EXPECT_GT(static_cast<size_t>(bladsy.liggaam.size()), BLADSY) << "a reader gets its page whole";
    EXPECT_TRUE(aanval.back()->wordAfgesny()) << "the one not read made room";

    ASSERT_TRUE(hier->wordTot([](const auto &s) { return s.geheue == 0 && s.sluitend == 0; }));
    aanval.push_back(ongelees());
    hier->verskuif(10s);
    EXPECT_TRUE(aanval.back()->wordAfgesny()) << "the answer's deadline";
    EXPECT_TRUE(aanval.back()->wordGesluit());
    EXPECT_LT(aanval.back()->ontvang.size(), BLADSY);
    EXPECT_TRUE(hier->wordTot([](const auto &s) { return s.geheue == 0 && s.sluitend == 0; }));
    tafel.ronde();
    tafel.kyk();
}

// One address asks for made-up ids as fast as it can, then many addresses join in: the
// flood costs the askers, a new table from anywhere else is still made, and members are
// served. A full table of keys makes room instead of refusing everyone.
TEST_F(RelayAanval, VreemdeVloed)
{
    relay::Opsies o;
    o.perMinuut = 20;
    o.sleutels = 50;
    begin(o);
    auto &tafel = nuweTafel();

    RouSok vloed(poort(), adres(6, 1));
    std::string pyp;
    for (int i = 0; i <= 300; ++i) {
        pyp += "GET /api/v1/tafel/" + Tokens().id + "/boodskappe?na=0 HTTP/1.1\r\nHost: x\r\n";
        pyp += i < 300 ? "\r\n" : "Connection: close\r\n\r\n";
    }
    ASSERT_TRUE(vloed.stuur(pyp));
    ASSERT_TRUE(vloed.wordGesluit());
    std::map<int, int> statusse;
    for (size_t p = vloed.ontvang.find("HTTP/1.1 "); p != std::string::npos; p = vloed.ontvang.find("HTTP/1.1 ", p + 1))
        ++statusse[std::stoi(vloed.ontvang.substr(p + 9, 3))];
    EXPECT_EQ(statusse[404], 20);
    EXPECT_EQ(statusse[429], 281);

    Tokens nuut;
    Kliënt ander(poort(), QString::fromStdString(adres(6, 2)));
    EXPECT_EQ(ander.stuur("PUT", nuut.pad(), albei(nuut)).status, 201) << "a new table from another address";
    tafel.ronde();

    // More addresses than the keys hold, each with its own share of made-up ids.
    for (int a = 1; a <= 80; ++a) {
        Kliënt k(poort(), QString::fromStdString(adres(7, a)));
        EXPECT_EQ(k.get("/api/v1/tafel/" + Tokens().id + "/boodskappe?na=0", {}).status, 404);
    }
    Tokens nogNuut;
    Kliënt derde(poort(), QString::fromStdString(adres(6, 3)));
    EXPECT_EQ(derde.stuur("PUT", nogNuut.pad(), albei(nogNuut)).status, 201) << "a full table of keys refuses nobody";
    tafel.ronde();
    tafel.kyk();
}

// Many addresses spend their member bounds over many tables, more keys than a window holds:
// the host's post and a newly joining member are served all the same.
TEST_F(RelayAanval, LedeSleutelVloed)
{
    relay::Opsies o;
    o.sleutels = 50;
    begin(o);
    auto &tafel = nuweTafel();
    tafel.ronde();
    std::vector<Tokens> vloedTafels(10);
    for (size_t t = 0; t < vloedTafels.size(); ++t) {
        Kliënt k(poort(), QString::fromStdString(adres(8, 100 + static_cast<int>(t))));
        ASSERT_EQ(k.stuur("PUT", vloedTafels[t].pad(), albei(vloedTafels[t])).status, 201);
    }
    for (int a = 1; a <= 20; ++a) {
        Kliënt k(poort(), QString::fromStdString(adres(8, a)));
        for (const Tokens &w : vloedTafels)
            EXPECT_EQ(k.get(w.boodskappe() + "?na=0", lidKop(w)).status, 200);
    }
    EXPECT_EQ(tafel.gasheer().post(tafel.tokens().boodskappe(), albei(tafel.tokens()), "gasheerPos").status, 201);
    Kliënt nuweLid(poort(), QString::fromStdString(adres(10, 50)));
    EXPECT_EQ(nuweLid.get(tafel.tokens().boodskappe() + "?na=0", lidKop(tafel.tokens())).status, 200);
    tafel.ronde();
}

// One guest posts the largest messages into the guest lane until its share is spent: the
// other guests and the host keep posting, everyone gets every message once, and the file
// keeps the guest's address only as a keyed hash, only while the table lives.
TEST_F(RelayAanval, EenGasVulNieDieBaanVirAnder)
{
    relay::Opsies o;
    o.maksTafelGrepe = 1000000;
    o.maksGasGrepe = 300100;
    o.maksGasBoodskappe = 8;
    begin(o);
    auto &tafel = nuweTafel();
    const Tokens &t = tafel.tokens();
    Kliënt gulsig(poort(), QString::fromStdString(adres(11, 1)));
    const QByteArray groot(60000, 'g');
    const auto pos = [&](Kliënt &k, const QByteArray &ct) {
        auto a = k.post(t.boodskappe(), lidKop(t), ct);
        tafel.erken(a, ct);
        return a;
    };
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(pos(gulsig, groot).status, 201) << i;
    auto a = pos(gulsig, groot);
    EXPECT_EQ(a.status, 507);
    EXPECT_EQ(a.liggaam, "{\"fout\":\"adres vol\"}");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pos(gulsig, "klein" + QByteArray::number(i)).status, 201) << "small ones still fit the bytes";
    EXPECT_EQ(pos(gulsig, "klein").status, 507) << "the share holds a count too";
    Kliënt ander(poort(), QString::fromStdString(adres(11, 2)));
    EXPECT_EQ(pos(ander, groot).status, 201) << "another guest's share";
    tafel.ronde();
    tafel.kyk();

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(hier->dataLeer().toUtf8().constData(), &db), SQLITE_OK);
    const auto rye = [&] {
        std::vector<QByteArray> uit;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT adres FROM gas_adres", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            uit.emplace_back(static_cast<const char *>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
        sqlite3_finalize(s);
        return uit;
    };
    const auto hashes = rye();
    EXPECT_EQ(hashes.size(), 4u) << "the two guests above and the table's own two";
    for (const QByteArray &h : hashes) {
        EXPECT_EQ(h.size(), 32);
        for (const std::string &bron : {adres(11, 1), t.id + "|" + adres(11, 1)})
            EXPECT_NE(h, Sha256::hash(QByteArray::fromStdString(bron))) << "keyed, not a plain hash";
    }
    for (const QString &leer : {hier->dataLeer(), hier->dataLeer() + QStringLiteral("-wal")}) {
        QFile f(leer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("127.0.11.")) << leer.toStdString();
    }
    hier->verskuif(std::chrono::milliseconds(1209600000) + 61s);
    EXPECT_EQ(gulsig.get(t.boodskappe() + "?na=0", lidKop(t)).status, 404) << "the table's life is over";
    EXPECT_TRUE(rye().empty());
    sqlite3_close(db);
}

// A few addresses make tables and fill them with the largest messages. What the tables of
// one address hold has its share of the store: past it, every post to that address's
// tables (either lane, every table) is refused with 507, nothing stored is taken away, the
// store keeps room for everyone else, the share holds across a restart and comes back as
// the tables expire. The file keeps the address only as a keyed hash.
TEST_F(RelayAanval, MinAdresseVulNieDieStoor)
{
    relay::Opsies o;
    o.maksDataMb = 4;
    o.maksGasheerMb = 1; // seventeen messages of 60,000 characters
    begin(o);
    auto &tafel = nuweTafel();
    const QByteArray groot(60000, 'v');
    const QByteArray volAntwoord = "{\"fout\":\"gasheer vol\"}";
    struct Aanvaller {
        std::unique_ptr<Kliënt> k;
        std::vector<Tokens> tafels{2};
        int gestoor = 0;
    };
    std::vector<Aanvaller> aanval(3);
    for (size_t a = 0; a < aanval.size(); ++a) {
        auto &v = aanval[a];
        v.k = std::make_unique<Kliënt>(poort(), QString::fromStdString(adres(15, static_cast<int>(a) + 1)));
        for (const Tokens &w : v.tafels)
            ASSERT_EQ(v.k->stuur("PUT", w.pad(), albei(w)).status, 201);
        // Into both of its tables in turn, until the share is spent.
        for (int i = 0; i < 40; ++i) {
            const Tokens &w = v.tafels[static_cast<size_t>(i) % 2];
            const auto r = v.k->post(w.boodskappe(), albei(w), groot);
            if (r.status != 201) {
                EXPECT_EQ(r.status, 507);
                EXPECT_EQ(r.liggaam, volAntwoord);
                break;
            }
            ++v.gestoor;
        }
        EXPECT_EQ(v.gestoor, 17);
        for (const Tokens &w : v.tafels) {
            EXPECT_EQ(v.k->post(w.boodskappe(), lidKop(w), groot).liggaam, volAntwoord) << "the guest lane too";
            EXPECT_EQ(v.k->post(w.boodskappe(), albei(w), groot).liggaam, volAntwoord);
        }
        EXPECT_EQ(v.k->post(v.tafels[0].boodskappe(), albei(v.tafels[0]), "klein").status, 201) << "what still fits";
        tafel.ronde();
    }
    // Another host still fills a share of its own: the store has room for it.
    Tokens ander;
    Kliënt anderHost(poort(), QStringLiteral("127.0.16.1"));
    ASSERT_EQ(anderHost.stuur("PUT", ander.pad(), albei(ander)).status, 201);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(anderHost.post(ander.boodskappe(), albei(ander), groot).status, 201) << i;

    // Across a restart, and for a new table of the same address.
    hier->stop();
    ASSERT_EQ(hier->begin(), relay::Begin::Reg) << hier->fout();
    Tokens nuut;
    auto &eerste = aanval.front();
    ASSERT_EQ(eerste.k->stuur("PUT", nuut.pad(), albei(nuut)).status, 201);
    EXPECT_EQ(eerste.k->post(nuut.boodskappe(), albei(nuut), groot).liggaam, volAntwoord);
    EXPECT_EQ(eerste.k->post(eerste.tafels[0].boodskappe(), lidKop(eerste.tafels[0]), groot).liggaam, volAntwoord);
    tafel.ronde();
    // Nothing stored was taken away.
    for (const Tokens &w : eerste.tafels) {
        const auto r = eerste.k->get(w.boodskappe() + "?na=0", lidKop(w));
        ASSERT_EQ(r.status, 200);
        EXPECT_EQ(r.liggaam.count("\"ct\":\"vvv"), w.id == eerste.tafels[0].id ? 9 : 8) << "one page holds them all";
    }

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(hier->dataLeer().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT DISTINCT skepper FROM tafel", -1, &s, nullptr);
    int skeppers = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QByteArray h(static_cast<const char *>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
        ++skeppers;
        EXPECT_EQ(h.size(), 32);
        EXPECT_NE(h, Sha256::hash(QByteArrayLiteral("127.0.15.1"))) << "keyed, not a plain hash";
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    EXPECT_EQ(skeppers, 5) << "the ordinary table's host, three addresses and the other host";
    for (const QString &leer : {hier->dataLeer(), hier->dataLeer() + QStringLiteral("-wal")}) {
        QFile f(leer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("127.0.15.")) << leer.toStdString();
    }

    // The share comes back as the address's tables expire.
    hier->verskuif(std::chrono::milliseconds(1209600000) + 61s);
    Tokens later;
    ASSERT_EQ(eerste.k->stuur("PUT", later.pad(), albei(later)).status, 201);
    EXPECT_EQ(eerste.k->post(later.boodskappe(), albei(later), groot).status, 201);
}

// SQLite's own file system, with every write failing as on a full disk while `vol` holds:
// the seam for a disk that fills while the relay runs.
class VolSkyf
{
public:
    VolSkyf()
    {
        s_onder = sqlite3_vfs_find(nullptr);
        s_vfs = *s_onder;
        s_vfs.zName = "brenvala-vol";
        s_vfs.szOsFile = static_cast<int>(sizeof(Leer)) + s_onder->szOsFile;
        s_vfs.xOpen = oop;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~VolSkyf()
    {
        s_vol = false;
        sqlite3_vfs_unregister(&s_vfs);
        sqlite3_vfs_register(s_onder, 1);
    }
    VolSkyf(const VolSkyf &) = delete;
    VolSkyf &operator=(const VolSkyf &) = delete;
    void stel(bool vol) { s_vol = vol; }

private:
    struct Leer {
        sqlite3_file basis;
        sqlite3_file *onder() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };
    static sqlite3_file *o(sqlite3_file *f) { return reinterpret_cast<Leer *>(f)->onder(); }

    static int oop(sqlite3_vfs *, const char *naam, sqlite3_file *f, int vlae, int *uit)
    {
        const int kode = s_onder->xOpen(s_onder, naam, o(f), vlae, uit);
        f->pMethods = kode == SQLITE_OK && o(f)->pMethods ? &s_metodes : nullptr;
        return kode;
    }

    static inline std::atomic<bool> s_vol{false};
    static inline sqlite3_vfs *s_onder = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline const sqlite3_io_methods s_metodes = {
        3,
        [](sqlite3_file *f) { return o(f)->pMethods->xClose(o(f)); },
        [](sqlite3_file *f, void *b, int n, sqlite3_int64 by) { return o(f)->pMethods->xRead(o(f), b, n, by); },
        [](sqlite3_file *f, const void *b, int n, sqlite3_int64 by) {
            return s_vol ? SQLITE_FULL : o(f)->pMethods->xWrite(o(f), b, n, by);
        },
        [](sqlite3_file *f, sqlite3_int64 n) { return o(f)->pMethods->xTruncate(o(f), n); },
        [](sqlite3_file *f, int v) { return o(f)->pMethods->xSync(o(f), v); },
        [](sqlite3_file *f, sqlite3_int64 *n) { return o(f)->pMethods->xFileSize(o(f), n); },
        [](sqlite3_file *f, int v) { return o(f)->pMethods->xLock(o(f), v); },
        [](sqlite3_file *f, int v) { return o(f)->pMethods->xUnlock(o(f), v); },
        [](sqlite3_file *f, int *v) { return o(f)->pMethods->xCheckReservedLock(o(f), v); },
        [](sqlite3_file *f, int op, void *a) { return o(f)->pMethods->xFileControl(o(f), op, a); },
        [](sqlite3_file *f) { return o(f)->pMethods->xSectorSize(o(f)); },
        [](sqlite3_file *f) { return o(f)->pMethods->xDeviceCharacteristics(o(f)); },
        [](sqlite3_file *f, int i, int g, int e, void volatile **p) {
            return o(f)->pMethods->xShmMap(o(f), i, g, e, p);
        },
        [](sqlite3_file *f, int a, int n, int v) { return o(f)->pMethods->xShmLock(o(f), a, n, v); },
        [](sqlite3_file *f) { o(f)->pMethods->xShmBarrier(o(f)); },
        [](sqlite3_file *f, int v) { return o(f)->pMethods->xShmUnmap(o(f), v); },
        [](sqlite3_file *f, sqlite3_int64 by, int n, void **p) { return o(f)->pMethods->xFetch(o(f), by, n, p); },
        [](sqlite3_file *f, sqlite3_int64 by, void *p) { return o(f)->pMethods->xUnfetch(o(f), by, p); },
    };
};

// While the disk is full every write is answered 503 (the client keeps its message and
// tries again) and every stored message is still served; once there is room again the
// numbering goes on where it stood.
TEST_F(RelayAanval, VolSkyfHouBoodskappe)
{
    VolSkyf skyf;
    begin();
    auto &tafel = nuweTafel();
    tafel.ronde();
    skyf.stel(true);
    const Tokens &t = tafel.tokens();
    for (int i = 0; i < 3; ++i) {
        const auto a = tafel.gasheer().post(t.boodskappe(), albei(t), "verlore" + QByteArray::number(i));
        EXPECT_EQ(a.status, 503) << a.liggaam.toStdString();
    }
    Tokens nuut;
    EXPECT_EQ(tafel.gasheer().stuur("PUT", nuut.pad(), albei(nuut)).status, 503);
    const auto bladsy = tafel.gasheer().get(t.boodskappe() + "?na=0", albei(t));
    EXPECT_EQ(bladsy.status, 200);
    EXPECT_TRUE(bladsy.liggaam.endsWith("\"tot\":3,\"laaste\":3}")) << bladsy.liggaam.toStdString();
    skyf.stel(false);
    tafel.ronde();
    tafel.kyk();
    hier->stop();
}

TEST(RelayAdres, SleutelPerAdres)
{
    namespace ip = boost::asio::ip;
    const struct {
        const char *adres;
        const char *sleutel;
    } gevalle[] = {
        {"10.1.2.3", "10.1.2.3"},
        {"::ffff:10.1.2.3", "10.1.2.3"},
        {"2001:db8:1:2:3:4:5:6", "2001:0db8:0001:0002::/64"},
        {"2001:db8:1:2::9", "2001:0db8:0001:0002::/64"},
        {"2001:db8:1:3::9", "2001:0db8:0001:0003::/64"},
        {"::1", "0000:0000:0000:0000::/64"},
    };
    for (const auto &g : gevalle)
        EXPECT_EQ(relay::adresSleutel(ip::make_address(g.adres)), g.sleutel) << g.adres;
}

} // namespace
