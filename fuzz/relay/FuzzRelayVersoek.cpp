// Raw bytes as one HTTP request to the relay, through the same parser limits and framing
// rules as its server, into the handler over an in-memory store. "@L", "@G" and "@I" in
// the input stand for a registered table's member token, host token and id, so that the
// fuzzer reaches past the token checks. The reply must be a known status and JSON-shaped.
#include "Hanteerder.h"
#include "Raam.h"

#include "core/lewendig/TafelSleutels.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace brenvala::relay;
namespace http = boost::beast::http;

namespace {

const std::string LID = "bGlkLXRva2VuLXZpci1kaWUtZnV6ei10ZWlrZW4tMDA";
const std::string GASHEER = "Z2FzaGVlci10b2tlbi12aXItZGllLWZ1enotdGVpa2V";

std::string vervang(std::string s, const std::string &id)
{
    const std::pair<const char *, const std::string *> stukke[] = {{"@L", &LID}, {"@G", &GASHEER}, {"@I", &id}};
    for (const auto &[merk, met] : stukke) {
        for (size_t p = s.find(merk); p != std::string::npos; p = s.find(merk, p + met->size()))
            s.replace(p, 2, *met);
    }
    return s;
}

Hanteerder &hanteerder(const std::string &id)
{
    static Hanteerder *h = [&] {
        Opsies o;
        o.data = ":memory:";
        o.perMinuut = 1000000;
        o.tafelsPerUur = 1000000;
        o.bladsy = 5;
        o.bladsyGrepe = 2000;
        auto *n = new Hanteerder(o);
        std::string fout;
        if (n->begin(fout) != Begin::Reg)
            std::abort();
        Versoek put{
            "PUT",      "/api/v1/tafel/" + id, {{"X-Brenvala-Lid", LID}, {"X-Brenvala-Gasheer", GASHEER}}, "", true,
            "127.0.0.1"};
        if (n->hanteer(put).status != 201)
            std::abort();
        return n;
    }();
    return *h;
}

bool bekend(int status)
{
    switch (status) {
    case 200:
    case 201:
    case 400:
    case 401:
    case 403:
    case 404:
    case 405:
    case 409:
    case 411:
    case 413:
    case 429:
    case 503:
    case 507:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string id = brenvala::TafelSleutels::idVir(QString::fromStdString(GASHEER)).toStdString();
    Hanteerder &h = hanteerder(id);
    const std::string invoer = vervang(std::string(reinterpret_cast<const char *>(data), size), id);

    http::request_parser<http::string_body> ontleder;
    ontleder.header_limit(KOP_MAKS);
    ontleder.body_limit(Hanteerder::MAKS_CT);
    ontleder.eager(false);
    boost::beast::error_code ec;
    size_t gebruik = ontleder.put(boost::asio::buffer(invoer), ec);
    if (ec == http::error::need_more || ec || !ontleder.is_header_done())
        return 0;
    if (raamFout(ontleder.get(), ontleder.content_length()))
        return 0;
    ontleder.eager(true);
    while (!ec && !ontleder.is_done() && gebruik < invoer.size())
        gebruik += ontleder.put(boost::asio::buffer(invoer.data() + gebruik, invoer.size() - gebruik), ec);
    if (ec || !ontleder.is_done())
        return 0;
    Versoek v = versoekVan(ontleder.get(), "127.0.0.1");
    const Antwoord a = h.hanteer(v);
    if (!bekend(a.status) || a.liggaam.empty() || a.liggaam.front() != '{' || a.liggaam.back() != '}')
        std::abort();
    return 0;
}
