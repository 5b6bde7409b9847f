#pragma once

#include <QList>
#include <QtGlobal>

namespace brenvala {

// floor(a * b / c), exact for a, b >= 0 and c > 0. Throws std::invalid_argument
// "Failed requirement." for other arguments and "antwoord te groot" when the result
// does not fit 64 bits.
qint64 mulDiv(qint64 a, qint64 b, qint64 c);

namespace Settle {

// total split in proportion to gewigte so that the shares add up to total exactly; the
// cents that flooring leaves go one each to the positive weights from position draai on.
// A sum of weights of 0 or less gives all zeros.
QList<qint64> verdeel(qint64 total, const QList<qint64> &gewigte, qint32 draai);

} // namespace Settle
} // namespace brenvala
