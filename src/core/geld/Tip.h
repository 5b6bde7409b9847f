#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/RoundTo.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace brenvala {

struct VatSplit {
    qint64 vatCents = 0;
    qint64 grossCents = 0;

    qint64 netCents() const;
    bool operator==(const VatSplit &) const = default;
    QString toString() const;
};

struct TipInput {
    qint64 billCents = 0;
    qint32 tipBasisPoints = 0;
    qint32 people = 1;
    RoundTo roundTo = RoundTo::NONE;
    qint32 vatBasisPoints = 0;
    bool vatInclusive = true;

    bool operator==(const TipInput &) const = default;
    QString toString() const;
};

struct TipResult {
    qint64 billCents = 0;
    qint64 grossCents = 0;
    qint64 vatCents = 0;
    qint32 vatBasisPoints = 0;
    bool vatInclusive = true;
    qint64 tipCents = 0;
    qint64 totalCents = 0;
    qint64 perPersonCents = 0;
    qint32 people = 1;
    qint32 effectiveBasisPoints = 0;
    bool wasRounded = false;

    // Each person's part of the tip: per person minus the gross per person rounded half up.
    qint64 tipPerPersoon() const;
    bool operator==(const TipResult &) const = default;
    QString toString() const;
};

size_t qHash(const VatSplit &v, size_t seed = 0);
size_t qHash(const TipInput &v, size_t seed = 0);
size_t qHash(const TipResult &v, size_t seed = 0);

// Products are worked out in 128 bits and saturated to the 64-bit range, so no input overflows.
namespace Vat {
VatSplit split(qint64 cents, qint32 bp, bool inclusive);
}

namespace Tip {
// (gross × bp + 5000) / 10000, truncating, with no clamping of the arguments.
qint64 cents(qint64 grossCents, qint32 bp);
} // namespace Tip

namespace TipCalculator {
TipResult calculate(const TipInput &input);
}

} // namespace brenvala
