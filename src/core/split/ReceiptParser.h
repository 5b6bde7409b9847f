#pragma once

#include "core/split/BillItem.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

// One recognised text box, in pixels of the picture; y grows downward.
struct OcrLine {
    QString text;
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    qint32 centerY() const;
    qint32 height() const; // at least 1

    friend bool operator==(const OcrLine &, const OcrLine &) = default;
};

struct ParsedReceipt {
    QList<BillItem> items;
    std::optional<qint64> totalCents; // the largest amount on a total row

    friend bool operator==(const ParsedReceipt &, const ParsedReceipt &) = default;
};

size_t qHash(const OcrLine &l, size_t seed = 0) noexcept;
size_t qHash(const ParsedReceipt &r, size_t seed = 0) noexcept;
QString toString(const OcrLine &l);
QString toString(const ParsedReceipt &r);

// Recognised receipt text into bill items and the printed total. Safe from any thread.
// parse and parseRows throw GetalFout (core/split/Codec.h) when a price does not fit
// 64-bit cents; every other unfit row is skipped.
namespace ReceiptParser {

ParsedReceipt parse(const QList<OcrLine> &lines);
QStringList groupRows(const QList<OcrLine> &lines);
ParsedReceipt parseRows(const QStringList &rows);

} // namespace ReceiptParser
} // namespace brenvala
