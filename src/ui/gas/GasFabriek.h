#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::gas {

// The join screen's model on "sluitaan", wired to the shell.
QObject *sluitAanModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// The QR scan screen's model: the guest joins a bill ("skandeer-rekening") or the host
// takes in picks ("skandeer-keuse").
QObject *qrScanModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// The pick screen's model: the guest picks their own items on the joined bill
// ("gas-kies"), or the host picks for one person ("kies-vir:" + the name).
QObject *kiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::gas
