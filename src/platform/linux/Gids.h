#pragma once

#include <QString>

namespace brenvala::linux_host {

// Where the user's data folder for this app is (honours XDG_DATA_HOME), made or not.
QString dataGidsPad();

// The user's data folder for this app, created private to the user (0700) when missing;
// empty when it cannot be made.
QString dataGids();

// Makes `gids` (and its parents) exist and sets it to 0700; false when that fails.
[[nodiscard]] bool maakPrivaatGids(const QString &gids);

} // namespace brenvala::linux_host
