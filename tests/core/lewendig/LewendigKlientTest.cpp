/*
 * Drives LewendigKlient over HTTP against a scripted local server and checks both directions: the
 * requests as the server recorded them, and the pages the client makes of the answers. Each call
 * is waited for with wagVir before the next, so requests can be checked by index. The keys from
 * sleutels are the same on every call, which lets a test seal messages itself and open the ones
 * the client posted.
 */
#include "LewendigToets.h"
#include "SkripBediener.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::SkripBediener;
using brenvala::test::wagVir;

namespace {

const QString ID = QStringLiteral("00112233445566778899aabbccddeeff");
const QString TOKEN = QStringLiteral("gasheertokengasheertokengasheertokengasheer");

TafelSleutels sleutels()
{
    return TafelSleutels(QByteArray(32, 'k'), ID);
}

// The page reader sees messages only in this form: n first, then baan and ct, with no spaces. ct
// goes in unescaped, so it must hold no quote or backslash.
std::string boodskap(qint64 n, const char *baan, const QString &ct)
{
    return "{\"n\":" + std::to_string(n) + ",\"baan\":\"" + baan + "\",\"ct\":\"" + ct.toStdString() + "\"}";
}

TEST(LewendigKlient, VersoekeEnKoppe)
{
    SkripBediener bediener([](const auto &v) -> SkripBediener::Antwoord {
        return {v.metode == "POST" ? 201 : 200, "{\"boodskappe\":[],\"tot\":5,\"laaste\":5}"};
    });
    const LewendigKlient k(bediener.basis());
    const auto s = sleutels();
    EXPECT_EQ(wagVir(k.registreer(s, TOKEN)), 200);
    EXPECT_EQ(wagVir(k.stuur(s, QString(), QStringLiteral("QZV1:1:QZK:a"))), 201);
    EXPECT_EQ(wagVir(k.stuur(s, QString(), QStringLiteral("QZV1:1:QZK:a"))), 201);
    // With a host token the post is sealed for lane h, with an empty one for lane g, as the
    // maakOop checks below show.
    EXPECT_EQ(wagVir(k.stuur(s, TOKEN, QStringLiteral("QZS1:x"))), 201);
    EXPECT_EQ(wagVir(k.haal(s, QString(), 5)).status, 200);

    const auto v = bediener.versoeke();
    ASSERT_EQ(v.size(), 5u);
    const std::string pad = "/api/v1/tafel/" + ID.toStdString();
    EXPECT_EQ(v[0].metode, "PUT");
    EXPECT_EQ(v[0].pad, pad);
    EXPECT_EQ(v[0].koppe.at("X-Brenvala-Lid"), s.lidToken().toStdString());
    EXPECT_EQ(v[0].koppe.at("X-Brenvala-Gasheer"), TOKEN.toStdString());
    EXPECT_TRUE(v[0].liggaam.empty());

    EXPECT_EQ(v[1].metode, "POST");
    EXPECT_EQ(v[1].pad, pad + "/boodskappe");
    EXPECT_TRUE(v[1].het("X-Brenvala-Lid"));
    EXPECT_FALSE(v[1].het("X-Brenvala-Gasheer")) << "a guest never sends a host token";
    EXPECT_EQ(s.maakOop(QString::fromStdString(v[1].liggaam), u"g"), QStringLiteral("QZV1:1:QZK:a"));
    EXPECT_NE(v[1].liggaam, v[2].liggaam) << "a fresh nonce for every post";
    EXPECT_EQ(s.maakOop(QString::fromStdString(v[3].liggaam), u"h"), QStringLiteral("QZS1:x"));
    EXPECT_FALSE(s.maakOop(QString::fromStdString(v[3].liggaam), u"g"));

    EXPECT_EQ(v[4].metode, "GET");
    EXPECT_EQ(v[4].pad, pad + "/boodskappe");
    EXPECT_EQ(v[4].na, "5");
    EXPECT_FALSE(v[4].het("X-Brenvala-Gasheer"));
}

TEST(LewendigKlient, BladsyLees)
{
    const auto s = sleutels();
    const QString g = s.seel(u"QZV1:1:QZK:g", u"g", QByteArray(12, 1));
    const QString h = s.seel(u"QZV1:1:QZA:h", u"h", QByteArray(12, 2));
    const QString hAlsG = s.seel(u"QZV1:1:QZA:h", u"g", QByteArray(12, 3));
    // The expected numbers fit one rule: tot is the larger of the page's tot and the highest n
    // read, held down to laaste. So 8 with n 9 gives 9 under laaste 12, but 8 under laaste 8.
    // Without laaste the cursor na stands in for it, and tot 7 comes down to 4. A message in
    // another form is passed over without failing the page, and an error status gives back na for
    // both.
    struct Geval {
        const char *naam;
        int status;
        std::string liggaam;
        qint64 na, tot, laaste;
        int boodskappe;
    } gevalle[] = {
        {"twee, tot 8, laaste 12", 200,
         "{\"boodskappe\":[" + boodskap(7, "g", g) + "," + boodskap(9, "h", h) + "],\"tot\":8,\"laaste\":12}", 0, 9, 12,
         2},
        {"laaste 8 knip tot", 200,
         "{\"boodskappe\":[" + boodskap(7, "g", g) + "," + boodskap(9, "h", h) + "],\"tot\":8,\"laaste\":8}", 0, 8, 8,
         2},
        {"leeg 20", 200, "{\"boodskappe\":[],\"tot\":20,\"laaste\":20}", 3, 20, 20, 0},
        {"sonder laaste", 200, "{\"boodskappe\":[" + boodskap(7, "g", g) + "],\"tot\":7}", 4, 4, 4, 1},
        {"ander veldorde onsigbaar", 200,
         "{\"boodskappe\":[{\"baan\":\"g\",\"n\":7,\"ct\":\"" + g.toStdString() + "\"}],\"tot\":7,\"laaste\":7}", 0, 7,
         7, 0},
        {"spasies onsigbaar", 200,
         "{\"boodskappe\":[{\"n\": 7,\"baan\":\"g\",\"ct\":\"" + g.toStdString() + "\"}],\"tot\":7,\"laaste\":7}", 0, 7,
         7, 0},
        {"tien syfers onsigbaar", 200, "{\"boodskappe\":[" + boodskap(1234567890, "g", g) + "],\"tot\":5,\"laaste\":9}",
         2, 5, 9, 0},
        {"500", 500, "{\"boodskappe\":[" + boodskap(7, "g", g) + "],\"tot\":7,\"laaste\":7}", 6, 6, 6, 0},
    };
    for (const auto &gv : gevalle) {
        SCOPED_TRACE(gv.naam);
        SkripBediener bediener([&](const auto &) -> SkripBediener::Antwoord { return {gv.status, gv.liggaam}; });
        const auto p = wagVir(LewendigKlient(bediener.basis()).haal(s, QString(), gv.na));
        EXPECT_EQ(p.status, gv.status);
        EXPECT_EQ(p.tot, gv.tot);
        EXPECT_EQ(p.laaste, gv.laaste);
        EXPECT_EQ(p.boodskappe.size(), gv.boodskappe);
    }

    // The third message is sealed for lane g but served on h. It keeps its place and its n, with
    // no text, rather than being dropped.
    SkripBediener bediener([&](const auto &) -> SkripBediener::Antwoord {
        return {200,
                "{\"boodskappe\":[" + boodskap(1, "g", g) + "," + boodskap(2, "h", h) + "," + boodskap(3, "h", hAlsG)
                    + "],\"tot\":3,\"laaste\":3}"};
    });
    const auto p = wagVir(LewendigKlient(bediener.basis()).haal(s, QString(), 0));
    ASSERT_EQ(p.boodskappe.size(), 3);
    EXPECT_EQ(p.boodskappe[0], (LewendigKlient::Bladsy::Boodskap{1, false, QStringLiteral("QZV1:1:QZK:g")}));
    EXPECT_EQ(p.boodskappe[1], (LewendigKlient::Bladsy::Boodskap{2, true, QStringLiteral("QZV1:1:QZA:h")}));
    EXPECT_EQ(p.boodskappe[2], (LewendigKlient::Bladsy::Boodskap{3, true, std::nullopt}))
        << "sealed for the other lane";
}

// A 200 that holds no readable page is a failed fetch, never an empty page: a body over
// the HTTP layer's cap arrives empty, and read as "no messages" it would stall the table.
TEST(LewendigKlient, OnleesbareBladsyMisluk)
{
    const auto s = sleutels();
    // Spaces before the closing bracket are legal JSON, so only the size, over 1.1 million bytes,
    // can make this page unreadable.
    const std::string groot = "{\"boodskappe\":[" + boodskap(7, "g", QString(60000, QLatin1Char('a')))
        + std::string(1100000, ' ') + "],\"tot\":7,\"laaste\":7}";
    for (const std::string &liggaam : {std::string(), groot, std::string("<html>fout</html>"), std::string("{}"),
                                       std::string("{\"boodskappe\":[]}"), std::string("{\"tot\":4,\"laaste\":9}")}) {
        SCOPED_TRACE(liggaam.substr(0, 40));
        SkripBediener bediener([&](const auto &) -> SkripBediener::Antwoord { return {200, liggaam}; });
        // Cursor 3 differs from the 4 and 9 in the last body, so accepting that page would show in
        // tot and laaste.
        const auto p = wagVir(LewendigKlient(bediener.basis()).haal(s, QString(), 3));
        EXPECT_EQ(p.status, 0);
        EXPECT_EQ(p.tot, 3);
        EXPECT_EQ(p.laaste, 3);
        EXPECT_TRUE(p.boodskappe.isEmpty());
    }
}

TEST(LewendigKlient, GeenBedienerIsStatusNul)
{
    // Nothing may be listening on this loopback port: the connection has to fail, and 0 stands for
    // having no HTTP status.
    const LewendigKlient k(QStringLiteral("http://127.0.0.1:9"));
    const auto p = wagVir(k.haal(sleutels(), QString(), 11));
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.tot, 11);
    EXPECT_EQ(p.laaste, 11);
    EXPECT_EQ(wagVir(k.registreer(sleutels(), TOKEN)), 0);
}

} // namespace
