#pragma once

#include "platform/linux/fotoleser/Herkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QList>
#include <QRect>

#include <optional>

namespace brenvala::linux_host::fotoleser {

// The column of amounts against the print's right margin, in the picture, when some of
// the lines that reach that margin were read without an amount at their end: their end
// not read at all, or read as digits that make none. The part of the picture worth a
// second reading; none when nothing of the kind was found.
std::optional<QRect> swakBedrae(const Voorbereid &v, const QList<HerkendeWoord> &woorde);

// The lines of `woorde` read without an amount at their end take what the second reading
// of the column (`kolom`, its words in pixels of `gebied`) found on them, where that is
// one; amounts on lines the first reading missed altogether join as lines of their own.
QList<HerkendeWoord> metKolom(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &kolom,
                              const QRect &gebied, double hoogte);

} // namespace brenvala::linux_host::fotoleser
