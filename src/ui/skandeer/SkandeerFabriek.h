#pragma once

#include "ui/skerm/SkermBronne.h"

namespace brenvala::ui::skandeer {

// The host's scan screen's model on the route "skandeer", wired to the shell.
QObject *skandeerModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer);

} // namespace brenvala::ui::skandeer
