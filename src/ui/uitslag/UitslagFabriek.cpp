/*
 * Builds the model from the split store, the profile and the device, and passes its settled bill
 * to the host routes and its back request to the navigation; `ouer` becomes its parent.
 */
#include "ui/uitslag/UitslagFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/uitslag/UitslagModel.h"

namespace brenvala::ui::uitslag {

QObject *uitslagModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    GasheerRoetes &g = bronne.beheer.gasheer();
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new UitslagModel(bronne.split, bronne.profiel, bronne.toestel, ouer);
    QObject::connect(m, &UitslagModel::afgehandelGevra, &g, &GasheerRoetes::afgehandel);
    QObject::connect(m, &UitslagModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::uitslag
