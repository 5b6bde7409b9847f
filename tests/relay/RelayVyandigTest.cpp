// The relay against hostile and careless clients: framing, caps, bounds per member,
// quotas, a damaged data file, and a kill under load.
#include "RelayToets.h"

#include "core/kripto/Sha256.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

using namespace brenvala;
using brenvala::relay::RelayProses;
using brenvala::test::kliënt;
using brenvala::test::status;
using brenvala::test::Tokens;

namespace {

// The source address bron is bound before connecting, so that one test can appear to the relay as
// several clients: on Linux the whole 127 range is loopback. Gives null if no connection comes
// within a minute.
std::unique_ptr<QTcpSocket> verbind(int poort, const QString &bron = {})
{
    auto s = std::make_unique<QTcpSocket>();
    if (!bron.isEmpty())
        s->bind(QHostAddress(bron));
    s->connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(poort));
    if (!s->waitForConnected(60000))
        return nullptr;
    return s;
}

// Reads until the relay closes the connection, or `ms` pass (a relay that hangs).
QByteArray leesAlles(QTcpSocket &s, int ms = 60000)
{
    QByteArray uit;
    QDeadlineTimer sperdatum(ms);
    while (!sperdatum.hasExpired() && s.state() == QAbstractSocket::ConnectedState) {
        if (s.waitForReadyRead(static_cast<int>(std::max<qint64>(1, sperdatum.remainingTime()))))
            uit += s.readAll();
    }
    // Bytes that came in together with the close are still buffered after the loop ends.
    return uit + s.readAll();
}

// Sends `versoek` as it stands and gives the relay's whole reply.
QByteArray rou(int poort, const QByteArray &versoek, const QString &bron = {})
{
    auto s = verbind(poort, bron);
    if (!s)
        return {};
    s->write(versoek);
    s->waitForBytesWritten(60000);
    return leesAlles(*s);
}

// "HTTP/1.1 " is 9 characters long, so in "HTTP/1.1 413 ..." the three from position 9 are the
// code 413. Gives 0 where no reply came, as status() does.
int rouStatus(const QByteArray &antwoord)
{
    return antwoord.startsWith("HTTP/1.1 ") ? antwoord.mid(9, 3).toInt() : 0;
}

// The relay is not started in SetUp: each test calls begin() itself, because tests choose their
// own options or put a data file in place first. Raw requests go through rou(), which sends the
// bytes exactly as given; k serves the requests that are meant to be ordinary.
class RelayVyandig : public ::testing::Test
{
protected:
    // Each call gives a new relay and a client for its port. A test that wants to restart the same
    // relay on the same data file calls relay->begin() instead.
    void begin(QStringList ekstra = {})
    {
        relay = std::make_unique<RelayProses>(std::move(ekstra));
        ASSERT_TRUE(relay->begin()) << relay->uitvoer().toStdString();
        k = kliënt(*relay);
    }
    void registreer(const Tokens &w) { ASSERT_EQ(status(k->Put(w.pad().c_str(), w.albei(), "", "text/plain")), 201); }
    // Leaves the header block open: the caller adds further headers and the empty line that ends
    // it. Connection: close makes the relay end the connection, which is what leesAlles waits for.
    QByteArray kop(const Tokens &w, const char *metode, const std::string &pad) const
    {
        return QByteArray(metode) + " " + QByteArray::fromStdString(pad)
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Brenvala-Lid: " + QByteArray::fromStdString(w.lid)
            + "\r\nConnection: close\r\n";
    }

    std::unique_ptr<RelayProses> relay;
    std::unique_ptr<httplib::Client> k;
    Tokens t;
};

// Framing that a proxy and the relay could read apart is refused, as is a broken line or
// one folded onto the next, and a request without its one Host. After a refusal the
// connection is closed, also where the client asked to keep it: a request sent behind it
// is never answered.
TEST_F(RelayVyandig, StrengeRaam)
{
    begin();
    registreer(t);
    const QByteArray p = kop(t, "POST", t.boodskappe());
    const QByteArray lid = "X-Brenvala-Lid: " + QByteArray::fromStdString(t.lid) + "\r\n";
    const QByteArray pos = "POST " + QByteArray::fromStdString(t.boodskappe());
    // These ask to keep the connection, which a refusal does not.
    const QByteArray p10 = pos + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" + lid + "Connection: keep-alive\r\n";
    const QByteArray p11 = pos + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + lid;
    const QByteArray p10SonderHost = pos + " HTTP/1.0\r\n" + lid;
    const QByteArray p11SonderHost = pos + " HTTP/1.1\r\n" + lid;
    const QByteArray stukke = "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n";
    // The well formed cases with 201 use the same path and member token as the refused ones, so a
    // 400 comes from the framing and not from the rights or the table. A folded line is one that
    // starts with a space or a tab.
    const struct {
        const char *naam;
        QByteArray versoek;
        int status;
    } gevalle[] = {
        {"two lengths", p + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
        {"two equal lengths", p + "Content-Length: 3\r\nContent-Length: 3\r\n\r\nabc", 400},
        {"length and chunked", p + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
        {"chunked and length", p + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
        {"other coding", p + "Transfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
        {"line without colon", p + "Geen dubbelpunt hier\r\nContent-Length: 3\r\n\r\nabc", 400},
        {"space before colon", p + "Content-Length : 3\r\n\r\nabc", 400},
        {"bad length", p + "Content-Length: 3x\r\n\r\nabc", 400},
        {"length as a list", p + "Content-Length: 3, 3\r\n\r\nabc", 400},
        {"length with a sign", p + "Content-Length: +3\r\n\r\nabc", 400},
        {"length folded", p + "Content-Length:\r\n 3\r\n\r\nabc", 400},
        {"coding folded", p + "Transfer-Encoding:\r\n\tchunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 400},
        {"other header folded", p + "X-Vul: a\r\n b\r\nContent-Length: 3\r\n\r\nabc", 400},
        {"chunked, well formed", p + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 201},
        {"length, well formed", p + "Content-Length: 3\r\n\r\nabc", 201},
        {"over the cap, waiting to go on", p + "Expect: 100-continue\r\nContent-Length: 60001\r\n\r\n", 413},
        {"chunked in HTTP/1.0", p10 + stukke, 400},
        {"HTTP/1.1 without Host", p11SonderHost + "Content-Length: 3\r\n\r\nabc", 400},
        {"two Host headers", p11 + "Host: 127.0.0.1\r\nContent-Length: 3\r\n\r\nabc", 400},
        {"two Host headers apart", p11 + "Content-Length: 3\r\nhost: ander\r\n\r\nabc", 400},
        {"two Host headers in HTTP/1.0", p10 + "Host: ander\r\nContent-Length: 3\r\n\r\nabc", 400},
        {"HTTP/1.0 without Host", p10SonderHost + "Content-Length: 3\r\n\r\nabc", 201},
    };
    // Answered only on a connection kept open; it closes that one too.
    const QByteArray agter = "GET /weergawe.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // agter follows directly on the case's own bytes. If the relay went on reading after its
        // answer, this GET would get an answer of its own.
        const QByteArray a = rou(relay->poort(), g.versoek + agter);
        EXPECT_EQ(rouStatus(a), g.status) << a.left(200).toStdString();
        // This counts status lines, so an interim 100 ahead of the 413 in the Expect case would
        // fail here too.
        EXPECT_EQ(a.count("HTTP/1.1 "), 1) << "closed after the first answer";
    }
}

// A client that asks to go on before its body gets the go-ahead, then the answer.
TEST_F(RelayVyandig, GaanVoort)
{
    begin();
    registreer(t);
    auto s = verbind(relay->poort());
    ASSERT_TRUE(s);
    s->write(kop(t, "POST", t.boodskappe()) + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    ASSERT_TRUE(s->waitForReadyRead(60000));
    // Reading takes the interim answer out of the buffer, so that the next status line seen is
    // that of the final answer. The body is sent only after this.
    EXPECT_TRUE(s->readAll().startsWith("HTTP/1.1 100 Continue\r\n"));
    s->write("abc");
    EXPECT_EQ(rouStatus(leesAlles(*s)), 201);
}

// Headers past the cap are answered 431 and a body past it 413, before it is read.
TEST_F(RelayVyandig, KoppeEnLyfBegrens)
{
    begin();
    registreer(t);
    QByteArray baie = kop(t, "GET", t.boodskappe() + "?na=0");
    // 3000 lines of 31 to 34 bytes make about 100 kB of headers, none of them long by itself; the
    // request after this one has a single line that is too long instead.
    for (int i = 0; i < 3000; ++i)
        baie += "X-Vul-" + QByteArray::number(i) + ": " + QByteArray(20, 'v') + "\r\n";
    EXPECT_EQ(rouStatus(rou(relay->poort(), baie + "\r\n")), 431);
    EXPECT_EQ(rouStatus(rou(relay->poort(), kop(t, "GET", "/" + std::string(20000, 'a')) + "\r\n")), 431);

    EXPECT_EQ(rouStatus(rou(relay->poort(), kop(t, "POST", t.boodskappe()) + "Content-Length: 300000000\r\n\r\nabc")),
              413)
        << "a length over the cap is refused before the body";

    // A chunked body of up to 64 MB: the refusal comes long before it is sent.
    auto s = verbind(relay->poort());
    ASSERT_TRUE(s);
    // This is not the path of a table, so the cap on the body has to hold apart from the route,
    // and no length tells the relay beforehand how much is coming.
    s->write(kop(t, "POST", "/ander/pad") + "Transfer-Encoding: chunked\r\n\r\n");
    // Chunk sizes are hexadecimal: 2000 is 8192 bytes, and with the size line and the closing line
    // break each piece comes to 8200.
    const QByteArray stuk = "2000\r\n" + QByteArray(0x2000, 'a') + "\r\n";
    qint64 gestuur = 0;
    QByteArray antwoord;
    while (gestuur < 64LL * 1024 * 1024 && s->state() == QAbstractSocket::ConnectedState && antwoord.isEmpty()) {
        s->write(stuk);
        gestuur += stuk.size();
        s->waitForBytesWritten(100);
        if (s->bytesAvailable() || s->waitForReadyRead(0))
            antwoord += s->readAll();
    }
    antwoord += leesAlles(*s);
    EXPECT_EQ(rouStatus(antwoord), 413);
    // gestuur also counts what is only queued in socket buffers, so it may run well past the cap
    // before the refusal is seen; 16 MB is still a quarter of what the loop would send to a relay
    // that read to the end.
    EXPECT_LT(gestuur, 16LL * 1024 * 1024);
    EXPECT_EQ(status(k->Get((t.boodskappe() + "?na=0").c_str(), t.lidKop())), 200);
}

// One member's burst spends only its own lane's bound at its own address.
TEST_F(RelayVyandig, EenLidSeStoot)
{
    begin({QStringLiteral("--per-minuut"), QStringLiteral("5")});
    registreer(t);
    const QByteArray haal = kop(t, "GET", t.boodskappe() + "?na=0") + "\r\n";
    bool perk = false;
    // The bound of five is passed even if a new minute starts half way, 6 and 6. rou() opens a new
    // connection for each request, so the count cannot hang on the connection.
    for (int i = 0; i < 12; ++i)
        perk = perk || rouStatus(rou(relay->poort(), haal, QStringLiteral("127.0.0.3"))) == 429;
    ASSERT_TRUE(perk);
    EXPECT_EQ(rouStatus(rou(relay->poort(), haal, QStringLiteral("127.0.0.4"))), 200) << "a guest elsewhere";
    // The same address and member token as the burst; the added host token moves the request to
    // the host lane.
    const QByteArray gasheerHaal = kop(t, "GET", t.boodskappe() + "?na=0")
        + "X-Brenvala-Gasheer: " + QByteArray::fromStdString(t.gasheer) + "\r\n\r\n";
    EXPECT_EQ(rouStatus(rou(relay->poort(), gasheerHaal, QStringLiteral("127.0.0.3"))), 200)
        << "the host at the same address";
    EXPECT_EQ(status(k->Get((t.boodskappe() + "?na=0").c_str(), t.albei())), 200) << "the host lane";
    EXPECT_EQ(status(k->Post(t.boodskappe().c_str(), t.albei(), "gasheer", "text/plain")), 201);
}

TEST_F(RelayVyandig, Kwotas)
{
    // Limits small enough to reach: two tables an hour, 100000 bytes and three messages to a lane,
    // and 1 MB for the whole store.
    begin({QStringLiteral("--tafels-per-uur"), QStringLiteral("2"), QStringLiteral("--maks-tafel-grepe"),
           QStringLiteral("100000"), QStringLiteral("--maks-data-mb"), QStringLiteral("1"),
           QStringLiteral("--maks-boodskappe"), QStringLiteral("3")});
    Tokens a, b, c;
    registreer(a);
    registreer(b);
    auto r = k->Put(c.pad().c_str(), c.albei(), "", "text/plain");
    EXPECT_EQ(status(r), 429);
    EXPECT_EQ(r->body, "{\"fout\":\"tafels\"}");
    EXPECT_EQ(status(k->Put(a.pad().c_str(), a.albei(), "", "text/plain")), 200) << "a repeated PUT is no new table";

    const std::string groot(60000, 'q');
    EXPECT_EQ(status(k->Post(a.boodskappe().c_str(), a.lidKop(), groot, "text/plain")), 201);
    // 60000 + 60000 passes 100000. The refused message is not counted, so the 5 bytes of klein
    // still fit on top of the first 60000.
    r = k->Post(a.boodskappe().c_str(), a.lidKop(), groot, "text/plain");
    EXPECT_EQ(status(r), 507);
    EXPECT_EQ(r->body, "{\"fout\":\"vol\"}");
    EXPECT_EQ(status(k->Post(a.boodskappe().c_str(), a.lidKop(), "klein", "text/plain")), 201) << "what still fits";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(status(k->Post(b.boodskappe().c_str(), b.lidKop(), "b" + std::to_string(i), "text/plain")), 201);
    r = k->Post(b.boodskappe().c_str(), b.lidKop(), "b3", "text/plain");
    EXPECT_EQ(status(r), 507) << "the messages of a table are bounded in number too";
    EXPECT_EQ(r->body, "{\"fout\":\"vol\"}");
    EXPECT_EQ(status(k->Post(b.boodskappe().c_str(), b.albei(), "gasheer", "text/plain")), 201)
        << "a full guest lane leaves the host lane its own bounds";

    // The whole store: 1 MiB over many tables.
    int geskep = 0;
    bool vol = false;
    // Two tables an hour is counted per address, so each PUT comes from an address of its own;
    // otherwise a 429 would come long before the store is full.
    for (int i = 0; i < 40 && !vol; ++i) {
        Tokens w;
        const QByteArray put = "PUT " + QByteArray::fromStdString(w.pad()) + " HTTP/1.1\r\nHost: x\r\nX-Brenvala-Lid: "
            + QByteArray::fromStdString(w.lid) + "\r\nX-Brenvala-Gasheer: " + QByteArray::fromStdString(w.gasheer)
            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        const QString bron = QStringLiteral("127.0.1.%1").arg(i + 1);
        ASSERT_EQ(rouStatus(rou(relay->poort(), put, bron)), 201);
        ++geskep;
        for (int j = 0; j < 1 && !vol; ++j) {
            r = k->Post(w.boodskappe().c_str(), w.lidKop(), groot, "text/plain");
            // The body tells the two kinds of 507 apart: vol is a full lane, stoor vol the whole
            // store. One message of 60000 bytes does not fill a lane of 100000.
            vol = status(r) == 507 && r->body == "{\"fout\":\"stoor vol\"}";
            if (!vol) {
                ASSERT_EQ(status(r), 201);
            }
        }
    }
    EXPECT_TRUE(vol);
    // 1 MiB is 1048576 bytes. Table a holds 60005 and b a few, so 16 more bodies of 60000 bring
    // the messages to about 1020000 and the 17th does not fit; 20 leaves some room.
    EXPECT_LE(geskep, 20);
}

// A data file from before the byte counts: the relay adds them, summed from the messages.
TEST_F(RelayVyandig, OuLeerKryTellings)
{
    // Made but not started, so that the old data file can be written at its path before the relay
    // opens it.
    relay = std::make_unique<RelayProses>(QStringList{QStringLiteral("--maks-tafel-grepe"), QStringLiteral("10")});
    // The store holds the SHA-256 of the token text as sent, not of the bytes it decodes to; hex
    // fits the X'...' blob literals below.
    const auto hash = [](const std::string &token) {
        return Sha256::hash(QByteArray::fromStdString(token)).toHex().toStdString();
    };
    // Two messages of eight bytes, one in each lane, and laaste 2 to match. geskep is the present
    // time, since a table that is too old would be answered as unknown.
    brenvala::test::sql(
        relay->dataLeer(),
        "CREATE TABLE tafel (id TEXT PRIMARY KEY, lid BLOB NOT NULL, gasheer BLOB NOT NULL, geskep INTEGER NOT NULL,"
        " laaste INTEGER NOT NULL);"
        "CREATE TABLE boodskap (tafel TEXT NOT NULL, n INTEGER NOT NULL, baan TEXT NOT NULL, ct TEXT NOT NULL,"
        " PRIMARY KEY (tafel, n)) WITHOUT ROWID;"
        "INSERT INTO tafel VALUES ('"
            + t.id + "', X'" + hash(t.lid) + "', X'" + hash(t.gasheer) + "', "
            + std::to_string(QDateTime::currentMSecsSinceEpoch())
            + ", 2);"
              "INSERT INTO boodskap VALUES ('"
            + t.id + "', 1, 'g', 'gggggggg'), ('" + t.id + "', 2, 'h', 'hhhhhhhh');");
    ASSERT_TRUE(relay->begin()) << relay->uitvoer().toStdString();
    k = kliënt(*relay);
    EXPECT_EQ(status(k->Put(t.pad().c_str(), t.albei(), "", "text/plain")), 200);
    EXPECT_EQ(status(k->Post(t.boodskappe().c_str(), t.lidKop(), "ggg", "text/plain")), 507) << "8 + 3 bytes pass 10";
    EXPECT_EQ(status(k->Post(t.boodskappe().c_str(), t.albei(), "hh", "text/plain")), 201) << "8 + 2 bytes do not";
    const auto r = k->Get((t.boodskappe() + "?na=0").c_str(), t.lidKop());
    ASSERT_EQ(status(r), 200);
    // The new message is number 3: numbering goes on from the stored laaste, and the refused post
    // used no number.
    EXPECT_TRUE(r->body.ends_with("}],\"tot\":3,\"laaste\":3}")) << r->body;
}

TEST_F(RelayVyandig, LeerRegte)
{
    QTemporaryDir gids;
    const QString data = gids.filePath(QStringLiteral("nuut/relay.sqlite"));
    QProcess p;
    // Merged so that output on either channel ends the wait below; the first output is taken as
    // the sign that the files exist.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(RelayProses::program(), {QStringLiteral("--data"), data, QStringLiteral("--poort"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForReadyRead(60000));
    p.terminate();
    p.waitForFinished(5000);
    // Qt keeps the rights in four hex digits: owner, user, group and others. The mask keeps them
    // all, so the comparisons also fail when group or others have a right.
    const auto regte = [](const QString &pad) { return QFileInfo(pad).permissions() & 0x7777; };
    EXPECT_EQ(regte(gids.filePath(QStringLiteral("nuut"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                  | QFile::ExeUser);
    for (const QString &leer : {data, data + QStringLiteral("-sleutel")})
        EXPECT_EQ(regte(leer), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << leer.toStdString();
}

// The key of the addresses that created tables is made once and kept beside the data file,
// the same after a restart; one that is not a key stops the relay with its name, left as
// it is.
TEST_F(RelayVyandig, SleutelLeer)
{
    begin();
    QFile sleutel(relay->dataLeer() + QStringLiteral("-sleutel"));
    ASSERT_TRUE(sleutel.open(QIODevice::ReadOnly));
    const QByteArray eerste = sleutel.readAll();
    sleutel.close();
    EXPECT_EQ(eerste.size(), 32);
    relay->stop();
    ASSERT_TRUE(relay->begin()) << relay->uitvoer().toStdString();
    relay->stop();
    ASSERT_TRUE(sleutel.open(QIODevice::ReadOnly));
    EXPECT_EQ(sleutel.readAll(), eerste) << "the same key after a restart";
    sleutel.close();

    ASSERT_TRUE(sleutel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(sleutel.write("kort"), 4);
    sleutel.close();
    // Started directly, since the test needs the exit status and the error output of a relay that
    // does not come up.
    QProcess p;
    p.start(RelayProses::program(),
            {QStringLiteral("--data"), relay->dataLeer(), QStringLiteral("--poort"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString fout = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fout.contains(sleutel.fileName())) << fout.toStdString();
    ASSERT_TRUE(sleutel.open(QIODevice::ReadOnly));
    EXPECT_EQ(sleutel.readAll(), "kort");
}

// A data file that fails its check at start: the relay says so, ends with a status of its
// own, and leaves the file as it was (a fresh one would lose every table).
TEST_F(RelayVyandig, BeskadigdeLeerBlyStaan)
{
    // With SQLite's usual page size of 4096, the first case overwrites the second page and keeps
    // the first with its header, so the file still looks like a database. The second case has no
    // header at all.
    const struct {
        const char *naam;
        void (*skade)(QByteArray &);
    } gevalle[] = {
        {"a damaged page", [](QByteArray &b) { std::fill(b.begin() + 4096, b.begin() + 8192, '\x5a'); }},
        {"not a database", [](QByteArray &b) { b = QByteArray(8192, 'x'); }},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        begin();
        registreer(t);
        ASSERT_EQ(status(k->Post(t.boodskappe().c_str(), t.lidKop(), "voor", "text/plain")), 201);
        relay->stop();
        QFile f(relay->dataLeer());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray inhoud = f.readAll();
        ASSERT_GE(inhoud.size(), 8192);
        g.skade(inhoud);
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(inhoud), inhoud.size());
        // The second case is 8192 bytes whatever the size was before; without the cut, old pages
        // could stay behind it.
        ASSERT_TRUE(f.resize(inhoud.size()));
        f.close();

        QProcess p;
        p.start(RelayProses::program(),
                {QStringLiteral("--data"), relay->dataLeer(), QStringLiteral("--poort"), QStringLiteral("0")});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 3);
        const QString fout = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(fout.contains(QStringLiteral("beskadig"))) << fout.toStdString();
        EXPECT_TRUE(fout.contains(relay->dataLeer())) << fout.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "it never listened";
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), inhoud) << "left as it was";
    }
}

// A page stays below what the client's HTTP layer takes, however large the messages.
TEST_F(RelayVyandig, BladsyInGrepeBegrens)
{
    begin();
    registreer(t);
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(status(k->Post(t.boodskappe().c_str(), t.lidKop(), std::string(60000, 'a' + i % 26), "text/plain")),
                  201);
    ASSERT_EQ(status(k->Post(t.boodskappe().c_str(), t.lidKop(), "klein", "text/plain")), 201);
    int64_t na = 0;
    int bladsye = 0;
    std::string laaste;
    // The tot of one page is the na of the next, up to message 31. The bound of 20 pages ends the
    // loop if the pages turn out far too small.
    while (na < 31 && bladsye < 20) {
        const auto r = k->Get((t.boodskappe() + "?na=" + std::to_string(na)).c_str(), t.lidKop());
        ASSERT_EQ(status(r), 200);
        EXPECT_LT(r->body.size(), 1000000u);
        const auto p = r->body.find("\"tot\":");
        ASSERT_NE(p, std::string::npos);
        const int64_t tot = std::stoll(r->body.substr(p + 6));
        ASSERT_GT(tot, na) << "every page moves on";
        na = tot;
        laaste = r->body;
        ++bladsye;
    }
    EXPECT_EQ(na, 31);
    // The messages hold 1800005 bytes in all, which two pages just under the 1000000 limit could
    // carry; this asks for at least three.
    EXPECT_GT(bladsye, 2);
    EXPECT_NE(laaste.find("\"ct\":\"klein\""), std::string::npos);
}

// Posts from several clients while the relay is killed: every acknowledged message is
// there after the restart, under the number it was acknowledged with.
TEST_F(RelayVyandig, Kill9VerloorNiks)
{
    begin();
    registreer(t);
    std::mutex slot;
    std::map<int64_t, std::string> erken;
    std::atomic<bool> klaar{false};
    std::vector<std::thread> skrywers;
    skrywers.reserve(6);
    for (int w = 0; w < 6; ++w) {
        skrywers.emplace_back([&, w] {
            httplib::Client c("127.0.0.1", relay->poort());
            // Short, so that writers left hanging on the killed relay give up in seconds and the
            // joins do not take long.
            c.set_read_timeout(2, 0);
            c.set_connection_timeout(2, 0);
            for (int i = 0; i < 5000 && !klaar; ++i) {
                const std::string ct = "s" + std::to_string(w) + "b" + std::to_string(i);
                const auto r = c.Post(t.boodskappe().c_str(), t.lidKop(), ct, "text/plain");
                // A post whose reply was lost may or may not be stored; a 201 is the promise that
                // is checked.
                if (r && r->status == 201) {
                    std::lock_guard hou(slot);
                    // The body has the form {"n":17}, with the number from position 5.
                    erken[std::stoll(r->body.substr(5))] = ct;
                }
            }
        });
    }
    // Killed while the writers are in full flow, two hundred messages acknowledged. Looked
    // at under the writers' lock only: ThreadSanitizer does not follow the lock through a
    // condition variable's timed wait and would take the map for shared unguarded.
    const auto uiterste = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        {
            std::lock_guard hou(slot);
            if (erken.size() >= 200)
                break;
        }
        if (std::chrono::steady_clock::now() > uiterste)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The kill comes before klaar is set, so that posts are still under way; the other order would
    // let the writers stop first.
    relay->stop(true);
    klaar = true;
    for (auto &s : skrywers)
        s.join();
    ASSERT_GE(erken.size(), 200u);
    ASSERT_TRUE(relay->begin());
    k = kliënt(*relay);
    std::string alles;
    // Walks the pages from the start and joins their bodies, until tot reaches laaste and no
    // message is left to fetch.
    for (int64_t na = 0;;) {
        const auto r = k->Get((t.boodskappe() + "?na=" + std::to_string(na)).c_str(), t.lidKop());
        ASSERT_EQ(status(r), 200);
        alles += r->body;
        const int64_t tot = std::stoll(r->body.substr(r->body.find("\"tot\":") + 6));
        const int64_t laaste = std::stoll(r->body.substr(r->body.find("\"laaste\":") + 9));
        if (tot >= laaste)
            break;
        na = tot;
    }
    // The whole object is searched for, closing quote and brace included, so s0b1 is not found
    // inside s0b10. Messages that were stored but not acknowledged may be there too and do not
    // matter.
    for (const auto &[n, ct] : erken)
        EXPECT_NE(alles.find("{\"n\":" + std::to_string(n) + ",\"baan\":\"g\",\"ct\":\"" + ct + "\"}"),
                  std::string::npos)
            << n;
}

} // namespace
