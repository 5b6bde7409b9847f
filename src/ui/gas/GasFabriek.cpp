/*
 * Creates the models behind the joining, scanning and picking screens and wires their signals to
 * the objects that act on them. The models only emit requests; navigation, intake and the host's
 * or guest's routes carry them out. Where a screen serves two purposes, the route's soort picks
 * both the model's mode and the receivers. Each model gets ouer as its parent.
 */
#include "ui/gas/GasFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/gas/KiesModel.h"
#include "ui/gas/QrScanModel.h"
#include "ui/gas/SluitAanModel.h"

namespace brenvala::ui::gas {

using roete::Soort;

// The join screen: scan or paste a bill, go on picking, leave the table.
QObject *sluitAanModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    Inname &inname = bronne.beheer.inname();
    auto *m = new SluitAanModel(bronne.split, ouer);
    QObject::connect(m, &SluitAanModel::terugGevra, &n, &Navigasie::terug);
    // Naming n as the context object ends the connection when n is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(m, &SluitAanModel::skandeerGevra, &n, [&n] { n.push(Soort::SKANDEER_REKENING); });
    QObject::connect(m, &SluitAanModel::voortgaanGevra, &n, [&n] { n.push(Soort::GAS_KIES); });
    QObject::connect(m, &SluitAanModel::plakGevra, &inname, &Inname::gasPlak);
    return m;
}

// The QR scan screen: the host takes in picks, or the guest joins a bill.
QObject *qrScanModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    // Any soort other than SKANDEER_KEUSE is treated as scanning a bill.
    const bool keuse = roete.soort == Soort::SKANDEER_KEUSE;
    auto *m = new QrScanModel(bronne.toestel, keuse ? QrScanModel::Doel::Keuse : QrScanModel::Doel::Rekening, ouer);
    if (keuse) {
        GasheerRoetes &g = b.gasheer();
        QObject::connect(m, &QrScanModel::plakGevra, &g, &GasheerRoetes::keuseGeplak);
        QObject::connect(m, &QrScanModel::gelees, &g, &GasheerRoetes::keuseGeskandeer);
    } else {
        Inname &inname = b.inname();
        QObject::connect(m, &QrScanModel::plakGevra, &inname, &Inname::gasPlak);
        QObject::connect(m, &QrScanModel::gelees, &inname, &Inname::rekeningGeskandeer);
    }
    QObject::connect(m, &QrScanModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

// The picking screen: for KIES_VIR the host picks under the name in the route, otherwise the guest
// picks and sends through GasRoetes.
QObject *kiesModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    const bool gasheer = roete.soort == Soort::KIES_VIR;
    // A copy, because the lambdas below run long after the roete reference may be gone.
    const QString naam = roete.argument;
    auto *m = new KiesModel(bronne.split, gasheer ? KiesModel::Vir::Gasheer : KiesModel::Vir::Gas, naam,
                            skerm::SkermStoor::vir(n, Roetes::roete(roete.soort, naam)), ouer);
    if (gasheer) {
        GasheerRoetes &g = bronne.beheer.gasheer();
        // The signal carries only persoon, ids and aantal, so the lambda adds the naam this screen
        // was opened for.
        QObject::connect(m, &KiesModel::stuurGevra, &g,
                         [&g, naam](const QString &persoon, const KiesModel::Ids &ids,
                                    const KiesModel::Aantal &aantal) { g.kiesVirStuur(naam, persoon, ids, aantal); });
        QObject::connect(m, &KiesModel::verwyderGevra, &g, [&g, naam] { g.kiesVirVerwyder(naam); });
    } else {
        QObject::connect(m, &KiesModel::stuurGevra, &bronne.beheer.gas(), &GasRoetes::gasStuur);
    }
    QObject::connect(m, &KiesModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

} // namespace brenvala::ui::gas
