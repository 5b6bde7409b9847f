/*
 * Checks the relay's answers from the outside: a relay is started for each test and asked over the
 * loopback address, and status codes and exact JSON bodies are compared. The fixture tests share
 * one path: start the relay, register the table of a random token pair with a PUT, then post and
 * fetch messages with the headers under test. Registration comes first because a post to an
 * unknown table gets 404. The tests outside the fixture start the program themselves, since they
 * need other options or look at the command line itself.
 */
#include "RelayToets.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::relay::RelayProses;
using brenvala::test::kliënt;
using brenvala::test::sql;
using brenvala::test::status;
using brenvala::test::Tokens;

namespace {

class RelayProtokol : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
        k = kliënt(relay);
    }

    httplib::Result put(const Tokens &w, const httplib::Headers &h)
    {
        return k->Put(w.pad().c_str(), h, "", "text/plain");
    }
    httplib::Result post(const Tokens &w, const httplib::Headers &h, const std::string &liggaam)
    {
        return k->Post(w.boodskappe().c_str(), h, liggaam, "text/plain; charset=utf-8");
    }
    httplib::Result get(const Tokens &w, const httplib::Headers &h, const std::string &na)
    {
        return k->Get((w.boodskappe() + "?na=" + na).c_str(), h);
    }

    // Pages of two messages let three posts show a full page, a last page and an empty one.
    RelayProses relay{{QStringLiteral("--bladsy"), QStringLiteral("2")}};
    std::unique_ptr<httplib::Client> k;
    Tokens t;
};

TEST_F(RelayProtokol, Registrasie)
{
    Tokens ander;
    httplib::Headers verkeerdeId = t.albei();
    // httplib keeps headers in a multimap, so emplace alone would send both host tokens; the old
    // one has to go first.
    verkeerdeId.erase("X-Brenvala-Gasheer");
    verkeerdeId.emplace("X-Brenvala-Gasheer", ander.gasheer);
    EXPECT_EQ(status(put(t, verkeerdeId)), 403) << "the id must be the host token's";
    EXPECT_EQ(status(put(t, t.lidKop())), 401);
    EXPECT_EQ(status(put(t, {{"X-Brenvala-Gasheer", t.gasheer}})), 400);
    EXPECT_EQ(status(put(t, {{"X-Brenvala-Lid", t.lid}, {"X-Brenvala-Gasheer", t.gasheer + "x"}})), 400);
    EXPECT_EQ(status(put(t, t.albei())), 201);
    EXPECT_EQ(status(put(t, t.albei())), 200) << "a repeated PUT whose reply was lost";
    EXPECT_EQ(status(put(t, {{"X-Brenvala-Lid", ander.lid}, {"X-Brenvala-Gasheer", t.gasheer}})), 409);
    EXPECT_EQ(status(k->Put(("/api/v1/tafel/" + t.id.substr(0, 31)).c_str(), t.albei(), "", "text/plain")), 404);
}

TEST_F(RelayProtokol, PlaasEnHaal)
{
    EXPECT_EQ(status(post(t, t.lidKop(), "abc")), 404) << "not registered yet";
    ASSERT_EQ(status(put(t, t.albei())), 201);
    EXPECT_EQ(status(post(t, {}, "abc")), 403);
    // Well formed but random, so this shows a wrong token refused and not a malformed one.
    EXPECT_EQ(status(post(t, {{"X-Brenvala-Lid", Tokens().lid}}, "abc")), 403);
    EXPECT_EQ(status(post(t, {{"X-Brenvala-Lid", t.lid}, {"X-Brenvala-Gasheer", Tokens().gasheer}}, "abc")), 403)
        << "only the host token posts into the host lane";
    EXPECT_EQ(status(post(t, t.lidKop(), "")), 400);
    EXPECT_EQ(status(post(t, t.lidKop(), "ab=c")), 400);
    // One byte over the cap; the post of exactly 60000 bytes further down is accepted.
    EXPECT_EQ(status(post(t, t.lidKop(), std::string(60001, 'a'))), 413);
    EXPECT_EQ(status(post(t, t.lidKop(), std::string(200000, 'a'))), 413);

    auto r = post(t, t.lidKop(), "gasEen");
    ASSERT_EQ(status(r), 201);
    // The eight refused posts above used up no number, so the first accepted one is 1.
    EXPECT_EQ(r->body, "{\"n\":1}");
    EXPECT_EQ(status(post(t, t.albei(), "gasheerTwee")), 201);
    EXPECT_EQ(status(post(t, t.lidKop(), std::string(60000, 'z'))), 201);

    r = get(t, t.lidKop(), "0");
    ASSERT_EQ(status(r), 200);
    EXPECT_EQ(
        r->body,
        "{\"boodskappe\":[{\"n\":1,\"baan\":\"g\",\"ct\":\"gasEen\"},{\"n\":2,\"baan\":\"h\",\"ct\":\"gasheerTwee\"}],"
        "\"tot\":2,\"laaste\":3}");
    r = get(t, t.lidKop(), "2");
    ASSERT_EQ(status(r), 200);
    // The last 22 characters are the whole tail of the reply, which spares the test from spelling
    // out the 60000 byte message before it.
    EXPECT_EQ(r->body.substr(r->body.size() - 22), "}],\"tot\":3,\"laaste\":3}");
    r = get(t, t.lidKop(), "3");
    EXPECT_EQ(r->body, "{\"boodskappe\":[],\"tot\":3,\"laaste\":3}");
    // A number past the end gives an empty page whose tot falls back to the last message, 3, and
    // does not echo 99.
    r = get(t, t.lidKop(), "99");
    EXPECT_EQ(r->body, "{\"boodskappe\":[],\"tot\":3,\"laaste\":3}");

    EXPECT_EQ(status(get(t, {{"X-Brenvala-Lid", Tokens().lid}}, "0")), 403);
    EXPECT_EQ(status(get(t, {}, "0")), 403);
    EXPECT_EQ(status(get(t, t.lidKop(), "-1")), 400);
    EXPECT_EQ(status(get(t, t.lidKop(), "x")), 400);
    EXPECT_EQ(status(k->Get(t.boodskappe().c_str(), t.lidKop())), 400);
}

// A POST without a length is refused with 411; the client treats that as a refusal for good.
TEST_F(RelayProtokol, PlaasSonderLengte)
{
    ASSERT_EQ(status(put(t, t.albei())), 201);
    // A bare socket, since the HTTP client library would fill in the length by itself.
    QTcpSocket sok;
    sok.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(relay.poort()));
    ASSERT_TRUE(sok.waitForConnected(60000));
    sok.write(QByteArray::fromStdString("POST " + t.boodskappe() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Brenvala-Lid: "
                                        + t.lid + "\r\nConnection: close\r\n\r\n"));
    QByteArray antwoord;
    // Ends when the relay closes the connection, as the request asks, or after a minute without
    // data.
    while (sok.waitForReadyRead(60000))
        antwoord += sok.readAll();
    EXPECT_TRUE(antwoord.startsWith("HTTP/1.1 411")) << antwoord.toStdString();
}

TEST_F(RelayProtokol, TafelVerstryk)
{
    ASSERT_EQ(status(put(t, t.albei())), 201);
    ASSERT_EQ(status(post(t, t.lidKop(), "oud")), 201);
    // 1209600000 ms is 14 days, so the table looks that old without any waiting. The relay keeps
    // running, so the 404s that follow come from the stored time and not from a restart.
    sql(relay.dataLeer(), "UPDATE tafel SET geskep = geskep - 1209600000");
    EXPECT_EQ(status(get(t, t.lidKop(), "0")), 404);
    EXPECT_EQ(status(post(t, t.lidKop(), "nuut")), 404);
    ASSERT_EQ(status(put(t, t.albei())), 201) << "registered afresh";
    const auto r = get(t, t.lidKop(), "0");
    EXPECT_EQ(r->body, "{\"boodskappe\":[],\"tot\":0,\"laaste\":0}") << "the old messages are gone";
}

TEST_F(RelayProtokol, HerbeginHouAlles)
{
    ASSERT_EQ(status(put(t, t.albei())), 201);
    ASSERT_EQ(status(post(t, t.lidKop(), "een")), 201);
    const int poort = relay.poort();
    relay.stop(true);
    ASSERT_TRUE(relay.begin());
    EXPECT_EQ(relay.poort(), poort);
    k = kliënt(relay);
    EXPECT_EQ(status(put(t, t.albei())), 200);
    // Gets number 2: the count goes on from before the stop.
    ASSERT_EQ(status(post(t, t.lidKop(), "twee")), 201);
    const auto r = get(t, t.lidKop(), "0");
    EXPECT_EQ(r->body,
              "{\"boodskappe\":[{\"n\":1,\"baan\":\"g\",\"ct\":\"een\"},{\"n\":2,\"baan\":\"g\",\"ct\":\"twee\"}],"
              "\"tot\":2,\"laaste\":2}");
}

// The data file holds only hashes of the tokens; the output never shows tokens or bodies.
TEST_F(RelayProtokol, GeenTokensInLeerOfUitvoer)
{
    ASSERT_EQ(status(put(t, t.albei())), 201);
    // Both tokens and a body that is easy to find go to the relay, so each has had a chance to end
    // up in the file or the output.
    ASSERT_EQ(status(post(t, t.albei(), "geheimeliggaam")), 201);
    relay.stop();
    // In WAL mode recent writes may sit in the -wal file beside the data file, so both are
    // searched. That one may be gone after the stop, which is why a file that does not open is
    // passed over.
    for (const QString &leer : {relay.dataLeer(), relay.dataLeer() + QStringLiteral("-wal")}) {
        QFile f(leer);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhoud = f.readAll();
        EXPECT_FALSE(inhoud.contains(QByteArray::fromStdString(t.gasheer)));
        EXPECT_FALSE(inhoud.contains(QByteArray::fromStdString(t.lid)));
    }
    const QByteArray uit = relay.uitvoer();
    EXPECT_FALSE(uit.contains(QByteArray::fromStdString(t.gasheer)));
    EXPECT_FALSE(uit.contains(QByteArray::fromStdString(t.lid)));
    EXPECT_FALSE(uit.contains("geheimeliggaam"));
}

TEST(RelayPerk, VersoekePerMinuut)
{
    RelayProses relay{{QStringLiteral("--per-minuut"), QStringLiteral("5")}};
    ASSERT_TRUE(relay.begin());
    auto kl = kliënt(relay);
    auto &k = *kl;
    Tokens t;
    ASSERT_EQ(status(k.Put(t.pad().c_str(), t.albei(), "", "text/plain")), 201);
    // A minute boundary may fall inside the loop; twelve requests still pass a bound of five.
    bool perk = false;
    // Split over two minutes, the worst case is 6 and 6, still over five on each side. Once a 429
    // is seen, the || sends no more requests.
    for (int i = 0; i < 12; ++i)
        perk = perk || status(k.Get((t.boodskappe() + "?na=0").c_str(), t.lidKop())) == 429;
    EXPECT_TRUE(perk);
    Tokens ander;
    EXPECT_EQ(status(k.Put(ander.pad().c_str(), ander.albei(), "", "text/plain")), 201) << "the bound is per table";
}

TEST(RelayPerk, VreemdesPutNieDieLedeUit)
{
    RelayProses relay{{QStringLiteral("--per-minuut"), QStringLiteral("5")}};
    ASSERT_TRUE(relay.begin());
    auto kl = kliënt(relay);
    auto &k = *kl;
    Tokens t;
    ASSERT_EQ(status(k.Put(t.pad().c_str(), t.albei(), "", "text/plain")), 201);
    // Someone who knows the id but not the tokens: wrong member token, foreign host token.
    Tokens vreemd;
    // 24 refused requests against a bound of five: if they counted against the member, the last
    // GET would get 429.
    for (int i = 0; i < 12; ++i) {
        k.Get((t.boodskappe() + "?na=0").c_str(), vreemd.lidKop());
        k.Put(t.pad().c_str(), vreemd.albei(), "", "text/plain");
    }
    EXPECT_EQ(status(k.Get((t.boodskappe() + "?na=0").c_str(), t.lidKop())), 200);
}

TEST(RelayWeergawe, BedienLeer)
{
    QTemporaryDir gids;
    const QString pad = gids.filePath(QStringLiteral("weergawe.json"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"linux":{"kode":7,"naam":"1.2","skakel":"https://example.org"}})");
    f.close();
    RelayProses relay{{QStringLiteral("--weergawe"), pad}};
    ASSERT_TRUE(relay.begin());
    auto kl = kliënt(relay);
    auto &k = *kl;
    const auto r = k.Get("/weergawe.json");
    ASSERT_EQ(status(r), 200);
    EXPECT_EQ(r->body, R"({"linux":{"kode":7,"naam":"1.2","skakel":"https://example.org"}})");

    RelayProses sonder;
    ASSERT_TRUE(sonder.begin());
    EXPECT_EQ(status(kliënt(sonder)->Get("/weergawe.json")), 404);
}

// Status 2 stands for a command line the relay cannot use: a port that is not a number, or no
// arguments at all.
TEST(RelayOpsies, SlegteOpdragreël)
{
    QProcess p;
    p.start(RelayProses::program(), {QStringLiteral("--poort"), QStringLiteral("abc")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    p.start(RelayProses::program(), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
}

} // namespace
