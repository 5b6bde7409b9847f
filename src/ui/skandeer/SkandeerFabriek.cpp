#include "ui/skandeer/SkandeerFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/skandeer/SkandeerModel.h"

namespace brenvala::ui {

// The host's scan screen: the draft, the photo reader and the send action.
QObject *skandeerModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    WortelInstellings &i = b.instellings();
    GasheerRoetes &g = b.gasheer();
    Navigasie &n = b.navigasie();
    auto *m = new SkandeerModel(
        bronne.split, bronne.toestel, bronne.strokieLeser, [&i] { return i.btw(); },
        [&g](const QString &verwysing) { return g.betaalReels(verwysing); }, ouer);
    QObject::connect(m, &SkandeerModel::terug, &n, &Navigasie::terug);
    QObject::connect(m, &SkandeerModel::gestuur, &n, &Navigasie::skandeerGestuur);
    return m;
}

} // namespace brenvala::ui
