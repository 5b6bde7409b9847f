#pragma once

#include "core/split/Plat.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace brenvala {

// One person's picks from one bill. Item ids are positions in TableBill::items.
struct Claim {
    QString sessionId;
    QString person;
    PlatStel<qint32> itemIds;
    QString van; // the sending device's id; empty when none was given
    PlatKaart<qint32, qint32> aantal; // units taken per item id

    // The units taken of item id: an aantal entry above 0 for a picked item; else none.
    std::optional<qint32> stuks(qint32 id) const;

    friend bool operator==(const Claim &, const Claim &) = default;
};

size_t qHash(const Claim &c, size_t seed = 0) noexcept;
QString toString(const Claim &c);

} // namespace brenvala
