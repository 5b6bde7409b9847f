#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::qr {

// The QR show screen's model for "qr-rekening", "afgehandel:" + id and "gas-stuur",
// wired to the shell; null for any other route.
QObject *qrWysModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::qr
