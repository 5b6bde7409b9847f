#pragma once

#include <QString>

namespace brenvala {
class AppToestand;
class Voorkeure;
}

namespace brenvala::linux_host {

// The start-up decisions taken once against the general store: the language from
// "taal", the tour unless "toerGesien", the what's-new flag against "watsNuutGesien"
// (written with the running build on a first start) and the download link from
// "aflaaiSkakel" (default `verstekAflaai`) when it is a valid, non-empty link.
void pasBeginInstellingsToe(Voorkeure &algemeen, AppToestand &toestand, int bouNommer);

} // namespace brenvala::linux_host
