#pragma once

#include "core/geld/Taal.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace brenvala {

// A newer build offered by the update manifest.
struct NuweWeergawe {
    qint32 kode = 0;
    QString naam;
    QString skakel;
    bool operator==(const NuweWeergawe &) const = default;
    QString toString() const;
};

// The outcome of one update check; `fout` when no answer with status 200 came.
struct OpdateringUitslag {
    std::optional<NuweWeergawe> nuut;
    bool fout = false;
    bool operator==(const OpdateringUitslag &) const = default;
    QString toString() const;
};

namespace Opdatering {

inline constexpr qint64 ELKE_MS = 86400000;

// The manifest address of a product web origin (scheme, host and optional port).
QString url(const QString &oorsprong);
// The host (and port, when the origin names one) that download links must point at.
QString gasheer(const QString &oorsprong);
// The manifest entry a platform reads: "ios", "linux" or "android".
QString inskrywing(Stelsel stelsel);

// Reads the platform's entry of a manifest text for links on `gasheer`; a newer version
// only when its build number is above `huidigeKode`. Never fails.
[[nodiscard]] std::optional<NuweWeergawe> lees(const QString &json, Stelsel stelsel, qint32 huidigeKode,
                                               const QString &gasheer);

// Fetches the manifest at `url` and reads it.
QCoro::Task<OpdateringUitslag> kyk(Stelsel stelsel, qint32 huidigeKode, QString url, QString gasheer);

} // namespace Opdatering
} // namespace brenvala
