#pragma once

#include <QString>

namespace brenvala::linux_host {

// The user's data folder for this app (honours XDG_DATA_HOME), created private to the
// user (0700) when missing; empty when it cannot be made.
QString dataGids();

// Makes `gids` (and its parents) exist and sets it to 0700; false when that fails.
[[nodiscard]] bool maakPrivaatGids(const QString &gids);

} // namespace brenvala::linux_host
