#pragma once

#include "platform/linux/fotoleser/Herkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

namespace brenvala::linux_host::fotoleser {

// Whether a line read as these words ends in an amount misread, where its end is worth
// reading again (a tax mark after it aside): digits with a separator but no two decimals
// ("146.6"), two decimals after something that is no digit ("i.50"), a number and then
// two digits, where the decimal sign was lost ("110 00", "7 50"), or an amount with one
// character after it that is no tax mark ("1,98 4" for "1,98 A"). A date, a phone, card
// or bill number and a line ending in an amount are none of these.
bool amperBedrag(const QStringList &woorde);

// The end of one printed line against the right margin, where its amount is or should be.
struct Strook {
    QRect gebied; // in the picture
    // No amount read there: the end not read at all, or read as digits that make none
    // (a name and a time against the margin are neither).
    bool swak = false;
};

// The ends of the lines against the print's right margin that hold an amount or look as
// if they should, top to bottom: of a line read with an amount, that amount (a currency
// sign before it, not the tax mark after it); of a line without one, the column the
// other amounts stand in.
QList<Strook> bedragStroke(const Voorbereid &v, const QList<HerkendeWoord> &woorde);

// The strips of `grys` read as one picture, one under the other, by `herken`: their words
// in pixels of `grys`, those of each strip one line.
QList<HerkendeWoord> leesStroke(const QImage &grys, const QList<QRect> &stroke, double hoogte,
                                const std::function<QList<HerkendeWoord>(const QImage &)> &herken);

// The lines of `woorde` with what a second reading of their ends (`stroke`, in the same
// pixels) found there, where that ends in an amount: its words in place of those it
// covers, on the lines read without an amount (on every line, with `alles`). Amounts on
// lines the first reading missed altogether join as lines of their own.
QList<HerkendeWoord> metStroke(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &stroke, double hoogte,
                               bool alles);

} // namespace brenvala::linux_host::fotoleser
