#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::tip {

// The home screen's model on the route "tip", wired to the shell.
QObject *tipModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::tip
