#include "ui/instellings/InstellingsFabriek.h"

#include "core/platform/Toestel.h"
#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "stores/ProfielStore.h"
#include "stores/Teks.h"
#include "ui/instellings/AflaaiSkakel.h"
#include "ui/instellings/InstellingsModel.h"
#include "ui/instellings/ProfielModel.h"

#include <QUrl>

namespace brenvala::ui::instellings {

QObject *instellingsModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    WortelInstellings &i = b.instellings();
    Navigasie &n = b.navigasie();
    ProfielStore &p = bronne.profiel;
    OpdateringKyk &opdatering = b.opdatering();

    InstellingsModel::Begin begin;
    begin.btw = i.btw();
    begin.aflaai = i.toestand().aflaai().value_or(QString());
    begin.weergawe = bronne.toestel.weergawe();
    begin.gasheer = QUrl(opdatering.oorsprong()).host();
    begin.verstekAflaai = verstekAflaai();
    auto *m = new InstellingsModel(begin, SkermStoor::vir(n, Roetes::roete(roete::Soort::INSTELLINGS)), ouer);
    m->setTema(i.tema());
    m->setUitleg(i.uitlegInt());
    m->setLewendig(i.lewendig());
    m->setOpdateringKyk(i.opdateringKyk());
    m->setProfiel(p.profiel());

    QObject::connect(&i, &WortelInstellings::temaChanged, m, [&i, m] { m->setTema(i.tema()); });
    QObject::connect(&i, &WortelInstellings::uitlegChanged, m, [&i, m] { m->setUitleg(i.uitlegInt()); });
    QObject::connect(&i, &WortelInstellings::btwChanged, m, [&i, m] { m->setBtw(i.btw()); });
    QObject::connect(&i, &WortelInstellings::lewendigChanged, m, [&i, m] { m->setLewendig(i.lewendig()); });
    QObject::connect(&i, &WortelInstellings::opdateringKykChanged, m,
                     [&i, m] { m->setOpdateringKyk(i.opdateringKyk()); });
    QObject::connect(&p, &ProfielStore::profielChanged, m, [&p, m] { m->setProfiel(p.profiel()); });

    QObject::connect(m, &InstellingsModel::btwGekies, &i, &WortelInstellings::btwGekies);
    QObject::connect(m, &InstellingsModel::aflaaiGekies, &i, &WortelInstellings::aflaaiGekies);
    QObject::connect(m, &InstellingsModel::taalGekies, &i, &WortelInstellings::taalGekies);
    QObject::connect(m, &InstellingsModel::temaGekies, &i, &WortelInstellings::stelTema);
    QObject::connect(m, &InstellingsModel::uitlegGekies, &i, &WortelInstellings::uitlegGekies);
    QObject::connect(m, &InstellingsModel::lewendigGekies, &i, &WortelInstellings::stelLewendig);
    QObject::connect(m, &InstellingsModel::opdateringKykGekies, &i, &WortelInstellings::stelOpdateringKyk);
    QObject::connect(m, &InstellingsModel::kykNouGevra, &opdatering, &OpdateringKyk::kykNou);
    QObject::connect(m, &InstellingsModel::profielGevra, &n, [&n] { n.push(roete::Soort::PROFIEL); });
    QObject::connect(m, &InstellingsModel::privaatheidGevra, &n, [&n] { n.push(roete::Soort::PRIVAATHEID); });
    QObject::connect(m, &InstellingsModel::oorGevra, &n, [&n] { n.push(roete::Soort::OOR); });
    QObject::connect(m, &InstellingsModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

QObject *profielModel(const SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    ProfielRoetes &r = b.profiel();
    const bool eersteKeer = !teks::isBlank(roete.argument);
    const QString naam = Roetes::roete(roete::Soort::PROFIEL, eersteKeer ? roete.argument : QString());
    auto *m = new ProfielModel(bronne.profiel.profiel(), eersteKeer, SkermStoor::vir(n, naam), ouer);
    QObject::connect(m, &ProfielModel::stoorGevra, &r, &ProfielRoetes::stoorProfiel);
    QObject::connect(m, &ProfielModel::veeUitGevra, &r, &ProfielRoetes::veeProfielUit);
    QObject::connect(m, &ProfielModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::instellings
