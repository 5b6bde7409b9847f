#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::instellings {

// The settings screen's model on the route "instellings", wired to the shell.
QObject *instellingsModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// The profile screen's model on "profiel" and "profiel:" + a route, wired to the shell.
QObject *profielModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::instellings
