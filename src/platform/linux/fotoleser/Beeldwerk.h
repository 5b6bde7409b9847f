#pragma once

#include <QImage>

namespace brenvala::linux_host::fotoleser {

// The picture `k` times smaller each way, every pixel the mean of its k × k.
QImage verklein(const QImage &grys, int k);

// Light made even where it is not: every pixel divided by the paper's brightness around
// it (the bright end of blocks of about `blok` pixels), so that shadows and fall-off
// leave ink on white. A picture lit evenly already is left as it is.
void vlak(QImage &grys, int blok);

// Grey levels stretched so that the darkest and the lightest hundredth become black and
// white: faint print on grey paper reads like ink on white.
void rek(QImage &grys);

// What is lighter than the threshold between print and paper made white, the rest
// stretched to black: a watermark, the print showing through from the back, grain and
// the paper's texture go, the edges of the characters stay soft.
void maakWit(QImage &grys);

// Marks that stand free inside the closed loop of a character taken away: the dot or
// stroke a till's font puts inside its zeros, which the recogniser reads as a six or an
// eight. `hoogte` is the characters' height; a mark of a fair size inside a loop (the
// a of an @) stays.
void leegBinneruimtes(QImage &grys, double hoogte);

} // namespace brenvala::linux_host::fotoleser
