/*
 * Picks the show screen's model by the kind of route and wires its requests to the shell. Sharing
 * goes to the route object for that kind, while back and the button go to navigation. The model
 * knows nothing of these targets; it only emits signals. ouer becomes its QObject parent and so
 * deletes it.
 */
#include "ui/qr/QrFabriek.h"

#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "shell/LewendigeKanaal.h"
#include "ui/qr/QrAfgehandelModel.h"
#include "ui/qr/QrGasStuurModel.h"
#include "ui/qr/QrRekeningModel.h"

namespace brenvala::ui::qr {

using roete::Soort;

QObject *qrWysModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    switch (roete.soort) {
    case Soort::QR_REKENING: {
        GasheerRoetes &g = b.gasheer();
        auto *m = new QrRekeningModel(bronne.split, g, b.instellings().toestand(), ouer);
        QObject::connect(m, &QrWysModel::deelGevra, &g, &GasheerRoetes::deelRekening);
        QObject::connect(m, &QrWysModel::terugGevra, &n, &Navigasie::terug);
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, &Navigasie::terug);
        return m;
    }
    case Soort::AFGEHANDEL: {
        GeskiedenisRoetes &h = b.geskiedenis();
        auto *m = new QrAfgehandelModel(bronne.history, h, roete.argument, ouer);
        QObject::connect(m, &QrWysModel::deelGevra, &h, &GeskiedenisRoetes::deelAfhandeling);
        // Capturing the reference n by reference binds the Navigasie object itself, so the lambda
        // stays valid after this function returns. Passing n as context ends the connection when
        // that object is destroyed.
        QObject::connect(m, &QrWysModel::terugGevra, &n, [&n] { n.tuis(); });
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, [&n] { n.tuis(); });
        return m;
    }
    case Soort::GAS_STUUR: {
        GasRoetes &gas = b.gas();
        auto *m = new QrGasStuurModel(bronne.split, gas, b.kanaal().store(), ouer);
        QObject::connect(m, &QrWysModel::deelGevra, &gas, &GasRoetes::deelKeuse);
        // The two exits differ here: back calls terug, the button calls tuis.
        QObject::connect(m, &QrWysModel::terugGevra, &n, &Navigasie::terug);
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, [&n] { n.tuis(); });
        return m;
    }
    default:
        return nullptr;
    }
}

} // namespace brenvala::ui::qr
