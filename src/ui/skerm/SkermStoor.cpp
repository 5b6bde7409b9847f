/*
 * Binds one route to the navigation's kept state: the lambdas copy the route and hold the
 * navigation by reference.
 */
#include "ui/skerm/SkermStoor.h"

#include "shell/Navigasie.h"

namespace brenvala::ui::skerm {

SkermStoor SkermStoor::vir(Navigasie &navigasie, const QString &roete)
{
    return {[&navigasie, roete](const QString &k) { return navigasie.gestoor(roete, k); },
            [&navigasie, roete](const QString &k, const QVariant &v) { navigasie.stoorSkerm(roete, k, v); }};
}

} // namespace brenvala::ui::skerm
