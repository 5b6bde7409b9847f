#pragma once

#include "platform/linux/fotoleser/Herkenner.h"

#include <QList>

#include <optional>

namespace brenvala::linux_host::fotoleser {

// One printed line as one reading gave it: its text as the parser gets it (its boxes'
// texts in order, two blanks between them) and its place, the box the line was grouped
// by (so that the parser groups it the same way) widened to all of its boxes.
struct Ry {
    OcrLine kas;
    double sekerheid = 0; // the recogniser's, over its letters and digits, 0 … 100
};

// One reading of a picture, line by line, top to bottom.
using Lesing = QList<Ry>;

// The lines of the words read, grouped as the parser groups boxes into rows.
Lesing lesingVan(const QList<HerkendeWoord> &woorde);
Lesing lesingVan(const QList<OcrLine> &lyne, const QList<double> &sekerheid);

// The lines as the parser gets them.
QList<OcrLine> lyneVan(const Lesing &lesing);

// What a reading shows of itself, as far as the slip lets it be checked.
struct Steun {
    bool somKlop = false; // the items above a total (or subtotal) printed add up to it
    bool totaal = false; // a total was read
    qsizetype bedrae = 0; // items read

    // Better supported: the sum agrees, then more amounts, then a total read. How sure
    // the recogniser was does not count here: without a step that cleans the print it
    // reads a till's dotted zeros as sixes and eights, and is surer of them.
    bool beterAs(const Steun &ander) const;
};
Steun steun(const Lesing &lesing);

// The readings of one picture, in the same pixels, made one: the lines of the reading
// the slip supports best (the first of those it supports equally); on a line where that gives no amount another
// reading's that gives one; and where no printed total is the sum of the items above it, at most two lines read another
// way that make one so.
Lesing kies(const QList<Lesing> &lesings);

} // namespace brenvala::linux_host::fotoleser
