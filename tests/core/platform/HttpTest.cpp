/*
 * Runs httpVersoek against a real server in the same process and checks what the caller gets for
 * headers, bodies, redirects, cookies, time-outs and refused addresses. A test asks for a path
 * that makes the server behave in a certain way, waits for the answer, and compares its status and
 * body. The server counts the requests it handles, which tells an address refused before sending
 * from an answer thrown away after. Server handlers run on other threads than the test, so what
 * they share is atomic or behind a mutex.
 */
#include "core/platform/Http.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace brenvala::test {
namespace {

// A small HTTP server on a loopback port, on its own thread.
class ToetsBediener
{
public:
    // Routes are registered before the port is bound, and the constructor returns when the accept
    // loop runs, so a test can send at once. `anderPoort` matters for /na-ander alone.
    explicit ToetsBediener(const char *gasheer = "127.0.0.1", int anderPoort = 0)
    {
        m_bediener.Get("/eggo", [this](const httplib::Request &v, httplib::Response &a) { eggo(v, a); });
        m_bediener.Post("/eggo", [this](const httplib::Request &v, httplib::Response &a) { eggo(v, a); });
        m_bediener.Put("/eggo", [this](const httplib::Request &v, httplib::Response &a) { eggo(v, a); });
        m_bediener.Get("/404", [this](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            a.status = 404;
            a.set_content("nie gevind nie", "text/plain");
        });
        m_bediener.Get(R"(/status/(\d+))", [this](const httplib::Request &v, httplib::Response &a) {
            ++versoeke;
            a.status = std::stoi(v.matches[1]);
            a.set_content("status " + std::string(v.matches[1]), "text/plain");
        });
        m_bediener.Get(R"(/grootte/(\d+))", [this](const httplib::Request &v, httplib::Response &a) {
            ++versoeke;
            a.set_content(std::string(std::stoul(v.matches[1]), 'a'), "text/plain");
        });
        m_bediener.Get("/stroom", [this](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            // Called again and again with the count of bytes sent so far. Without a Content-Length
            // the client cannot know the size beforehand and has to count as it reads; passing 64
            // MiB ends the stream if the client does not hang up.
            a.set_chunked_content_provider("text/plain", [this](size_t gestuur, httplib::DataSink &sink) {
                if (m_stop || gestuur > (64u << 20))
                    return false;
                const std::string stuk(64 * 1024, 'b');
                return sink.write(stuk.data(), stuk.size());
            });
        });
        m_bediener.Get(R"(/utf8/(\w+))", [this](const httplib::Request &v, httplib::Response &a) {
            ++versoeke;
            const std::string soort = v.matches[1];
            std::string liggaam = "goed: \xc3\xab \xf0\x9f\x98\x80";
            // One broken form each: a lead byte without its continuation, an overlong "/", the
            // surrogate U+D800, and a three-byte sequence cut after two. Another word, such as
            // goed, keeps the valid text with U+00EB and U+1F600.
            if (soort == "ongeldig")
                liggaam = "\xc3\x28";
            else if (soort == "oorlang")
                liggaam = "\xc0\xaf";
            else if (soort == "surrogaat")
                liggaam = "\xed\xa0\x80";
            else if (soort == "afgekap")
                liggaam = "abc\xe2\x82";
            a.set_content(liggaam, "text/plain");
        });
        // Answers after 30 s (or when the server stops): far past any time-out a test sets.
        m_bediener.Get("/stadig", [this](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            for (int i = 0; i < 3000 && !m_stop; ++i)
                std::this_thread::sleep_for(10ms);
            a.set_content("te laat", "text/plain");
        });
        m_bediener.Get("/drup", [this](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            a.set_chunked_content_provider("text/plain", [this](size_t gestuur, httplib::DataSink &sink) {
                if (gestuur == 0)
                    return sink.write("x", 1);
                // After the first byte comes silence, so the time-out has to work in the middle of
                // a body as well as before its start.
                for (int i = 0; i < 3000 && !m_stop; ++i)
                    std::this_thread::sleep_for(10ms);
                return false;
            });
        });
        m_bediener.Get("/aanstuur", [this](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            a.set_redirect("/eggo");
        });
        m_bediener.Get("/na-ander", [this, anderPoort](const httplib::Request &, httplib::Response &a) {
            ++versoeke;
            // The host is the same and the port differs, which is enough to make it another
            // origin.
            a.set_redirect("http://127.0.0.1:" + std::to_string(anderPoort) + "/eggo");
        });
        m_bediener.Get("/koekie", [this](const httplib::Request &v, httplib::Response &a) {
            ++versoeke;
            a.set_header("Set-Cookie", "sessie=geheim; Path=/");
            // The body repeats the Cookie header, so an empty body means that none was sent.
            a.set_content(v.get_header_value("Cookie"), "text/plain");
        });
        // One request per connection, so that stop() need not wait out keep-alive.
        m_bediener.set_keep_alive_max_count(1);
        // Binding here, before the thread starts, gives `poort` its value before a caller can read
        // it.
        poort = m_bediener.bind_to_any_port(gasheer);
        m_draad = std::thread([this] { m_bediener.listen_after_bind(); });
        // stop() before the accept loop runs would be lost.
        while (!m_bediener.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~ToetsBediener()
    {
        // The flag comes first so that handlers still waiting or streaming leave their loops;
        // stop() then ends the accept loop. The thread must be joined before the members it uses
        // are destroyed.
        m_stop = true;
        m_bediener.stop();
        m_draad.join();
    }

    QString url(const char *pad) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(poort).arg(QLatin1String(pad));
    }

    std::string laasteVersoek() const
    {
        std::lock_guard slot(m_slot);
        return m_laaste;
    }

    int poort = 0;
    std::atomic<int> versoeke{0};

private:
    void eggo(const httplib::Request &v, httplib::Response &a)
    {
        ++versoeke;
        // The answer is the request as text: method, one line per header, an empty line, then the
        // body. Tests search it for what was sent.
        std::string teks = v.method + "\n";
        for (const auto &[naam, waarde] : v.headers)
            teks.append(naam).append(": ").append(waarde).append("\n");
        teks += '\n';
        teks += v.body;
        {
            std::lock_guard slot(m_slot);
            m_laaste = teks;
        }
        a.set_content(teks, "text/plain; charset=utf-8");
    }

    httplib::Server m_bediener;
    std::thread m_draad;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_slot;
    std::string m_laaste;
};

HttpAntwoord versoek(const QString &metode, const QString &url, QMap<QString, QString> koppe = {},
                     std::optional<QString> liggaam = std::nullopt)
{
    return wagVir(httpVersoek(metode, url, std::move(koppe), std::move(liggaam)));
}

int tel(const QString &teks, const QString &stuk)
{
    // Header names do not depend on case, so content-type and Content-Type count alike.
    return static_cast<int>(teks.count(stuk, Qt::CaseInsensitive));
}

class Http : public ::testing::Test
{
protected:
    ToetsBediener bediener;
};

TEST_F(Http, KoppeEnLiggaam)
{
    {
        SCOPED_TRACE("POST with body");
        const HttpAntwoord a = versoek(QStringLiteral("POST"), bediener.url("/eggo"),
                                       {{QStringLiteral("content-type"), QStringLiteral("application/json")},
                                        {QStringLiteral("X-Brenvala-Lid"), QStringLiteral("lid-teken")}},
                                       QStringLiteral("hallo \u00eb"));
        EXPECT_EQ(a.status, 200);
        EXPECT_TRUE(a.liggaam.startsWith(QStringLiteral("POST\n")));
        // The caller's application/json gives way to text/plain, and the count of 1 shows it was
        // replaced, not joined by a second header.
        EXPECT_EQ(tel(a.liggaam, QStringLiteral("Content-Type:")), 1);
        EXPECT_TRUE(
            a.liggaam.contains(QStringLiteral("Content-Type: text/plain; charset=utf-8\n"), Qt::CaseInsensitive));
        EXPECT_TRUE(a.liggaam.contains(QStringLiteral("X-Brenvala-Lid: lid-teken\n"), Qt::CaseInsensitive));
        EXPECT_TRUE(a.liggaam.contains(QStringLiteral("User-Agent: Brenvala\n")));
        EXPECT_TRUE(a.liggaam.endsWith(QStringLiteral("\n\nhallo \u00eb")));
    }
    {
        SCOPED_TRACE("GET without body, own User-Agent");
        const HttpAntwoord a = versoek(QStringLiteral("GET"), bediener.url("/eggo"),
                                       {{QStringLiteral("User-Agent"), QStringLiteral("Toets/1")}});
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(tel(a.liggaam, QStringLiteral("Content-Type:")), 0);
        EXPECT_EQ(tel(a.liggaam, QStringLiteral("User-Agent:")), 1);
        EXPECT_TRUE(a.liggaam.contains(QStringLiteral("User-Agent: Toets/1\n")));
    }
    {
        SCOPED_TRACE("PUT");
        // A null QString still makes an optional that holds a value, so this is a PUT with an
        // empty body, not one without a body.
        const HttpAntwoord a = versoek(QStringLiteral("PUT"), bediener.url("/eggo"), {}, QString());
        EXPECT_EQ(a.status, 200);
        EXPECT_TRUE(a.liggaam.startsWith(QStringLiteral("PUT\n")));
    }
}

TEST_F(Http, FoutstatusHouLiggaam)
{
    const HttpAntwoord a = versoek(QStringLiteral("GET"), bediener.url("/404"));
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.liggaam, QStringLiteral("nie gevind nie"));

    // Every status the relay answers with reaches the caller as it is.
    for (const int status : {400, 401, 403, 409, 411, 413, 429, 500, 503}) {
        SCOPED_TRACE(status);
        const HttpAntwoord b = versoek(QStringLiteral("GET"),
                                       bediener.url(("/status/" + std::to_string(status)).c_str()));
        EXPECT_EQ(b.status, status);
        EXPECT_EQ(b.liggaam, QStringLiteral("status %1").arg(status));
    }
}

TEST_F(Http, LiggaamTotEenMiljoenGrepe)
{
    // The cap is inclusive: 1,000,000 bytes arrive whole, while one byte more gives an empty body,
    // not a shortened one. The status is kept in both cases.
    const HttpAntwoord presies = versoek(QStringLiteral("GET"), bediener.url("/grootte/1000000"));
    EXPECT_EQ(presies.status, 200);
    EXPECT_EQ(presies.liggaam.size(), 1000000);

    const HttpAntwoord oor = versoek(QStringLiteral("GET"), bediener.url("/grootte/1000001"));
    EXPECT_EQ(oor.status, 200);
    EXPECT_TRUE(oor.liggaam.isEmpty());

    // An endless body is cut off at the cap, not read to the end.
    const HttpAntwoord stroom = versoek(QStringLiteral("GET"), bediener.url("/stroom"));
    EXPECT_EQ(stroom.status, 200);
    EXPECT_TRUE(stroom.liggaam.isEmpty());
}

// A caller that lets go of its task at once: the request still runs to its end, its body
// cut off by the reading slot, and the reply is freed after the coroutine is gone.
TEST_F(Http, LosgelateVersoekLoopTotDieEinde)
{
    std::optional<HttpAntwoord> uit;
    QEventLoop lus;
    // The lambda captures nothing: parameters are copied into the coroutine's frame, while
    // captures would belong to the lambda object. `u` and `l` point at locals of the test, which
    // is why it waits for the loop below.
    const auto roeper = [](QString url, std::optional<HttpAntwoord> *u, QEventLoop *l) -> QCoro::Task<> {
        *u = co_await httpVersoek(QStringLiteral("GET"), std::move(url), {}, std::nullopt);
        l->quit();
    };
    roeper(bediener.url("/stroom"), &uit, &lus); // its task goes at once
    QTimer::singleShot(60s, &lus, &QEventLoop::quit); // only a hang ends here
    // If the coroutine has already finished, its quit() came before exec() and has no effect, and
    // the loop would run until the 60 s timer.
    if (!uit)
        lus.exec();
    ASSERT_TRUE(uit.has_value());
    EXPECT_EQ(uit->status, 200);
    EXPECT_TRUE(uit->liggaam.isEmpty());
    // Carries out pending deleteLater() calls now, so that the freeing happens inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Http, SlegsStrengeUtf8)
{
    const struct {
        const char *pad;
        bool leeg;
    } gevalle[] = {
        {"/utf8/goed", false},     {"/utf8/ongeldig", true}, {"/utf8/oorlang", true},
        {"/utf8/surrogaat", true}, {"/utf8/afgekap", true},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.pad);
        const HttpAntwoord a = versoek(QStringLiteral("GET"), bediener.url(g.pad));
        EXPECT_EQ(a.status, 200);
        // One bad sequence empties the whole body: "abc" followed by a cut sequence does not come
        // back as "abc", nor with replacement characters.
        EXPECT_EQ(a.liggaam.isEmpty(), g.leeg);
        if (!g.leeg) {
            EXPECT_EQ(a.liggaam, QStringLiteral("goed: \u00eb \U0001F600"));
        }
    }
}

TEST_F(Http, AanstuurGeeStatusNul)
{
    const HttpAntwoord a = versoek(QStringLiteral("GET"), bediener.url("/aanstuur"));
    // The redirect within the origin is followed, as the two requests and the echoed GET show, yet
    // the caller sees status 0 with the body of the second answer.
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.liggaam.startsWith(QStringLiteral("GET\n")));
    EXPECT_EQ(bediener.versoeke, 2);
}

TEST(HttpAanstuur, NooitNaAnderOorsprongNie)
{
    ToetsBediener ander;
    ToetsBediener bediener("127.0.0.1", ander.poort);
    const HttpAntwoord a = versoek(QStringLiteral("GET"), bediener.url("/na-ander"),
                                   {{QStringLiteral("X-Brenvala-Gasheer"), QStringLiteral("geheim")}});
    // The first server was asked and the second was not, so the header with its value did not go
    // on to the other origin.
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(bediener.versoeke, 1);
    EXPECT_EQ(ander.versoeke, 0);
}

TEST_F(Http, GeenKoekies)
{
    EXPECT_EQ(versoek(QStringLiteral("GET"), bediener.url("/koekie")).status, 200);
    // The first answer set a cookie with Path=/, so a client with a cookie jar would send it here
    // and to /eggo too.
    const HttpAntwoord tweede = versoek(QStringLiteral("GET"), bediener.url("/koekie"));
    EXPECT_EQ(tweede.status, 200);
    EXPECT_TRUE(tweede.liggaam.isEmpty());
    EXPECT_EQ(tel(versoek(QStringLiteral("GET"), bediener.url("/eggo")).liggaam, QStringLiteral("Cookie:")), 0);
}

TEST_F(Http, TydUitSonderDataGeeStatusNul)
{
    // The server would answer only after 30 s: status 0 is the time-out's.
    const auto vorige = stelHttpTydUit(300ms);
    const HttpAntwoord stadig = versoek(QStringLiteral("GET"), bediener.url("/stadig"));
    const HttpAntwoord drup = versoek(QStringLiteral("GET"), bediener.url("/drup"));
    stelHttpTydUit(vorige);
    EXPECT_EQ(stadig.status, 0);
    EXPECT_TRUE(stadig.liggaam.isEmpty());
    // The byte that did arrive is dropped: the body is empty, not "x".
    EXPECT_EQ(drup.status, 0);
    EXPECT_TRUE(drup.liggaam.isEmpty());
}

TEST_F(Http, GeweierdeAdresseStuurNiks)
{
    const QString poort = QString::number(bediener.poort);
    // Refused forms: schemes in capitals, an IPv4 address mapped into IPv6, a name that merely
    // begins with the loopback address, plain http to another host, another scheme or none, no
    // host, a space in the host, and a null text.
    const QString gevalle[] = {
        QStringLiteral("HTTP://127.0.0.1:%1/eggo").arg(poort),
        QStringLiteral("HTTPS://127.0.0.1:%1/eggo").arg(poort),
        QStringLiteral("http://[::ffff:127.0.0.1]:%1/eggo").arg(poort),
        QStringLiteral("http://127.0.0.1.example:%1/eggo").arg(poort),
        QStringLiteral("http://brenvala.example/eggo"),
        QStringLiteral("ftp://127.0.0.1:%1/eggo").arg(poort),
        QStringLiteral("127.0.0.1:%1/eggo").arg(poort),
        QStringLiteral("https://"),
        QStringLiteral("https://exa mple.com/"),
        QString(),
    };
    for (const QString &url : gevalle) {
        SCOPED_TRACE(url.toStdString());
        const HttpAntwoord a = versoek(QStringLiteral("GET"), url);
        EXPECT_EQ(a.status, 0);
        EXPECT_TRUE(a.liggaam.isEmpty());
    }
    // Several of these would reach this server if sent; the count of 0 shows that they were
    // stopped before.
    EXPECT_EQ(bediener.versoeke, 0);
}

TEST(HttpLoopback, HttpNaNieLoopbackAdresStuurNiks)
{
    // Listen on every address, then ask through one that is not loopback.
    ToetsBediener bediener("0.0.0.0");
    QString ander;
    // Takes the machine's first IPv4 address outside loopback. The server listens there too, so a
    // request that was sent would be counted.
    for (const QHostAddress &adres : QNetworkInterface::allAddresses()) {
        if (adres.protocol() == QAbstractSocket::IPv4Protocol && !adres.isLoopback()) {
            ander = adres.toString();
            break;
        }
    }
    if (ander.isEmpty())
        GTEST_SKIP() << "no address other than loopback";
    const HttpAntwoord a = versoek(QStringLiteral("GET"),
                                   QStringLiteral("http://%1:%2/eggo").arg(ander).arg(bediener.poort));
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(bediener.versoeke, 0);
}

TEST_F(Http, LoopbackNameEnGeenBediener)
{
    // Plain http is accepted for the name localhost as well as for 127.0.0.1.
    EXPECT_EQ(versoek(QStringLiteral("GET"), QStringLiteral("http://localhost:%1/eggo").arg(bediener.poort)).status,
              200);
    // Nothing listens on port 1: a network failure, no error raised.
    const HttpAntwoord niks = versoek(QStringLiteral("GET"), QStringLiteral("https://127.0.0.1:1/"));
    EXPECT_EQ(niks.status, 0);
    EXPECT_TRUE(niks.liggaam.isEmpty());
}

} // namespace
} // namespace brenvala::test
