/*
 * Builds the models of the table screen and the quick pick and ties their signals to the shell.
 * The models only ask: a request becomes a push, a step back or a discard on the shell's own
 * objects. Each model gets a store bound to its own route, so their kept states do not mix.
 */
#include "ui/tafel/TafelFabriek.h"

#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "ui/tafel/TafelModel.h"
#include "ui/tafel/VinnigKiesModel.h"

namespace brenvala::ui::tafel {

QObject *tafelModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    GasheerRoetes &g = b.gasheer();
    const AppToestand &t = b.instellings().toestand();
    auto *m = new TafelModel(bronne.split, bronne.toestel, t,
                             skerm::SkermStoor::vir(n, Roetes::roete(roete::Soort::TAFEL)), ouer);
    // Makes a slot that pushes one fixed route. The inner lambda copies soort, because it runs
    // long after this call has returned.
    auto push = [&n](roete::Soort soort) { return [&n, soort] { n.push(soort); }; };
    QObject::connect(m, &TafelModel::terugGevra, &n, &Navigasie::terug);
    QObject::connect(m, &TafelModel::wysigItemsGevra, &n, push(roete::Soort::SKANDEER));
    QObject::connect(m, &TafelModel::wysQrGevra, &n, push(roete::Soort::QR_REKENING));
    QObject::connect(m, &TafelModel::skandeerKeuseGevra, &n, push(roete::Soort::SKANDEER_KEUSE));
    QObject::connect(m, &TafelModel::vinnigKiesGevra, &n, push(roete::Soort::VINNIG_KIES));
    QObject::connect(m, &TafelModel::uitslagGevra, &n, push(roete::Soort::UITSLAG));
    // The navigation is the context object, so the connection ends when either it or the model is
    // destroyed.
    QObject::connect(m, &TafelModel::kiesVir, &n, [&n](const QString &p) { n.push(roete::Soort::KIES_VIR, p); });
    QObject::connect(m, &TafelModel::gooiWegGevra, &g, &GasheerRoetes::gooiTafelWeg);
    return m;
}

QObject *vinnigKiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new VinnigKiesModel(bronne.split, skerm::SkermStoor::vir(n, Roetes::roete(roete::Soort::VINNIG_KIES)),
                                  ouer);
    QObject::connect(m, &VinnigKiesModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::tafel
