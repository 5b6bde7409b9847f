#include "ui/app/SkermTabel.h"

#include "core/platform/Toestel.h"
#include "shell/AppBeheer.h"
#include "ui/tip/TipModel.h"

#include <QQmlEngine>

namespace brenvala::ui {

using roete::Soort;

namespace {

// The home screen: the tip calculator, its settings and links from the shell.
QObject *tipModel(AppBeheer &b, Toestel &toestel, QObject *ouer)
{
    auto *m = new tip::TipModel(toestel, {}, ouer);
    const auto volg = [&b, m] {
        m->setBtw(b.btw());
        m->setModus(b.modusInt());
        m->setUitleg(b.tuisUitlegInt());
        m->setTafel(b.tafelStatus());
    };
    volg();
    QObject::connect(&b, &AppBeheer::btwChanged, m, [&b, m] { m->setBtw(b.btw()); });
    QObject::connect(&b, &AppBeheer::modusChanged, m, [&b, m] { m->setModus(b.modusInt()); });
    QObject::connect(&b, &AppBeheer::uitlegChanged, m, [&b, m] { m->setUitleg(b.tuisUitlegInt()); });
    QObject::connect(&b, &AppBeheer::tafelStatusChanged, m, [&b, m] { m->setTafel(b.tafelStatus()); });

    QObject::connect(m, &tip::TipModel::instellings, &b, [&b] { b.push(QStringLiteral("instellings")); });
    QObject::connect(m, &tip::TipModel::geskiedenis, &b, [&b] { b.push(QStringLiteral("geskiedenis")); });
    QObject::connect(m, &tip::TipModel::gasheer, &b, &AppBeheer::gasheer);
    QObject::connect(m, &tip::TipModel::sluitAan, &b, &AppBeheer::sluitAan);
    QObject::connect(m, &tip::TipModel::btwIngesluitGekies, &b, &AppBeheer::btwIngesluitGekies);
    QObject::connect(m, &tip::TipModel::modusGekies, &b, &AppBeheer::modusGekies);
    QObject::connect(m, &tip::TipModel::gooiWeg, &b, &AppBeheer::gooiWeg);
    QObject::connect(m, &tip::TipModel::verlaat, &b, &AppBeheer::verlaat);
    QObject::connect(m, &tip::TipModel::uitlegGekies, &b, &AppBeheer::uitlegGekies);
    return m;
}

} // namespace

SkermTabel::SkermTabel(QList<Ry> rye, QObject *parent) : QObject(parent), m_rye(std::move(rye)) {}

QList<SkermTabel::Ry> SkermTabel::standaard(AppBeheer &beheer, Toestel &toestel)
{
    return {
        {Soort::TIP, QStringLiteral("tip/TipScreen.qml"),
         [&beheer, &toestel](const RoeteTreffer &, QObject *ouer) { return tipModel(beheer, toestel, ouer); }},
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
