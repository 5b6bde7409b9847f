#pragma once

#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/Bedrae.h"
#include "platform/linux/fotoleser/Begroting.h"
#include "platform/linux/fotoleser/FotoBron.h"
#include "platform/linux/fotoleser/Herkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QList>

#include <utility>

namespace brenvala::linux_host::fotoleser {

// Whether two words read side by side are one amount that the recogniser split after
// its decimal sign: a digit and the sign, then a word of exactly two digits ("65." and
// "20"). Then no blank goes between them, however wide the gap.
bool eenBedrag(const QString &voor, const QString &na);

// The words read grouped into their lines: one box per line, as level as the print,
// the text the words' own with one blank between them.
QList<OcrLine> lyneVan(const QList<HerkendeWoord> &woorde);

// The rows of a picture `breedte` × `hoogte` worth reading again for its amounts, from a
// line (`reel` pixels) above the first line that ends in digits on the print's right or
// holds an amount to a line below the last amount's strip: [top, bottom). The whole
// picture where no amount was found.
std::pair<int, int> bedragBand(const QList<HerkendeWoord> &woorde, const QList<Strook> &ente, int breedte, int hoogte,
                               int reel);

// A reading of the rows [bo, onder) put in place of the first reading's there: the
// first's words above and below, the band's (in the same pixels) whose middle falls
// within it, each line still a line of its own.
QList<HerkendeWoord> metBand(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &band, int bo, int onder);

// The text lines of a photo, boxes in pixels of the picture that was read (the photo
// levelled, straightened and scaled). Throws LeesFout with one of the reader's own
// messages, never a library's. Readings beyond the first run only where the budget has
// room for them, and the recogniser stops once it has none.
QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe = {},
                          const Begroting &begroting = Begroting());

// One whole reading: decode, prepare, recognise, parse. Never throws.
LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe = {},
                     const Begroting &begroting = Begroting());

} // namespace brenvala::linux_host::fotoleser
