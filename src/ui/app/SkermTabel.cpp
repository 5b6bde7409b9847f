#include "ui/app/SkermTabel.h"

#include "core/platform/Toestel.h"
#include "shell/AppBeheer.h"
#include "ui/qr/QrFabriek.h"
#include "ui/tafel/TafelFabriek.h"
#include "ui/tip/TipModel.h"

#include <QQmlEngine>

namespace brenvala::ui {

using roete::Soort;

namespace {

// The home screen: the tip calculator, the root screen's settings and the table hub.
QObject *tipModel(const SkermBronne &bronne, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    auto *m = new tip::TipModel(bronne.toestel, {}, ouer);
    WortelInstellings &i = b.instellings();
    GasheerRoetes &g = b.gasheer();
    Navigasie &n = b.navigasie();
    m->setBtw(i.btw());
    m->setModus(i.modusInt());
    m->setUitleg(i.tuisUitlegInt());
    m->setTafel(g.tafelStatus());
    QObject::connect(&i, &WortelInstellings::btwChanged, m, [&i, m] { m->setBtw(i.btw()); });
    QObject::connect(&i, &WortelInstellings::modusChanged, m, [&i, m] { m->setModus(i.modusInt()); });
    QObject::connect(&i, &WortelInstellings::uitlegChanged, m, [&i, m] { m->setUitleg(i.tuisUitlegInt()); });
    QObject::connect(&g, &GasheerRoetes::tafelStatusChanged, m, [&g, m] { m->setTafel(g.tafelStatus()); });

    QObject::connect(m, &tip::TipModel::instellings, &n, [&n] { n.push(QStringLiteral("instellings")); });
    QObject::connect(m, &tip::TipModel::geskiedenis, &n, [&n] { n.push(QStringLiteral("geskiedenis")); });
    QObject::connect(m, &tip::TipModel::gasheer, &n, &Navigasie::gasheer);
    QObject::connect(m, &tip::TipModel::sluitAan, &n, &Navigasie::sluitAan);
    QObject::connect(m, &tip::TipModel::btwIngesluitGekies, &i, &WortelInstellings::btwIngesluitGekies);
    QObject::connect(m, &tip::TipModel::modusGekies, &i, &WortelInstellings::modusGekies);
    QObject::connect(m, &tip::TipModel::uitlegGekies, &i, &WortelInstellings::uitlegGekies);
    QObject::connect(m, &tip::TipModel::gooiWeg, &g, &GasheerRoetes::gooiWeg);
    QObject::connect(m, &tip::TipModel::verlaat, &g, &GasheerRoetes::verlaat);
    return m;
}

} // namespace

SkermTabel::SkermTabel(QList<Ry> rye, QObject *parent) : QObject(parent), m_rye(std::move(rye)) {}

QList<SkermTabel::Ry> SkermTabel::standaard(const SkermBronne &bronne)
{
    // One row per screen: the route kind, the screen's file, its model's factory.
    return {
        {Soort::TIP, QStringLiteral("tip/TipScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return tipModel(bronne, ouer); }},
        {Soort::TAFEL, QStringLiteral("tafel/HostTableScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return tafel::tafelModel(bronne, ouer); }},
        {Soort::VINNIG_KIES, QStringLiteral("tafel/VinnigKiesScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return tafel::vinnigKiesModel(bronne, ouer); }},
        {Soort::QR_REKENING, QStringLiteral("qr/QrShowScreen.qml"),
         [bronne](const RoeteTreffer &r, QObject *ouer) { return qr::qrWysModel(bronne, r, ouer); }},
        {Soort::AFGEHANDEL, QStringLiteral("qr/QrShowScreen.qml"),
         [bronne](const RoeteTreffer &r, QObject *ouer) { return qr::qrWysModel(bronne, r, ouer); }},
        {Soort::GAS_STUUR, QStringLiteral("qr/QrShowScreen.qml"),
         [bronne](const RoeteTreffer &r, QObject *ouer) { return qr::qrWysModel(bronne, r, ouer); }},
    };
}

const SkermTabel::Ry *SkermTabel::ry(Soort soort) const
{
    for (const Ry &r : m_rye)
        if (r.soort == soort)
            return &r;
    return nullptr;
}

QUrl SkermTabel::moduleUrl(const QString &leer)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Brenvala/") + leer);
}

QUrl SkermTabel::bron(const QString &roete) const
{
    const Ry *r = ry(Roetes::pas(roete).soort);
    return r ? moduleUrl(r->leer) : QUrl();
}

QObject *SkermTabel::maakModel(const QString &roete, QObject *ouer) const
{
    const RoeteTreffer treffer = Roetes::pas(roete);
    const Ry *r = ry(treffer.soort);
    if (!r || !r->model)
        return nullptr;
    QObject *m = r->model(treffer, ouer);
    // The page owns it, never the JavaScript collector.
    if (m)
        QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    return m;
}

} // namespace brenvala::ui
