#include "Relay.h"

#include "Raam.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace brenvala::relay {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr int BACKLOG = 4096;

std::string foutJson(const char *woord)
{
    return std::string("{\"fout\":\"") + woord + "\"}";
}

} // namespace

struct Relay::Binne {
    Opsies o;
    Hanteerder hanteerder;
    asio::io_context io;
    tcp::acceptor aanvaarder{io};
    asio::steady_timer rus{io};
    int poort = 0;
    std::atomic<int> oop{0};
    std::mutex adresSlot;
    std::unordered_map<std::string, int> perAdres;

    explicit Binne(Opsies opsies)
        : o(std::move(opsies))
        , hanteerder(o)
    {
    }

    // Takes a place for a new connection from `adres`; false when a bound is reached.
    bool neem(const std::string &adres)
    {
        std::lock_guard hou(adresSlot);
        int &n = perAdres[adres];
        if (n >= o.verbindingsPerAdres || oop.load() >= o.verbindings) {
            if (n == 0)
                perAdres.erase(adres);
            return false;
        }
        ++n;
        ++oop;
        return true;
    }

    void los(const std::string &adres)
    {
        std::lock_guard hou(adresSlot);
        const auto it = perAdres.find(adres);
        if (it != perAdres.end() && --it->second <= 0)
            perAdres.erase(it);
        --oop;
    }

    void aanvaar();
};

namespace {

// One connection: waits (idle) for a request, reads its headers and body under one
// deadline, answers, and waits again while the client keeps it alive.
class Sessie : public std::enable_shared_from_this<Sessie> {
public:
    Sessie(tcp::socket sok, Relay::Binne &b, std::string adres)
        : m_stroom(std::move(sok))
        , m_ledig(m_stroom.get_executor())
        , m_b(b)
        , m_adres(std::move(adres))
    {
    }
    ~Sessie() { m_b.los(m_adres); }

    void begin() { wagVirVersoek(); }

private:
    void wagVirVersoek()
    {
        m_ontleder.emplace();
        m_ontleder->header_limit(KOP_MAKS);
        m_ontleder->body_limit(Hanteerder::MAKS_CT);
        if (m_buffer.size() > 0)
            return leesKop();
        // Idle between requests: the deadline of a request starts at its first byte.
        m_wag = true;
        m_ledig.expires_after(std::chrono::seconds(m_b.o.ledigSekondes));
        m_ledig.async_wait([self = shared_from_this()](beast::error_code ec) {
            // Both handlers run on the connection's strand; a request that came in just
            // before the timer is not cut off by it.
            if (!ec && self->m_wag)
                self->m_stroom.socket().cancel(ec);
        });
        m_stroom.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
            self->m_wag = false;
            self->m_ledig.cancel();
            if (ec)
                return self->sluit();
            self->leesKop();
        });
    }

    void leesKop()
    {
        m_stroom.expires_after(std::chrono::seconds(m_b.o.versoekSekondes));
        http::async_read_header(m_stroom, m_buffer, *m_ontleder,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->naKop(ec); });
    }

    void naKop(beast::error_code ec)
    {
        if (ec)
            return leesFout(ec);
        if (const int status = raamFout(m_ontleder->get(), m_ontleder->content_length()))
            return weier(status, status == 413 ? "te groot" : "raam");
        const auto &kop = m_ontleder->get();
        if (beast::iequals(kop[http::field::expect], "100-continue") && !m_ontleder->is_done()) {
            // The client waits for a go-ahead before it sends the body.
            auto voort = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            return http::async_write(m_stroom, *voort, [self = shared_from_this(), voort](beast::error_code e, std::size_t) {
                if (e)
                    return self->sluit();
                self->leesLyf();
            });
        }
        leesLyf();
    }

    void leesLyf()
    {
        http::async_read(m_stroom, m_buffer, *m_ontleder,
                         [self = shared_from_this()](beast::error_code e, std::size_t) { self->naLyf(e); });
    }

    void naLyf(beast::error_code ec)
    {
        if (ec)
            return leesFout(ec);
        auto &q = m_ontleder->get();
        const bool hou = q.keep_alive();
        const Versoek v = versoekVan(q, m_adres);
        const Antwoord a = m_b.hanteerder.hanteer(v);
        skryf(a.status, a.liggaam, hou);
    }

    void leesFout(beast::error_code ec)
    {
        if (ec == http::error::header_limit)
            return weier(431, "koppe");
        if (ec == http::error::body_limit)
            return weier(413, "te groot");
        if (ec.category() == http::make_error_code(http::error::end_of_stream).category() && ec != http::error::end_of_stream
            && ec != http::error::partial_message && ec != http::error::need_more)
            return weier(400, "versoek");
        // Closed, reset, past the deadline or cut off: nothing to answer.
        sluit();
    }

    // Answers and closes: after a refusal the rest of the stream cannot be trusted.
    void weier(int status, const char *woord) { skryf(status, foutJson(woord), false); }

    void skryf(int status, std::string liggaam, bool hou)
    {
        auto a = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(status), 11);
        a->set(http::field::content_type, "application/json");
        a->set(http::field::cache_control, "no-store");
        a->body() = std::move(liggaam);
        a->keep_alive(hou);
        a->prepare_payload();
        m_stroom.expires_after(std::chrono::seconds(m_b.o.versoekSekondes));
        http::async_write(m_stroom, *a, [self = shared_from_this(), a, hou](beast::error_code ec, std::size_t) {
            if (ec)
                return self->sluit();
            if (!hou)
                return self->sluitSag();
            self->wagVirVersoek();
        });
    }

    // Ends the sending side and reads (and drops) what the client still sends, for a
    // short while and up to a bound, so that a close over unread data does not reset the
    // connection before the client has read the answer.
    void sluitSag()
    {
        beast::error_code ec;
        m_stroom.socket().shutdown(tcp::socket::shutdown_send, ec);
        m_stroom.expires_after(std::chrono::seconds(2));
        m_afval = 0;
        gooiWeg();
    }

    void gooiWeg()
    {
        m_buffer.clear();
        m_stroom.async_read_some(m_buffer.prepare(16384), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->m_afval += n;
            if (ec || self->m_afval > 4 * 1024 * 1024)
                return self->sluit();
            self->gooiWeg();
        });
    }

    void sluit()
    {
        beast::error_code ec;
        m_stroom.socket().shutdown(tcp::socket::shutdown_send, ec);
        m_stroom.socket().close(ec);
    }

    beast::tcp_stream m_stroom;
    asio::steady_timer m_ledig;
    beast::flat_buffer m_buffer{KOP_MAKS + Hanteerder::MAKS_CT + 4096};
    std::optional<http::request_parser<http::string_body>> m_ontleder;
    Relay::Binne &m_b;
    std::string m_adres;
    std::size_t m_afval = 0;
    bool m_wag = false; // idle, waiting for the first byte of a request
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
        beast::error_code e;
        const auto ander = sok.remote_endpoint(e);
        if (!e) {
            std::string adres = ander.address().to_string();
            if (neem(adres)) {
                sok.set_option(tcp::no_delay(true), e);
                std::make_shared<Sessie>(std::move(sok), *this, std::move(adres))->begin();
            } else {
                sok.close(e);
            }
        }
        aanvaar();
    });
}

Relay::Relay(Opsies opsies)
    : d(std::make_unique<Binne>(std::move(opsies)))
{
}

Relay::~Relay() = default;

bool Relay::begin(std::string &foutTeks)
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
    if (!d->hanteerder.begin(foutTeks))
        return false;
    for (const char *agter : {"", "-wal", "-shm"})
        ::chmod((d->o.data + agter).c_str(), 0600);

    beast::error_code ec;
    const auto adres = asio::ip::make_address(d->o.adres, ec);
    if (ec) {
        foutTeks = "ongeldige adres";
        return false;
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
    if (ec) {
        foutTeks = "kan nie aan die poort bind nie";
        return false;
    }
    d->poort = a.local_endpoint().port();
    return true;
}

int Relay::poort() const
{
    return d->poort;
}

void Relay::luister()
{
    d->aanvaar();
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
