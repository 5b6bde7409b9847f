/*
 * Maps a route to the QML file and the model of its screen. standaard builds the rows, binding the
 * app's sources into each factory, and the constructor keeps them. For a page, bron and maakModel
 * both match the route text with Roetes::pas and look up its kind through ry, so the file and the
 * model come from the same row.
 */
#include "ui/app/SkermTabel.h"

#include "ui/gas/GasFabriek.h"
#include "ui/geskiedenis/GeskiedenisFabriek.h"
#include "ui/instellings/InstellingsFabriek.h"
#include "ui/oor/OorFabriek.h"
#include "ui/qr/QrFabriek.h"
#include "ui/skandeer/SkandeerFabriek.h"
#include "ui/tafel/TafelFabriek.h"
#include "ui/tip/TipFabriek.h"
#include "ui/uitslag/UitslagFabriek.h"

#include <QQmlEngine>

namespace brenvala::ui::app {

using roete::Soort;

SkermTabel::SkermTabel(QList<Ry> rye, QObject *parent) : QObject(parent), m_rye(std::move(rye)) {}

QList<SkermTabel::Ry> SkermTabel::standaard(const skerm::SkermBronne &bronne)
{
    // The inner lambda holds its own copy of bronne, because the rows are called long after this
    // function returns; a captured reference could dangle by then. Kinds that share a screen, such
    // as SKANDEER_REKENING and SKANDEER_KEUSE, also share a factory, which can tell them apart by
    // the matched route it is given.
    const auto ry = [&bronne](Soort soort, const char *leer, skerm::SkermFabriek fabriek) {
        return Ry{soort, QString::fromLatin1(leer),
                  [bronne, fabriek](const RoeteTreffer &roete, QObject *ouer) { return fabriek(bronne, roete, ouer); }};
    };
    // One row per screen: the route kind, the screen's file, its model's factory.
    return {
        ry(Soort::TIP, "tip/TipScreen.qml", &tip::tipModel),
        ry(Soort::SLUITAAN, "gas/JoinScreen.qml", &gas::sluitAanModel),
        ry(Soort::SKANDEER_REKENING, "gas/QrScanScreen.qml", &gas::qrScanModel),
        ry(Soort::SKANDEER_KEUSE, "gas/QrScanScreen.qml", &gas::qrScanModel),
        ry(Soort::GAS_KIES, "gas/PickScreen.qml", &gas::kiesModel),
        ry(Soort::KIES_VIR, "gas/PickScreen.qml", &gas::kiesModel),
        ry(Soort::SKANDEER, "skandeer/HostScanScreen.qml", &skandeer::skandeerModel),
        ry(Soort::TAFEL, "tafel/HostTableScreen.qml", &tafel::tafelModel),
        ry(Soort::VINNIG_KIES, "tafel/VinnigKiesScreen.qml", &tafel::vinnigKiesModel),
        ry(Soort::QR_REKENING, "qr/QrShowScreen.qml", &qr::qrWysModel),
        ry(Soort::AFGEHANDEL, "qr/QrShowScreen.qml", &qr::qrWysModel),
        ry(Soort::GAS_STUUR, "qr/QrShowScreen.qml", &qr::qrWysModel),
        ry(Soort::INSTELLINGS, "instellings/SettingsScreen.qml", &instellings::instellingsModel),
        ry(Soort::PROFIEL, "instellings/ProfielScreen.qml", &instellings::profielModel),
        ry(Soort::UITSLAG, "uitslag/ResultScreen.qml", &uitslag::uitslagModel),
        ry(Soort::GESKIEDENIS, "geskiedenis/HistoryListScreen.qml", &geskiedenis::lysModel),
        ry(Soort::GESKIEDENIS_ITEM, "geskiedenis/HistoryDetailScreen.qml", &geskiedenis::detailModel),
        ry(Soort::KIES_NAAM, "geskiedenis/KiesNaamScreen.qml", &geskiedenis::kiesNaamModel),
        ry(Soort::OOR, "oor/OorScreen.qml", &oor::oorModel),
        ry(Soort::LISENSIES, "oor/LisensiesScreen.qml", &oor::lisensiesModel),
        ry(Soort::PRIVAATHEID, "oor/PrivaatheidScreen.qml", &oor::privaatheidModel),
    };
}

const SkermTabel::Ry *SkermTabel::ry(Soort soort) const
{
    // The first match wins, so a second row of the same kind would never be reached. The pointer
    // leads into m_rye and stays valid as long as the table, whose rows are not changed after
    // construction.
    for (const Ry &r : m_rye)
        if (r.soort == soort)
            return &r;
    return nullptr;
}

QUrl SkermTabel::moduleUrl(const QString &leer)
{
    // The folder is part of leer: "tip/TipScreen.qml" gives
    // qrc:/qt/qml/Brenvala/tip/TipScreen.qml.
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
    // Calling an empty std::function would throw, so a row without a factory gives null here,
    // although bron still returns its file.
    if (!r || !r->model)
        return nullptr;
    QObject *m = r->model(treffer, ouer);
    // The page owns it, never the JavaScript collector.
    if (m)
        QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    return m;
}

} // namespace brenvala::ui::app
