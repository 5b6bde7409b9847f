/*
 * Works out VAT, tip and the share per person of a bill in whole cents. TipCalculator::calculate
 * limits the input, takes the gross amount from Vat::split, adds Tip::cents and divides the total;
 * with a rounding step set, it then rebuilds total and tip from the rounded share. Intermediate
 * sums use 128 bits and are clamped on the way back, so extreme amounts stop at the limit of their
 * type instead of wrapping.
 */
#include "core/geld/Tip.h"

#include <QHashFunctions>

#include <limits>

namespace brenvala {

namespace {

__extension__ typedef __int128 Groot;

qint64 versadig(Groot v)
{
    constexpr qint64 hoog = std::numeric_limits<qint64>::max();
    constexpr qint64 laag = std::numeric_limits<qint64>::min();
    return v > hoog ? hoog : v < laag ? laag : static_cast<qint64>(v);
}

qint32 versadig32(Groot v)
{
    constexpr qint32 hoog = std::numeric_limits<qint32>::max();
    constexpr qint32 laag = std::numeric_limits<qint32>::min();
    return v > hoog ? hoog : v < laag ? laag : static_cast<qint32>(v);
}

QString bool_(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

qint64 VatSplit::netCents() const
{
    return versadig(Groot(grossCents) - vatCents);
}

QString VatSplit::toString() const
{
    return QStringLiteral("VatSplit(vatCents=%1, grossCents=%2)").arg(vatCents).arg(grossCents);
}

QString TipInput::toString() const
{
    return QStringLiteral("TipInput(billCents=%1, tipBasisPoints=%2, people=%3, roundTo=%4, "
                          "vatBasisPoints=%5, vatInclusive=%6)")
        .arg(billCents)
        .arg(tipBasisPoints)
        .arg(people)
        .arg(naam(roundTo))
        .arg(vatBasisPoints)
        .arg(bool_(vatInclusive));
}

// Takes the gross share, rounded half up, from the amount each person pays. With 10000 gross, 3
// people and 3667 each, the gross share is 20003 / 6 = 3333 and the tip 334. Fewer than one person
// gives 0, which also avoids dividing by zero.
qint64 TipResult::tipPerPersoon() const
{
    const Groot n = people;
    if (n < 1)
        return 0;
    const Groot brutoPerPersoon = (2 * Groot(grossCents) + n) / (2 * n);
    const Groot verskil = Groot(perPersonCents) - brutoPerPersoon;
    return verskil < 0 ? 0 : versadig(verskil);
}

QString TipResult::toString() const
{
    return QStringLiteral("TipResult(billCents=%1, grossCents=%2, vatCents=%3, vatBasisPoints=%4, "
                          "vatInclusive=%5, tipCents=%6, totalCents=%7, perPersonCents=%8, people=%9, ")
               .arg(billCents)
               .arg(grossCents)
               .arg(vatCents)
               .arg(vatBasisPoints)
               .arg(bool_(vatInclusive))
               .arg(tipCents)
               .arg(totalCents)
               .arg(perPersonCents)
               .arg(people)
        + QStringLiteral("effectiveBasisPoints=%1, wasRounded=%2)").arg(effectiveBasisPoints).arg(bool_(wasRounded));
}

size_t qHash(const VatSplit &v, size_t seed)
{
    return qHashMulti(seed, v.vatCents, v.grossCents);
}
size_t qHash(const TipInput &v, size_t seed)
{
    return qHashMulti(seed, v.billCents, v.tipBasisPoints, v.people, static_cast<int>(v.roundTo), v.vatBasisPoints,
                      v.vatInclusive);
}
size_t qHash(const TipResult &v, size_t seed)
{
    return qHashMulti(seed, v.billCents, v.grossCents, v.vatCents, v.vatBasisPoints, v.vatInclusive, v.tipCents,
                      v.totalCents, v.perPersonCents, v.people, v.effectiveBasisPoints, v.wasRounded);
}

namespace Vat {

// Adding half the divisor rounds to the nearest cent. At 1500 basis points, 11500 inclusive holds
// 1500 VAT and stays 11500 gross, while 10000 exclusive gets 1500 added. Without a positive rate
// and amount the VAT is 0.
VatSplit split(qint64 cents, qint32 bp, bool inclusive)
{
    if (bp <= 0 || cents <= 0)
        return {0, cents > 0 ? cents : 0};
    const Groot a = cents;
    if (inclusive) {
        const Groot deler = Groot(10000) + bp;
        return {versadig((a * bp + deler / 2) / deler), cents};
    }
    const qint64 btw = versadig((a * bp + 5000) / 10000);
    return {btw, versadig(a + btw)};
}

} // namespace Vat

namespace Tip {

// Adding 5000 rounds half up for amounts that are not negative, which calculate ensures: 333 at
// 1500 gives 504500 / 10000 = 50.
qint64 cents(qint64 grossCents, qint32 bp)
{
    return versadig((Groot(grossCents) * bp + 5000) / 10000);
}

} // namespace Tip

namespace TipCalculator {

TipResult calculate(const TipInput &in)
{
    const qint64 bill = in.billCents > 0 ? in.billCents : 0;
    const VatSplit btw = Vat::split(bill, in.vatBasisPoints, in.vatInclusive);
    const qint64 gross = btw.grossCents;
    const qint32 rate = in.tipBasisPoints > 0 ? in.tipBasisPoints : 0;
    qint64 tip = Tip::cents(gross, rate);
    qint64 total = versadig(Groot(gross) + tip);
    const qint32 people = in.people >= 2 ? in.people : 1;
    // Rounded up so that the shares cover the total: 11000 for 3 people is 3667 each, one cent
    // over in all.
    qint64 perPerson = total > 0 ? versadig((Groot(total) + people - 1) / people) : 0;

    bool wasRounded = false;
    if (in.billCents > 0 && in.roundTo != RoundTo::NONE) {
        const Groot stap = brenvala::cents(in.roundTo);
        // Up to the next multiple of the step: with R5, 3667 becomes 4000, so 3 people pay 12000
        // and a gross of 10000 leaves a tip of 2000.
        perPerson = versadig((Groot(perPerson) + stap - 1) / stap * stap);
        const qint64 nuweTotaal = versadig(Groot(perPerson) * people);
        // Compares totals, not shares: 9999 for 100 people is already 100 each, yet with R1 the
        // total moves to 10000 and counts as rounded.
        wasRounded = nuweTotaal != total;
        total = nuweTotaal;
        tip = versadig(Groot(nuweTotaal) - gross);
    }

    // The rate the final tip amounts to, 2000 for a tip of 2000 on 10000. A gross of 0 cannot be
    // divided by, so the requested rate stands.
    const qint32 effektief = gross >= 1 ? versadig32((Groot(tip) * 10000 + gross / 2) / gross) : rate;

    TipResult r;
    r.billCents = bill;
    r.grossCents = gross;
    r.vatCents = btw.vatCents;
    r.vatBasisPoints = in.vatBasisPoints > 0 ? in.vatBasisPoints : 0;
    r.vatInclusive = in.vatInclusive;
    r.tipCents = tip;
    r.totalCents = total;
    r.perPersonCents = perPerson;
    r.people = people;
    r.effectiveBasisPoints = effektief;
    r.wasRounded = wasRounded;
    return r;
}

} // namespace TipCalculator

} // namespace brenvala
