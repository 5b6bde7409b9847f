#include "ui/tafel/TafelFabriek.h"

#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "ui/tafel/TafelModel.h"
#include "ui/tafel/VinnigKiesModel.h"

namespace brenvala::ui::tafel {

QObject *tafelModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    GasheerRoetes &g = b.gasheer();
    const AppToestand &t = b.instellings().toestand();
    auto *m = new TafelModel(bronne.split, bronne.toestel, [&t] { return t.aflaai(); },
                             SkermStoor::vir(n, Roetes::naam(roete::Soort::TAFEL)), ouer);
    auto push = [&n](const QString &roete) { return [&n, roete] { n.push(roete); }; };
    QObject::connect(m, &TafelModel::terugGevra, &n, &Navigasie::terug);
    QObject::connect(m, &TafelModel::wysigItemsGevra, &n, push(QStringLiteral("skandeer")));
    QObject::connect(m, &TafelModel::wysQrGevra, &n, push(QStringLiteral("qr-rekening")));
    QObject::connect(m, &TafelModel::skandeerKeuseGevra, &n, push(QStringLiteral("skandeer-keuse")));
    QObject::connect(m, &TafelModel::vinnigKiesGevra, &n, push(QStringLiteral("vinnig-kies")));
    QObject::connect(m, &TafelModel::uitslagGevra, &n, push(QStringLiteral("uitslag")));
    QObject::connect(m, &TafelModel::kiesVir, &n, [&n](const QString &p) { n.push(QStringLiteral("kies-vir:") + p); });
    QObject::connect(m, &TafelModel::gooiWegGevra, &g, &GasheerRoetes::gooiTafelWeg);
    return m;
}

QObject *vinnigKiesModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new VinnigKiesModel(bronne.split, SkermStoor::vir(n, Roetes::naam(roete::Soort::VINNIG_KIES)), ouer);
    QObject::connect(m, &VinnigKiesModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::tafel
