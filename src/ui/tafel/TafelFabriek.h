#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::tafel {

// The host table's model on the route "tafel", wired to the shell.
QObject *tafelModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);
// The quick pick's model on the route "vinnig-kies", wired to the shell.
QObject *vinnigKiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::tafel
