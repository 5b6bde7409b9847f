#pragma once

#include <QString>

#include <optional>

namespace brenvala {

// The product web server's origin: the relay, the update manifest and the join links all
// hang under it.
struct WebOorsprong {
    QString skema;
    QString gasheer;
    int poort = -1; // -1: the scheme's own port

    // "brenvala.example", "127.0.0.1:8080" or "[::1]:8080".
    QString gasheerEnPoort() const;
    // "https://brenvala.example" (no trailing slash).
    QString teks() const;

    friend bool operator==(const WebOorsprong &, const WebOorsprong &) = default;
};

// "https://host[:port]", or "http://" with a loopback host; an optional trailing "/" and
// nothing else. Nothing for any other text.
[[nodiscard]] std::optional<WebOorsprong> leesWebOorsprong(const QString &teks);

// The origin in force: "https://brenvala.example" until the host sets another.
WebOorsprong webOorsprong();

// Sets the origin from a text; false, and the origin unchanged, when it is not one.
[[nodiscard]] bool stelWebOorsprong(const QString &teks);

} // namespace brenvala
