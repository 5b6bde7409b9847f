#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace brenvala {

// One line of a person's result.
struct PersonLine {
    QString itemName;
    qint64 shareCents = 0; // negative for a discount share
    qint32 sharedWith = 1;

    friend bool operator==(const PersonLine &, const PersonLine &) = default;
};

// One person's result.
struct PersonBill {
    QString name;
    QList<PersonLine> lines;
    qint64 subtotalCents = 0;
    qint64 vatCents = 0;
    qint64 tipCents = 0; // including what rounding added
    qint64 totalCents = 0;
    qint64 roundingCents = 0;

    friend bool operator==(const PersonBill &, const PersonBill &) = default;
};

// The settlement engine's result.
struct Settlement {
    QList<PersonBill> people; // one per claim, in claim order
    QList<qint32> unclaimedIds;
    qint64 unclaimedCents = 0;
    qint64 billCents = 0;
    qint64 tipCents = 0;
    qint64 paidCents = 0;
    qint64 vatCents = 0;
    bool vatInclusive = true;
    qint64 roundingCents = 0;
    QList<qint32> oorgekies; // over-claimed items

    friend bool operator==(const Settlement &, const Settlement &) = default;
};

size_t qHash(const PersonLine &l, size_t seed = 0) noexcept;
size_t qHash(const PersonBill &p, size_t seed = 0) noexcept;
size_t qHash(const Settlement &s, size_t seed = 0) noexcept;
QString toString(const PersonLine &l);
QString toString(const PersonBill &p);
QString toString(const Settlement &s);

} // namespace brenvala
