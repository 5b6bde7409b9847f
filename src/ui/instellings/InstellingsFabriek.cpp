/*
 * Creates the settings and profile models and connects them to the shell. Each model gets what it
 * reads through its constructor, along with a SkermStoor for its route that keeps unfinished
 * input. Changes travel the other way as signals, which the shell's settings, profile and update
 * objects carry out, while opening another screen or going back is left to Navigasie.
 */
#include "ui/instellings/InstellingsFabriek.h"

#include "shell/AppBeheer.h"
#include "stores/ProfielStore.h"
#include "stores/Teks.h"
#include "ui/instellings/InstellingsModel.h"
#include "ui/instellings/ProfielModel.h"

namespace brenvala::ui::instellings {

QObject *instellingsModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    WortelInstellings &i = b.instellings();
    Navigasie &n = b.navigasie();
    OpdateringKyk &opdatering = b.opdatering();
    // The settings and the profile store are passed for reading and following; the model asks for
    // changes through the signals connected below.
    auto *m = new InstellingsModel(i, bronne.profiel, bronne.toestel, opdatering.oorsprong(),
                                   skerm::SkermStoor::vir(n, Roetes::roete(roete::Soort::INSTELLINGS)), ouer);
    QObject::connect(m, &InstellingsModel::btwGekies, &i, &WortelInstellings::btwGekies);
    QObject::connect(m, &InstellingsModel::aflaaiGekies, &i, &WortelInstellings::aflaaiGekies);
    QObject::connect(m, &InstellingsModel::taalGekies, &i, &WortelInstellings::taalGekies);
    QObject::connect(m, &InstellingsModel::temaGekies, &i, &WortelInstellings::stelTema);
    QObject::connect(m, &InstellingsModel::uitlegGekies, &i, &WortelInstellings::uitlegGekies);
    QObject::connect(m, &InstellingsModel::lewendigGekies, &i, &WortelInstellings::stelLewendig);
    QObject::connect(m, &InstellingsModel::opdateringKykGekies, &i, &WortelInstellings::stelOpdateringKyk);
    QObject::connect(m, &InstellingsModel::kykNouGevra, &opdatering, &OpdateringKyk::kykNou);
    // These signals carry no route, so the lambdas supply the one to open.
    QObject::connect(m, &InstellingsModel::profielGevra, &n, [&n] { n.push(roete::Soort::PROFIEL); });
    QObject::connect(m, &InstellingsModel::privaatheidGevra, &n, [&n] { n.push(roete::Soort::PRIVAATHEID); });
    QObject::connect(m, &InstellingsModel::oorGevra, &n, [&n] { n.push(roete::Soort::OOR); });
    QObject::connect(m, &InstellingsModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

QObject *profielModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    ProfielRoetes &r = b.profiel();
    // An argument that isn't blank marks the first-time profile; a plain "profiel" route edits the
    // existing one.
    const bool eersteKeer = !teks::isBlank(roete.argument);
    // The store is requested under the route's name with its argument, so it belongs to this
    // variant of the screen. A blank argument counts as none and leads to the same name as the
    // plain route.
    const QString naam = Roetes::roete(roete::Soort::PROFIEL, eersteKeer ? roete.argument : QString());
    // The profile is handed over as it stands now; nothing here connects the model to later
    // changes in the store.
    auto *m = new ProfielModel(bronne.profiel.profiel(), eersteKeer, skerm::SkermStoor::vir(n, naam), ouer);
    QObject::connect(m, &ProfielModel::stoorGevra, &r, &ProfielRoetes::stoorProfiel);
    QObject::connect(m, &ProfielModel::veeUitGevra, &r, &ProfielRoetes::veeProfielUit);
    QObject::connect(m, &ProfielModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::instellings
