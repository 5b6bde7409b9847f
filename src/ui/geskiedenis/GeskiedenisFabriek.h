#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::geskiedenis {

// The history list on the route "geskiedenis", wired to the shell.
QObject *lysModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// One bill on "geskiedenis:" + its id, wired to the shell's history routes.
QObject *detailModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// The who-are-you picker on "kies-naam", for the settlement the shell keeps aside.
QObject *kiesNaamModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::geskiedenis
