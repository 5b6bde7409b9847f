/*
 * Makes the tip screen's model and connects its outgoing signals to the shell. Navigation goes to
 * Navigasie, choices of VAT flag, mode and layout to WortelInstellings, and table actions to
 * GasheerRoetes. The model keeps references to the device services and the settings and hands the
 * table status to its hub, so these must outlive it.
 */
#include "ui/tip/TipFabriek.h"

#include "core/platform/Toestel.h"
#include "shell/AppBeheer.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/sakrekenaar/SakrekenaarModel.h"

namespace brenvala::ui::tip {

// The home screen: the tip calculator, the root screen's settings and the table hub.
QObject *tipModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    WortelInstellings &i = b.instellings();
    GasheerRoetes &g = b.gasheer();
    Navigasie &n = b.navigasie();
    auto *m = new TipModel(bronne.toestel, AlgemeneInstellings(bronne.toestel.voorkeure()), i, g.tafelStatus(), {},
                           ouer);

    QObject::connect(m, &TipModel::instellings, &n, [&n] { n.push(roete::Soort::INSTELLINGS); });
    QObject::connect(m, &TipModel::geskiedenis, &n, [&n] { n.push(roete::Soort::GESKIEDENIS); });
    QObject::connect(m, &TipModel::gasheer, &n, &Navigasie::gasheer);
    QObject::connect(m, &TipModel::sluitAan, &n, &Navigasie::sluitAan);
    // One half of a loop: on a pick the model leaves its own mode and layout as they are and waits
    // for the settings' changed signals.
    QObject::connect(m, &TipModel::btwIngesluitGekies, &i, &WortelInstellings::btwIngesluitGekies);
    QObject::connect(m, &TipModel::modusGekies, &i, &WortelInstellings::modusGekies);
    QObject::connect(m, &TipModel::uitlegGekies, &i, &WortelInstellings::uitlegGekies);
    QObject::connect(m, &TipModel::gooiWeg, &g, &GasheerRoetes::gooiWeg);
    QObject::connect(m, &TipModel::verlaat, &g, &GasheerRoetes::verlaat);
    tip::sakrekenaar::SakrekenaarModel::bewaarBy(*m, skerm::SkermStoor::vir(n, Roetes::roete(roete::Soort::TIP)));
    return m;
}

} // namespace brenvala::ui::tip
