#include "ui/gas/GasFabriek.h"

#include "core/geld/Taalstaat.h"
#include "shell/AppBeheer.h"
#include "stores/SplitStore.h"
#include "ui/gas/KiesModel.h"
#include "ui/gas/QrScanModel.h"
#include "ui/gas/SluitAanModel.h"

namespace brenvala::gas {

using roete::Soort;
using ui::SkermBronne;

namespace {

// The kept state of a pick page lives with its route on the back stack.
void bewaarBy(KiesModel::Bron &bron, Navigasie &n, const QString &roete)
{
    const QString sleutel = QStringLiteral("kies");
    bron.lees = [&n, roete, sleutel] { return n.gestoor(roete, sleutel); };
    bron.skryf = [&n, roete, sleutel](const QVariant &v) { n.stoorSkerm(roete, sleutel, v); };
}

void volgTafel(KiesModel *m, SplitStore &split)
{
    for (auto sein : {&SplitStore::hostBillChanged, &SplitStore::guestBillChanged, &SplitStore::claimsChanged,
                      &SplitStore::myNameChanged})
        QObject::connect(&split, sein, m, &KiesModel::herlees);
}

// "gas-kies": the guest picks their own items on the joined bill.
QObject *gasKiesModel(const SkermBronne &bronne, QObject *ouer)
{
    SplitStore &split = bronne.split;
    Navigasie &n = bronne.beheer.navigasie();
    GasRoetes &gasR = bronne.beheer.gas();
    KiesModel::Bron bron;
    bron.rekening = [&split] { return split.guestBill(); };
    bron.titel = [] { return brenvala::tr(QStringLiteral("Kies jou items"), QStringLiteral("Pick your items")); };
    bron.knoppie = [] { return brenvala::tr(QStringLiteral("Klaar: stuur terug \u2192"), QStringLiteral("Done: send back \u2192")); };
    bron.naam = [&split] { return split.myName(); };
    bron.gekies = [&split] { return split.guestPicks(); };
    bron.aantal = [&split] { return split.guestAantal(); };
    bewaarBy(bron, n, Roetes::roete(Soort::GAS_KIES));
    auto *m = new KiesModel(std::move(bron), ouer);
    m->opStuur = [&gasR](const QString &naam, const KiesModel::Ids &ids, const KiesModel::Aantal &aantal) {
        gasR.gasStuur(naam, ids, aantal);
    };
    QObject::connect(m, &KiesModel::terugGevra, &n, &Navigasie::terug);
    volgTafel(m, split);
    return m;
}

// "kies-vir:" + name: the host picks for one person on the hosted bill.
QObject *kiesVirModel(const SkermBronne &bronne, const QString &naam, QObject *ouer)
{
    SplitStore &split = bronne.split;
    Navigasie &n = bronne.beheer.navigasie();
    GasheerRoetes &g = bronne.beheer.gasheer();
    KiesModel::Bron bron;
    bron.rekening = [&split] { return split.hostBill(); };
    bron.titel = [&split, naam] {
        if (split.isEieNaam(naam))
            return QStringLiteral("My items");
        return brenvala::tr(QStringLiteral("Kies vir ") + naam, QStringLiteral("Pick for ") + naam);
    };
    bron.knoppie = [] { return brenvala::tr(QStringLiteral("Stoor"), QStringLiteral("Save")); };
    bron.naam = [naam] { return naam; };
    bron.gekies = [&split, naam] {
        const auto c = split.claimFor(naam);
        return c ? KiesModel::Ids(c->itemIds.begin(), c->itemIds.end()) : KiesModel::Ids();
    };
    bron.aantal = [&split, naam] {
        const auto c = split.claimFor(naam);
        return c ? KiesModel::Aantal(c->aantal.begin(), c->aantal.end()) : KiesModel::Aantal();
    };
    bron.ookGekies = [&split, naam](qint32 i) {
        QStringList uit;
        for (const Claim &c : split.claims())
            if (c.itemIds.count(i) && c.person.compare(naam, Qt::CaseInsensitive) != 0)
                uit << c.person;
        return uit;
    };
    bron.stuksAnder = [&split, naam](qint32 i) { return split.stuksGekies(i, naam); };
    bron.mense = [&split, naam] { return qint32(split.claims().size()) + (split.claimFor(naam) ? 0 : 1); };
    bron.kanVerwyder = [&split, naam] { return split.claimFor(naam).has_value(); };
    bron.naamGeneem = [&split, naam](const QString &getik) {
        return split.naamGeneem(getik, split.claimFor(naam) ? std::optional<QString>(naam) : std::nullopt);
    };
    bewaarBy(bron, n, Roetes::roete(Soort::KIES_VIR, naam));
    auto *m = new KiesModel(std::move(bron), ouer);
    // Taps reach the page on top, so the shell's route is this page's route.
    m->opStuur = [&g](const QString &persoon, const KiesModel::Ids &ids, const KiesModel::Aantal &aantal) {
        g.kiesVirStuur(persoon, ids, aantal);
    };
    QObject::connect(m, &KiesModel::verwyderGevra, &g, &GasheerRoetes::kiesVirVerwyder);
    QObject::connect(m, &KiesModel::terugGevra, &n, &Navigasie::terug);
    volgTafel(m, split);
    return m;
}

} // namespace

// The join screen: scan or paste a bill, go on picking, leave the table.
QObject *sluitAanModel(const SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    Inname &inname = bronne.beheer.inname();
    auto *m = new SluitAanModel(bronne.split, ouer);
    QObject::connect(m, &SluitAanModel::terugGevra, &n, &Navigasie::terug);
    QObject::connect(m, &SluitAanModel::skandeerGevra, &n, [&n] { n.push(Soort::SKANDEER_REKENING); });
    QObject::connect(m, &SluitAanModel::voortgaanGevra, &n, [&n] { n.push(Soort::GAS_KIES); });
    QObject::connect(m, &SluitAanModel::plakGevra, &inname, &Inname::gasPlak);
    return m;
}

// The QR scan screen: the host takes in picks, or the guest joins a bill.
QObject *qrScanModel(const SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    QrScanModel *m = nullptr;
    if (roete.soort == Soort::SKANDEER_KEUSE) {
        m = new QrScanModel(
            bronne.toestel, [] { return brenvala::tr(QStringLiteral("Ontvang keuse"), QStringLiteral("Receive picks")); },
            [] {
                return brenvala::tr(QStringLiteral("Skandeer die QR-kode op die ander persoon se foon."),
                                    QStringLiteral("Scan the QR code on the other person's phone."));
            },
            ouer);
        GasheerRoetes &g = b.gasheer();
        QObject::connect(m, &QrScanModel::plakGevra, &g, &GasheerRoetes::keuseGeplak);
        QObject::connect(m, &QrScanModel::gelees, &g, &GasheerRoetes::keuseGeskandeer);
    } else {
        m = new QrScanModel(
            bronne.toestel, [] { return brenvala::tr(QStringLiteral("Skandeer die tafel"), QStringLiteral("Scan the table")); },
            [] {
                return brenvala::tr(QStringLiteral("Skandeer die QR-kode op die foon van die persoon wat die rekening geskandeer het."),
                                    QStringLiteral("Scan the QR code on the phone of the person who scanned the bill."));
            },
            ouer);
        Inname &inname = b.inname();
        QObject::connect(m, &QrScanModel::plakGevra, &inname, &Inname::gasPlak);
        QObject::connect(m, &QrScanModel::gelees, &inname, &Inname::rekeningGeskandeer);
    }
    QObject::connect(m, &QrScanModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

QObject *kiesModel(const SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    return roete.soort == Soort::KIES_VIR ? kiesVirModel(bronne, roete.argument, ouer) : gasKiesModel(bronne, ouer);
}

} // namespace brenvala::gas
