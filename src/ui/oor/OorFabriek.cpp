/*
 * Builds the models of three routes and connects their request signals to the navigation and the
 * tour, so that the models themselves need not know the shell.
 */
#include "ui/oor/OorFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/oor/OorModelle.h"

namespace brenvala::ui::oor {

QObject *oorModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    // `ouer` becomes the QObject parent and so deletes the model.
    auto *m = new OorModel(bronne.toestel, OorModel::weergaweTeks(bronne.toestel), ouer);
    QObject::connect(m, &OorModel::terugGevra, &n, &Navigasie::terug);
    // Passing `n` as context makes Qt drop the connection when the navigation is destroyed, so the
    // lambda cannot run with a dangling reference.
    QObject::connect(m, &OorModel::privaatheidGevra, &n, [&n] { n.push(roete::Soort::PRIVAATHEID); });
    QObject::connect(m, &OorModel::lisensiesGevra, &n, [&n] { n.push(roete::Soort::LISENSIES); });
    QObject::connect(m, &OorModel::toerGevra, &bronne.beheer.toer(), &Toer::wys);
    return m;
}

QObject *lisensiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new LisensiesModel(ouer);
    QObject::connect(m, &LisensiesModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

QObject *privaatheidModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new PrivaatheidModel(ouer);
    QObject::connect(m, &PrivaatheidModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::oor
