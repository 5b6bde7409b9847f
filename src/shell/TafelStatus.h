#pragma once

#include <QString>

#include <optional>

namespace brenvala {

// The table-mode summary of the split store that the home screen's table hub shows:
// the host's bill (or draft) and the table joined as a guest. A plain value.
struct TafelStatus {
    qint32 gasheerItems = 0;
    qint64 gasheerTotaal = 0;
    std::optional<QString> gasheerKode;
    qint32 keuses = 0;
    std::optional<QString> gasVan;
    std::optional<QString> gasKode;
    qint32 gasGekies = 0;

    friend bool operator==(const TafelStatus &, const TafelStatus &) = default;

    // "TafelStatus(gasheerItems=3, ..., gasGekies=0)", an absent text as "null".
    QString teks() const;
};

} // namespace brenvala
