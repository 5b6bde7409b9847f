#pragma once

#include "core/lewendig/TafelSleutels.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

// The life of a live table from its creation: 14 days.
inline constexpr qint64 LEWENDIG_LEEF_MS = 1209600000;

// The stored state of one live table on this device. A change is a new value.
struct LewendigeTafel {
    QString sessionId;
    QString lewendig; // the 118-character live code
    QString gasheerToken; // the host token on the host's device; empty on a guest's
    qint64 geskep = 0; // creation time, ms since 1970
    qint64 laasteN = 0; // highest relay number already fetched
    bool geregistreer = false;
    QStringList uitboks; // envelopes waiting to be posted, oldest first
    bool dood = false;
    bool gestuur = false; // the relay accepted an outbox entry with 201
    qint64 teller = 0; // counter of the last envelope made here
    qint64 gasheerTeller = 0; // highest counter accepted from the host lane
    QStringList gesien; // fingerprints already delivered, oldest first

    bool operator==(const LewendigeTafel &) const = default;

    bool isGasheer() const { return !gasheerToken.isEmpty(); }
    QString baan() const { return isGasheer() ? QStringLiteral("h") : QStringLiteral("g"); }
    // The table's keys from the code; nothing when the code yields none.
    std::optional<TafelSleutels> sleutels() const;
    // The host's 32-byte public key from the code; nothing when it does not decode to one.
    std::optional<QByteArray> gasheerPubliek() const;
    bool aktief(qint64 nou) const { return !dood && nou - geskep < LEWENDIG_LEEF_MS; }

    // Record name and fields as name=value; the host token and the live code are never shown.
    QString toString() const;
};

// One code received from a live table: the bare product code, envelope and signature removed.
struct LewendigeBoodskap {
    QString sessionId;
    bool vanGasheer = false;
    QString kode;

    bool operator==(const LewendigeBoodskap &) const = default;
    QString toString() const;
};

} // namespace brenvala
