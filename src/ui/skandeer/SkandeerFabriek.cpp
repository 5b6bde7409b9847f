#include "ui/skandeer/SkandeerFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/skandeer/SkandeerModel.h"

namespace brenvala::ui::skandeer {

// The host's scan screen: the draft, the photo reader and the send action.
QObject *skandeerModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    auto *m = new SkandeerModel(bronne.split, bronne.toestel, bronne.strokieLeser, b.instellings(), bronne.profiel,
                                ouer);
    QObject::connect(m, &SkandeerModel::terug, &n, &Navigasie::terug);
    QObject::connect(m, &SkandeerModel::gestuur, &n, &Navigasie::skandeerGestuur);
    return m;
}

} // namespace brenvala::ui::skandeer
