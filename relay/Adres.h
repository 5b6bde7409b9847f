#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdio>
#include <string>

namespace brenvala::relay {

// The key under which the relay counts a client: its IPv4 address, or the /64 prefix of an
// IPv6 one, as a single host is usually given a whole /64.
inline std::string adresSleutel(const boost::asio::ip::address &adres)
{
    if (adres.is_v4())
        return adres.to_string();
    const auto v6 = adres.to_v6();
    if (v6.is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    const auto b = v6.to_bytes();
    char teks[32];
    std::snprintf(teks, sizeof teks, "%02x%02x:%02x%02x:%02x%02x:%02x%02x::/64", b[0], b[1], b[2], b[3], b[4], b[5],
                  b[6], b[7]);
    return teks;
}

} // namespace brenvala::relay
