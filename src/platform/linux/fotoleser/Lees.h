#pragma once

#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/FotoBron.h"
#include "platform/linux/fotoleser/Herkenner.h"

#include <QList>

namespace brenvala::linux_host::fotoleser {

// The text lines of a photo, boxes in pixels of the upright picture. Throws LeesFout
// with one of the reader's own messages, never a library's.
QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner);

// One whole reading: decode, prepare, recognise, parse. Never throws.
LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner);

} // namespace brenvala::linux_host::fotoleser
