#pragma once

#include <QHashFunctions>
#include <QString>

namespace brenvala {

// One line of a bill. Records do not check their fields; decoders and editors do.
struct BillItem {
    QString name;
    qint64 cents = 0; // line total for the whole quantity; negative for a discount
    qint32 qty = 1;
    bool almal = false; // shared by everyone, not picked by individuals

    friend bool operator==(const BillItem &, const BillItem &) = default;
};

size_t qHash(const BillItem &i, size_t seed = 0) noexcept;
QString toString(const BillItem &i);

} // namespace brenvala
