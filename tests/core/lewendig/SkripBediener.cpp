/*
 * Runs an httplib server on a loopback port the system picks, with its listening loop on a
 * separate thread. Each request goes through `Binne::hanteer`, which records it and answers with
 * the current handler. A lock guards the record and the handler, since tests read and replace them
 * while the server runs.
 */
#include "SkripBediener.h"

#include <httplib.h>

#include <thread>

namespace brenvala::test {

struct SkripBediener::Binne {
    httplib::Server bediener;
    std::thread draad;
    int poort = 0;
    mutable std::mutex slot;
    Hanteerder hanteerder;
    std::vector<Versoek> versoeke;

    void hanteer(const httplib::Request &q, httplib::Response &r)
    {
        Versoek v;
        v.metode = q.method;
        v.pad = q.path;
        v.na = q.get_param_value("na");
        for (const auto &[k, w] : q.headers)
            v.koppe[k] = w;
        v.liggaam = q.body;
        Hanteerder h;
        {
            // The handler is copied under the lock but called after its release, so it may itself
            // call `versoeke` or `stel` without deadlock. Recording comes before the answer, so a
            // client that has its answer finds the request counted.
            std::lock_guard hou(slot);
            versoeke.push_back(v);
            h = hanteerder;
        }
        const auto [status, liggaam] = h(v);
        r.status = status;
        r.set_content(liggaam, "application/json");
    }
};

SkripBediener::SkripBediener(Hanteerder h) : d(std::make_unique<Binne>())
{
    d->hanteerder = std::move(h);
    auto f = [this](const httplib::Request &q, httplib::Response &r) { d->hanteer(q, r); };
    // A PUT without a length has no body; answer it before the server waits for one.
    d->bediener.set_pre_routing_handler([this](const httplib::Request &q, httplib::Response &r) {
        if (q.method != "PUT" || q.has_header("Content-Length"))
            return httplib::Server::HandlerResponse::Unhandled;
        d->hanteer(q, r);
        return httplib::Server::HandlerResponse::Handled;
    });
    d->bediener.Get(".*", f);
    d->bediener.Put(".*", f);
    d->bediener.Post(".*", f);
    // One request per connection, so that stopping never waits for an idle keep-alive.
    d->bediener.set_keep_alive_max_count(1);
    // Binding before the thread starts means the port is known when `basis` is first called.
    d->poort = d->bediener.bind_to_any_port("127.0.0.1");
    d->draad = std::thread([this] { d->bediener.listen_after_bind(); });
    // Without this wait a short-lived object could call `stop` before the loop had begun.
    while (!d->bediener.is_running())
        std::this_thread::yield();
}

SkripBediener::~SkripBediener()
{
    d->bediener.stop();
    d->draad.join();
}

QString SkripBediener::basis() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(d->poort);
}

void SkripBediener::stel(Hanteerder h)
{
    // A request already being answered keeps the handler it copied.
    std::lock_guard hou(d->slot);
    d->hanteerder = std::move(h);
}

std::vector<SkripBediener::Versoek> SkripBediener::versoeke() const
{
    std::lock_guard hou(d->slot);
    return d->versoeke;
}

size_t SkripBediener::aantal() const
{
    std::lock_guard hou(d->slot);
    return d->versoeke.size();
}

} // namespace brenvala::test
