#include "ui/uitslag/UitslagFabriek.h"

#include "shell/AppBeheer.h"
#include "stores/ProfielStore.h"
#include "ui/uitslag/UitslagModel.h"

namespace brenvala::ui::uitslag {

QObject *uitslagModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    GasheerRoetes &g = bronne.beheer.gasheer();
    Navigasie &n = bronne.beheer.navigasie();
    ProfielStore &profiel = bronne.profiel;
    UitslagModel::Bron bron{[&g](const QString &verwysing) { return g.betaalReels(verwysing); },
                            [&profiel] { return profiel.profiel().betaalskakel; }};
    auto *m = new UitslagModel(bronne.split, bronne.toestel, std::move(bron), ouer);
    QObject::connect(m, &UitslagModel::afgehandelGevra, &g, &GasheerRoetes::afgehandel);
    QObject::connect(&profiel, &ProfielStore::profielChanged, m, &UitslagModel::veranderd);
    QObject::connect(m, &UitslagModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::uitslag
