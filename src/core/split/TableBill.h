#pragma once

#include "core/split/BillItem.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

namespace brenvala {

// A bill as the host sends it to the table. An item's position in items is its id.
struct TableBill {
    QString sessionId;
    QString hostName;
    qint32 tipBp = 0;
    QList<BillItem> items;
    qint32 vatBp = 0;
    bool vatInclusive = true;
    QStringList betaalInfo; // the host's payment lines
    QString lewendig; // the live-table code, empty when the table is not live

    // Derived on every call.
    qint64 totalCents() const;
    QList<qint32> kiesbaar() const; // pickable: above 0 and not almal
    QList<qint32> virAlmal() const; // above 0 and almal
    qint64 afslagCents() const; // minus the sum of the negative lines
    // What a person whose picked lines come to subCents is expected to pay (no rounding).
    qint64 skatting(qint64 subCents) const;

    friend bool operator==(const TableBill &, const TableBill &) = default;
};

size_t qHash(const TableBill &b, size_t seed = 0) noexcept;
QString toString(const TableBill &b);

} // namespace brenvala
