#pragma once

#include "core/split/Settlement.h"
#include "core/split/TableBill.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

// One line of a settled person.
struct SettledLine {
    QString name;
    qint64 shareCents = 0;
    qint32 sharedWith = 1;

    friend bool operator==(const SettledLine &, const SettledLine &) = default;
};

// One person in a settlement.
struct SettledPerson {
    QString name;
    qint64 totalCents = 0;
    qint64 subtotalCents = 0;
    qint64 vatCents = 0;
    qint64 tipCents = 0;
    bool paid = false;
    QList<SettledLine> lines;

    friend bool operator==(const SettledPerson &, const SettledPerson &) = default;
};

// A settlement as shared with the table and kept in history.
struct SettledBill {
    QString sessionId;
    QString hostName;
    qint64 dateMillis = 0;
    qint32 tipBp = 0;
    qint32 vatBp = 0;
    bool vatInclusive = true;
    qint64 billCents = 0;
    QList<SettledPerson> people;
    QStringList betaalInfo;

    // The one person whose trimmed name equals the trimmed name, ignoring case; none when
    // nobody or more than one person matches.
    std::optional<SettledPerson> personNamed(QStringView name) const;

    friend bool operator==(const SettledBill &, const SettledBill &) = default;
};

// Freezes a settlement. paid holds lower-cased names; betaalInfo is left empty.
SettledBill toSettled(const Settlement &s, const TableBill &bill, qint32 tipBp, qint32 vatBp, const QSet<QString> &paid,
                      qint64 now);

size_t qHash(const SettledLine &l, size_t seed = 0) noexcept;
size_t qHash(const SettledPerson &p, size_t seed = 0) noexcept;
size_t qHash(const SettledBill &b, size_t seed = 0) noexcept;
QString toString(const SettledLine &l);
QString toString(const SettledPerson &p);
QString toString(const SettledBill &b);

} // namespace brenvala
