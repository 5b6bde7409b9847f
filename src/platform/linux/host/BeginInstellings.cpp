#include "platform/linux/host/BeginInstellings.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Voorkeure.h"
#include "shell/AppToestand.h"
#include "ui/instellings/AflaaiSkakel.h"

namespace brenvala::linux_host {

void pasBeginInstellingsToe(Voorkeure &algemeen, AppToestand &toestand, int bouNommer)
{
    Taalstaat::instansie().setHuidige(taalVanKode(algemeen.getString(QStringLiteral("taal"), std::nullopt)));

    toestand.setToer(!algemeen.getBoolean(QStringLiteral("toerGesien"), false));

    const QString gesien = QStringLiteral("watsNuutGesien");
    if (algemeen.contains(gesien)) {
        toestand.setWatsNuut(algemeen.getInt(gesien, 0) < bouNommer);
    } else {
        algemeen.edit().putInt(gesien, bouNommer).apply();
        toestand.setWatsNuut(false);
    }

    const std::optional<QString> skakel = algemeen.getString(QStringLiteral("aflaaiSkakel"), verstekAflaai());
    if (skakel && !skakel->isEmpty() && geldigeAflaaiSkakel(*skakel))
        toestand.setAflaai(*skakel);
    else
        toestand.setAflaai(std::nullopt);
}

} // namespace brenvala::linux_host
