#pragma once

#include "core/split/ReceiptParser.h"

#include <QImage>
#include <QList>

namespace brenvala::linux_host {

// Text recognition of an upright 8-bit grey picture: one box per line of text, in the
// picture's pixels (y down). Throws LeesFout on failure. One instance is used by one
// thread at a time.
class Herkenner {
public:
    Herkenner() = default;
    Herkenner(const Herkenner &) = delete;
    Herkenner &operator=(const Herkenner &) = delete;
    virtual ~Herkenner() = default;

    virtual QList<OcrLine> herken(const QImage &grys) = 0;
};

} // namespace brenvala::linux_host
