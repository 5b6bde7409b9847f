#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::uitslag {

// The result screen's model on the route "uitslag", wired to the shell.
QObject *uitslagModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::uitslag
