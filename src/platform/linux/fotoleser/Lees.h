#pragma once

#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/FotoBron.h"
#include "platform/linux/fotoleser/Herkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QList>

namespace brenvala::linux_host::fotoleser {

// The words read grouped into their lines: one box per line, as level as the print,
// the text the words' own with one blank between them.
QList<OcrLine> lyneVan(const QList<HerkendeWoord> &woorde);

// The text lines of a photo, boxes in pixels of the picture that was read (the photo
// levelled, straightened and scaled). Throws LeesFout with one of the reader's own
// messages, never a library's.
QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe = {});

// One whole reading: decode, prepare, recognise, parse. Never throws.
LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe = {});

} // namespace brenvala::linux_host::fotoleser
