#pragma once

#include <QString>

namespace brenvala {
class AppToestand;
class Voorkeure;
} // namespace brenvala

namespace brenvala::linux_host {

// The start-up decisions taken once against the general settings: the language, the tour
// unless it was seen, the what's-new flag against the build whose news was last shown
// (written with the running build on a first start) and the download link (default
// `verstekAflaai`) when it is a valid, non-empty link.
void pasBeginInstellingsToe(Voorkeure &suite, AppToestand &toestand, int bouNommer);

} // namespace brenvala::linux_host
