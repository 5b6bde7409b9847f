#pragma once

#include "Hanteerder.h"

#include <boost/beast/http.hpp>

#include <cstdint>
#include <iterator>
#include <boost/optional.hpp>
#include <string>

namespace brenvala::relay {

inline constexpr std::uint32_t KOP_MAKS = 16 * 1024; // request line and headers

// The status that refuses a request's framing before its body is read, or 0. Framing
// that two servers could read apart (two lengths, a length with chunked, another
// transfer coding) is refused, so nothing can be smuggled past a proxy in front.
inline int raamFout(const boost::beast::http::fields &kop, const boost::optional<std::uint64_t> &lengte)
{
    namespace http = boost::beast::http;
    const auto tel = [&](http::field f) {
        const auto r = kop.equal_range(f);
        return std::distance(r.first, r.second);
    };
    const auto lengtes = tel(http::field::content_length);
    const auto oordrag = tel(http::field::transfer_encoding);
    if (lengtes > 1 || oordrag > 1 || (lengtes > 0 && oordrag > 0))
        return 400;
    if (oordrag == 1 && !boost::beast::iequals(kop[http::field::transfer_encoding], "chunked"))
        return 400;
    if (lengte && *lengte > Hanteerder::MAKS_CT)
        return 413;
    return 0;
}

// The request as the Hanteerder takes it; its body is moved out.
inline Versoek versoekVan(boost::beast::http::request<boost::beast::http::string_body> &q, std::string adres)
{
    namespace http = boost::beast::http;
    Versoek v;
    v.metode = std::string(q.method_string());
    v.teiken = std::string(q.target());
    for (const auto &veld : q)
        v.koppe.emplace_back(std::string(veld.name_string()), std::string(veld.value()));
    v.lengteBekend = q.count(http::field::content_length) > 0 || q.count(http::field::transfer_encoding) > 0;
    v.liggaam = std::move(q.body());
    v.adres = std::move(adres);
    return v;
}

} // namespace brenvala::relay
