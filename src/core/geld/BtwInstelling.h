#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace brenvala {

// The VAT setting. The app's default (1500, included) is applied where it is read.
struct BtwInstelling {
    qint32 bp = 0;
    bool ingesluit = false;

    bool operator==(const BtwInstelling &) const = default;
    QString toString() const;
};

size_t qHash(const BtwInstelling &v, size_t seed = 0);

} // namespace brenvala
