#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::oor {

// The models of "oor", "lisensies" and "privaatheid", wired to the shell.
QObject *oorModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
QObject *lisensiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
QObject *privaatheidModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::oor
