#pragma once

#include "Hanteerder.h"

#include <boost/beast/http.hpp>

#include <boost/optional.hpp>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace brenvala::relay {

inline constexpr std::uint32_t KOP_MAKS = 16 * 1024; // request line and headers

// The length of the request line and headers at the front of `s`, up to and with the empty
// line that ends them; nothing while they are incomplete. `van` is where to look from.
inline std::optional<std::size_t> kopEinde(std::string_view s, std::size_t van = 0)
{
    for (std::size_t i = s.find('\n', van); i != std::string_view::npos; i = s.find('\n', i + 1)) {
        if (i + 1 < s.size() && s[i + 1] == '\n')
            return i + 2;
        if (i + 2 < s.size() && s[i + 1] == '\r' && s[i + 2] == '\n')
            return i + 3;
    }
    return std::nullopt;
}

// Whether a header line is folded onto the next (a line that starts with a space or tab):
// two servers can unfold it apart, so it is refused rather than read.
inline bool gevou(std::string_view kop)
{
    for (std::size_t i = kop.find('\n'); i != std::string_view::npos && i + 1 < kop.size(); i = kop.find('\n', i + 1)) {
        if (kop[i + 1] == ' ' || kop[i + 1] == '\t')
            return true;
    }
    return false;
}

// The status that refuses a request's framing before its body is read, or 0. Framing
// that two servers could read apart (two lengths, a length that is a list, a length with
// chunked, another transfer coding, chunked in HTTP/1.0, which has no transfer codings)
// is refused, so nothing can be smuggled past a proxy in front; so is a request without
// the one Host that HTTP/1.1 asks for, or with two (HTTP/1.0 may go without).
inline int raamFout(const boost::beast::http::request_header<> &kop, const boost::optional<std::uint64_t> &lengte)
{
    namespace http = boost::beast::http;
    const auto tel = [&](http::field f) {
        const auto r = kop.equal_range(f);
        return std::distance(r.first, r.second);
    };
    const auto lengtes = tel(http::field::content_length);
    const auto oordrag = tel(http::field::transfer_encoding);
    const auto gashere = tel(http::field::host);
    const bool http10 = kop.version() < 11;
    if (lengtes > 1 || oordrag > 1 || (lengtes > 0 && oordrag > 0) || (http10 && oordrag > 0))
        return 400;
    if (gashere > 1 || (gashere == 0 && !http10))
        return 400;
    if (lengtes == 1) {
        const auto waarde = kop[http::field::content_length];
        if (waarde.empty() || waarde.find_first_not_of("0123456789") != std::string_view::npos)
            return 400;
    }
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
