#include "Relay.h"

#include "Adres.h"
#include "Klok.h"
#include "Raam.h"
#include "Verbindings.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <malloc.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

namespace brenvala::relay {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Uit = std::vector<std::shared_ptr<Plek>>;

constexpr int BACKLOG = 4096;
constexpr std::size_t LEES_STUK = 4096; // bytes asked of the socket at a time for headers
constexpr std::size_t LYF_STUK = 16384; // and for a large body
constexpr std::size_t BUFFER_MAKS = KOP_MAKS + 8192; // what a connection's read buffer may hold
constexpr auto NA_WEIERING = std::chrono::seconds(2); // dropping what follows a refusal
constexpr std::size_t NA_WEIERING_MAKS = 4u << 20;
constexpr auto GEE_TERUG = std::chrono::seconds(2); // looks this often whether to give memory back
constexpr std::size_t GEE_TERUG_VANAF = 4u << 20; // after this much memory of requests in flight
constexpr int GEE_TERUG_VERBINDINGS = 1024; // or after this many connections closed
// What the system queues of an answer on a connection's socket, at most: a client that does
// not read holds no more than this there, besides the one answer in the relay's memory.
constexpr int STUUR_BUFFER = 64 * 1024;

std::string foutJson(const char *woord)
{
    return std::string("{\"fout\":\"") + woord + "\"}";
}

void maakLos(Uit &uit)
{
    for (auto &p : uit)
        p->sitUit();
    uit.clear();
}

} // namespace

// Members are destroyed in reverse: the io_context (and with it every connection) goes
// before the bounds and the rules the connections use.
struct Relay::Binne {
    Opsies o;
    Hanteerder hanteerder;
    Verbindings verbindings;
    asio::io_context io;
    tcp::acceptor aanvaarder{io};
    Wekker rus{io};
    Wekker teruggee{io};
    int poort = 0;

    explicit Binne(Opsies opsies)
        : o(std::move(opsies)), hanteerder(o),
          verbindings(Verbindings::Grense{o.verbindings, o.verbindingsPerAdres, std::size_t(o.versoekeMb) << 20})
    {
    }

    void aanvaar();
    void neemOp(boost::asio::ip::tcp::socket sok);
    void geeTerug();
};

namespace {

// One connection: waits (idle) for a request, reads its headers and body under one
// deadline, answers, and waits again while the client keeps it alive. Its place in the
// bounds follows each step; when it has to make room it is closed where it stands.
class Sessie final : public Plek, public std::enable_shared_from_this<Sessie>
{
public:
    Sessie(tcp::socket sok, Relay::Binne &b, std::string adres)
        : Plek(std::move(adres)), m_sok(std::move(sok)), m_sperdatum(m_sok.get_executor()), m_b(b)
    {
    }
    ~Sessie() override { m_b.verbindings.los(*this); }

    std::shared_ptr<Plek> vashou() override { return weak_from_this().lock(); }
    void sitUit() override
    {
        asio::post(m_sok.get_executor(), [self = shared_from_this()] { self->sluit(); });
    }

    void begin() { wag(Toestand::Stil, std::chrono::seconds(m_b.o.stilSekondes)); }

private:
    // Ends the connection at the deadline of its current step.
    void sperdatum(RelayKlok::duration d)
    {
        m_sperdatum.expires_after(d);
        m_sperdatum.async_wait([self = shared_from_this(), gen = ++m_gen](beast::error_code ec) {
            if (!ec && gen == self->m_gen)
                self->sluit();
        });
    }

    bool stel(Toestand t)
    {
        if (m_b.verbindings.stel(*this, t))
            return true;
        sluit();
        return false;
    }

    // Memory held for the current request or answer: the read buffer and `ekstra`.
    bool hou(std::size_t ekstra)
    {
        Uit uit;
        const bool goed = m_b.verbindings.hou(*this, m_buffer.capacity() + ekstra, uit);
        maakLos(uit);
        return goed;
    }

    // Idle until the first byte of a request; the request's deadline starts there. An
    // idle connection holds no buffers. (Each step sets its deadline before it shows in
    // the bounds, so a connection counted in a state always has that state's deadline.)
    void wag(Toestand t, RelayKlok::duration d)
    {
        m_ontleder.reset();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        hou(0);
        sperdatum(d);
        if (!stel(t))
            return;
        wagVirLees();
    }

    // The reactor can report a socket readable for bytes already read (readiness seen
    // before the last read ran): only bytes, the end or an error start a request, else the
    // connection waits on as it stood, its deadline unchanged.
    void wagVirLees()
    {
        m_sok.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
            if (ec)
                return self->sluit();
            char c = 0;
            if (::recv(self->m_sok.native_handle(), &c, 1, MSG_PEEK | MSG_DONTWAIT) < 0
                && (errno == EAGAIN || errno == EWOULDBLOCK))
                return self->wagVirLees();
            self->lees();
        });
    }

    void lees()
    {
        sperdatum(std::chrono::seconds(m_b.o.versoekSekondes));
        if (!stel(Toestand::Lees))
            return;
        m_ontleder.emplace();
        m_ontleder->header_limit(KOP_MAKS);
        m_ontleder->body_limit(Hanteerder::MAKS_CT);
        m_geskandeer = 0;
        leesKop();
    }

    std::string_view gelees() const
    {
        const auto d = m_buffer.data();
        return {static_cast<const char *>(d.data()), d.size()};
    }

    // Reads until the headers are whole, then looks at them as sent before they are parsed.
    void leesKop()
    {
        const std::string_view s = gelees();
        if (const auto einde = kopEinde(s, m_geskandeer))
            return naKopBlok(*einde);
        m_geskandeer = s.size() >= 3 ? s.size() - 3 : 0;
        if (s.size() >= KOP_MAKS)
            return weier(431, "koppe");
        const auto plek = m_buffer.prepare(std::min(LEES_STUK, BUFFER_MAKS - s.size()));
        if (!hou(0))
            return weier(503, "besig");
        m_sok.async_read_some(plek, [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->m_buffer.commit(n);
            if (ec)
                return self->sluit();
            self->leesKop();
        });
    }

    void naKopBlok(std::size_t einde)
    {
        const std::string_view kop = gelees().substr(0, einde);
        if (einde > KOP_MAKS)
            return weier(431, "koppe");
        if (gevou(kop))
            return weier(400, "raam");
        beast::error_code ec;
        const std::size_t n = m_ontleder->put(asio::buffer(kop.data(), kop.size()), ec);
        m_buffer.consume(n);
        if (!ec && !m_ontleder->is_header_done())
            ec = http::error::bad_field;
        if (ec)
            return leesFout(ec);
        naKop();
    }

    void naKop()
    {
        if (const int status = raamFout(m_ontleder->get(), m_ontleder->content_length()))
            return weier(status, status == 413 ? "te groot" : "raam");
        // The body's memory is held from here: a length says how much, chunked takes the cap.
        const auto lengte = m_ontleder->content_length();
        const std::size_t lyf = lengte ? static_cast<std::size_t>(*lengte)
            : m_ontleder->chunked()    ? Hanteerder::MAKS_CT
                                       : 0;
        // A large body is read in larger steps.
        if (lyf > LEES_STUK)
            m_buffer.reserve(std::min(lyf, LYF_STUK));
        if (!hou(lyf))
            return weier(503, "besig");
        m_lyf = lyf;
        const auto &kop = m_ontleder->get();
        if (beast::iequals(kop[http::field::expect], "100-continue") && !m_ontleder->is_done()) {
            // The client waits for a go-ahead before it sends the body.
            auto voort = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            return http::async_write(m_sok, *voort,
                                     [self = shared_from_this(), voort](beast::error_code e, std::size_t) {
                                         if (e)
                                             return self->sluit();
                                         self->leesLyf();
                                     });
        }
        leesLyf();
    }

    void leesLyf()
    {
        http::async_read(m_sok, m_buffer, *m_ontleder,
                         [self = shared_from_this()](beast::error_code e, std::size_t) { self->naLyf(e); });
    }

    void naLyf(beast::error_code ec)
    {
        if (ec)
            return leesFout(ec);
        if (!stel(Toestand::Hanteer))
            return;
        auto &q = m_ontleder->get();
        const bool aanhou = q.keep_alive();
        Antwoord a;
        {
            const Versoek v = versoekVan(q, adres());
            m_ontleder.reset();
            a = m_b.hanteerder.hanteer(v);
        }
        m_lyf = 0;
        skryf(a.status, std::move(a.liggaam), aanhou);
    }

    void leesFout(beast::error_code ec)
    {
        if (ec == http::error::header_limit)
            return weier(431, "koppe");
        if (ec == http::error::body_limit)
            return weier(413, "te groot");
        if (ec.category() == http::make_error_code(http::error::end_of_stream).category()
            && ec != http::error::end_of_stream && ec != http::error::partial_message && ec != http::error::need_more)
            return weier(400, "versoek");
        // Closed, reset, past the deadline or cut off: nothing to answer.
        sluit();
    }

    // Answers and closes: after a refusal the rest of the stream cannot be trusted.
    void weier(int status, const char *woord) { skryf(status, foutJson(woord), false); }

    // One answer at a time: the next request is read only once this one is written. It must
    // be taken whole within its deadline; every part the client takes counts as a step
    // forward, so one that does not read is the first to go when memory runs short.
    void skryf(int status, std::string liggaam, bool aanhou)
    {
        sperdatum(std::chrono::seconds(m_b.o.skryfSekondes));
        if (!stel(Toestand::Skryf))
            return;
        // A large answer holds memory like a request; when none is left it is not sent.
        if (!hou(m_lyf + liggaam.size()) && liggaam.size() > 1024) {
            status = 503;
            liggaam = foutJson("besig");
            aanhou = false;
        }
        m_skrywer = std::make_unique<Skrywer>(static_cast<http::status>(status));
        auto &a = m_skrywer->antwoord;
        a.set(http::field::content_type, "application/json");
        a.set(http::field::cache_control, "no-store");
        a.body() = std::move(liggaam);
        a.keep_alive(aanhou);
        a.prepare_payload();
        skryfVoort(aanhou);
    }

    void skryfVoort(bool aanhou)
    {
        http::async_write_some(m_sok, m_skrywer->reeks,
                               [self = shared_from_this(), aanhou](beast::error_code ec, std::size_t) {
                                   if (ec)
                                       return self->sluit();
                                   if (!self->m_skrywer->reeks.is_done()) {
                                       self->m_b.verbindings.vorder(*self);
                                       return self->skryfVoort(aanhou);
                                   }
                                   self->m_skrywer.reset();
                                   if (!aanhou)
                                       return self->sluitSag();
                                   if (self->m_buffer.size() > 0)
                                       return self->lees(); // the next request came along with this one
                                   self->wag(Toestand::Ledig, std::chrono::seconds(self->m_b.o.ledigSekondes));
                               });
    }

    // Ends the sending side and reads (and drops) what the client still sends, for a
    // short while and up to a bound, so that a close over unread data does not reset the
    // connection before the client has read the answer.
    void sluitSag()
    {
        m_ontleder.reset();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_lyf = 0;
        hou(0);
        sperdatum(NA_WEIERING);
        if (!stel(Toestand::Sluit))
            return;
        beast::error_code ec;
        m_sok.shutdown(tcp::socket::shutdown_send, ec);
        m_afval = 0;
        gooiWeg();
    }

    void gooiWeg()
    {
        m_buffer.clear();
        m_sok.async_read_some(m_buffer.prepare(LEES_STUK),
                              [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                  self->m_afval += n;
                                  if (ec || self->m_afval > NA_WEIERING_MAKS)
                                      return self->sluit();
                                  self->gooiWeg();
                              });
    }

    // An answer cut off before the client took it is dropped with a reset: the system would
    // otherwise keep trying to deliver what nobody reads.
    void sluit()
    {
        beast::error_code ec;
        m_sperdatum.cancel();
        if (m_skrywer)
            m_sok.set_option(asio::socket_base::linger(true, 0), ec);
        else
            m_sok.shutdown(tcp::socket::shutdown_send, ec);
        m_sok.close(ec);
    }

    tcp::socket m_sok;
    Wekker m_sperdatum;
    beast::flat_buffer m_buffer{BUFFER_MAKS};
    std::optional<http::request_parser<http::string_body>> m_ontleder;
    // The answer being written, and how far; only while it is, so that an idle connection
    // holds none of it.
    struct Skrywer {
        explicit Skrywer(http::status s) : antwoord(s, 11) {}
        http::response<http::string_body> antwoord;
        http::response_serializer<http::string_body> reeks{antwoord};
    };
    std::unique_ptr<Skrywer> m_skrywer;
    Relay::Binne &m_b;
    std::size_t m_geskandeer = 0; // how far the headers were looked through for their end
    std::size_t m_lyf = 0; // memory held for the body
    std::size_t m_afval = 0;
    std::uint64_t m_gen = 0; // the deadline that counts
};

} // namespace

void Relay::Binne::aanvaar()
{
    aanvaarder.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket sok) {
        if (ec == asio::error::operation_aborted)
            return;
        if (ec) {
            // Out of descriptors or memory: let the moment pass instead of spinning.
            rus.expires_after(std::chrono::milliseconds(50));
            rus.async_wait([this](beast::error_code e) {
                if (!e)
                    aanvaar();
            });
            return;
        }
        neemOp(std::move(sok));
        // Every connection already waiting is taken now: one per turn of the others' work
        // would leave new clients in the backlog while busy ones are served.
        for (int i = 0; i < 256; ++i) {
            beast::error_code e;
            tcp::socket meer = aanvaarder.accept(asio::make_strand(io), e);
            if (e)
                break;
            neemOp(std::move(meer));
        }
        aanvaar();
    });
}

void Relay::Binne::neemOp(tcp::socket sok)
{
    beast::error_code e;
    const auto ander = sok.remote_endpoint(e);
    if (e)
        return;
    sok.set_option(tcp::no_delay(true), e);
    sok.set_option(asio::socket_base::send_buffer_size(STUUR_BUFFER), e);
    auto s = std::make_shared<Sessie>(std::move(sok), *this, adresSleutel(ander.address()));
    Uit uit;
    if (verbindings.neem(*s, uit))
        s->begin();
    // Refused, the connection is closed unanswered as it goes out of scope.
    maakLos(uit);
}

// Memory of many requests at once (a flood of large bodies) is handed back to the system
// once it is free again, instead of staying with the process.
void Relay::Binne::geeTerug()
{
    teruggee.expires_after(GEE_TERUG);
    teruggee.async_wait([this](beast::error_code ec) {
        if (ec)
            return;
        const auto piek = verbindings.piek();
        if (piek.geheue >= GEE_TERUG_VANAF || piek.oop - verbindings.stand().oop >= GEE_TERUG_VERBINDINGS)
            ::malloc_trim(0);
        geeTerug();
    });
}

Relay::Relay(Opsies opsies) : d(std::make_unique<Binne>(std::move(opsies))) {}

Relay::~Relay() = default;

Begin Relay::begin(std::string &foutTeks)
{
    // The data file and its journals are the owner's alone, in a folder of the owner's.
    ::umask(077);
    std::error_code fs;
    const auto gids = std::filesystem::absolute(d->o.data, fs).parent_path();
    if (!fs && !std::filesystem::exists(gids, fs)) {
        std::filesystem::create_directories(gids, fs);
        ::chmod(gids.c_str(), 0700);
    } else if (struct stat st{}; !fs && ::stat(gids.c_str(), &st) == 0 && (st.st_mode & 077)) {
        std::cerr << "brenvala-relay: waarskuwing: ander gebruikers kan die gids van die datalêer lees\n";
    }
    if (const Begin b = d->hanteerder.begin(foutTeks); b != Begin::Reg)
        return b;
    for (const char *agter : {"", "-wal", "-shm", "-sleutel"})
        ::chmod((d->o.data + agter).c_str(), 0600);

    beast::error_code ec;
    const auto adres = asio::ip::make_address(d->o.adres, ec);
    if (ec) {
        foutTeks = "ongeldige adres";
        return Begin::Fout;
    }
    const tcp::endpoint punt(adres, static_cast<unsigned short>(d->o.poort));
    auto &a = d->aanvaarder;
    a.open(punt.protocol(), ec);
    if (!ec)
        a.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        a.bind(punt, ec);
    if (!ec)
        a.listen(BACKLOG, ec);
    if (!ec)
        a.non_blocking(true, ec);
    if (ec) {
        foutTeks = "kan nie aan die poort bind nie";
        return Begin::Fout;
    }
    d->poort = a.local_endpoint().port();
    return Begin::Reg;
}

int Relay::poort() const
{
    return d->poort;
}

Verbindings::Stand Relay::stand() const
{
    return d->verbindings.stand();
}

void Relay::luister()
{
    d->aanvaar();
    d->geeTerug();
    std::vector<std::thread> drade;
    for (int i = 1; i < d->o.drade; ++i)
        drade.emplace_back([this] { d->io.run(); });
    d->io.run();
    for (auto &t : drade)
        t.join();
}

void Relay::stop()
{
    d->io.stop();
}

void Relay::sluitEnEindig()
{
    d->hanteerder.sluit();
    std::_Exit(0);
}

} // namespace brenvala::relay
