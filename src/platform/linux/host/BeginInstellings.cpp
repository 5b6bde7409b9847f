/*
 * Carries the stored general settings over into the app's state and the shared language setting,
 * writing back only the build number, and only when none was stored.
 */
#include "platform/linux/host/BeginInstellings.h"

#include "core/geld/Taalstaat.h"
#include "platform/linux/Logboek.h"
#include "shell/AppToestand.h"
#include "stores/instellings/AlgemeneInstellings.h"
#include "ui/instellings/AflaaiSkakel.h"

namespace brenvala::linux_host {

void pasBeginInstellingsToe(Voorkeure &suite, AppToestand &toestand, int bouNommer)
{
    AlgemeneInstellings algemeen(suite);
    Taalstaat::instance().setHuidige(taalVanKode(algemeen.taal()));

    toestand.setToer(!algemeen.toerGesien());

    if (const std::optional<qint32> gesien = algemeen.watsNuutGesien()) {
        // With 41 stored, build 42 raises the flag and build 41 or 40 does not. The stored number
        // is not updated here.
        toestand.setWatsNuut(*gesien < bouNommer);
    } else {
        // Unwritten, the next start is a first start again and shows no news either.
        if (!algemeen.setWatsNuutGesien(bouNommer))
            qCWarning(lcHost) << "the build whose news was shown could not be stored";
        toestand.setWatsNuut(false);
    }

    const std::optional<QString> skakel = algemeen.aflaaiSkakel(ui::instellings::verstekAflaai());
    // No value, an empty one and one that fails the check all end as nullopt.
    if (skakel && !skakel->isEmpty() && ui::instellings::geldigeAflaaiSkakel(*skakel))
        toestand.setAflaai(*skakel);
    else
        toestand.setAflaai(std::nullopt);
}

} // namespace brenvala::linux_host
