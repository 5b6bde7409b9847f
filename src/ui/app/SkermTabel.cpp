#include "ui/app/SkermTabel.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/AppBeheer.h"
#include "stores/SplitStore.h"
#include "ui/gas/KiesModel.h"
#include "ui/gas/QrScanModel.h"
#include "ui/gas/SluitAanModel.h"
#include "ui/instellings/InstellingsFabriek.h"
#include "ui/geskiedenis/GeskiedenisFabriek.h"
#include "ui/oor/OorFabriek.h"
#include "ui/skandeer/SkandeerModel.h"
#include "ui/qr/QrFabriek.h"
#include "ui/sakrekenaar/SakrekenaarModel.h"
#include "ui/tafel/TafelFabriek.h"
#include "ui/tip/TipModel.h"
#include "ui/uitslag/UitslagFabriek.h"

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
    sakrekenaar::SakrekenaarModel::bewaarBy(*m, {[&n](const QString &k) { return n.gestoor(QStringLiteral("tip"), k); },
                                                 [&n](const QString &k, const QVariant &v) { n.stoorSkerm(QStringLiteral("tip"), k, v); }});
    return m;
}

// The join screen: scan or paste a bill, go on picking, leave the table.
QObject *sluitAanModel(const SkermBronne &bronne, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    Inname &inname = bronne.beheer.inname();
    auto *m = new gas::SluitAanModel(bronne.split, ouer);
    QObject::connect(m, &gas::SluitAanModel::terugGevra, &n, &Navigasie::terug);
    QObject::connect(m, &gas::SluitAanModel::skandeerGevra, &n, [&n] { n.push(QStringLiteral("skandeer-rekening")); });
    QObject::connect(m, &gas::SluitAanModel::voortgaanGevra, &n, [&n] { n.push(QStringLiteral("gas-kies")); });
    QObject::connect(m, &gas::SluitAanModel::plakGevra, &inname, &Inname::gasPlak);
    return m;
}

// The QR scan screen: the host takes in picks, or the guest joins a bill.
QObject *qrScanModel(const SkermBronne &bronne, Soort soort, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    gas::QrScanModel *m = nullptr;
    if (soort == Soort::SKANDEER_KEUSE) {
        m = new gas::QrScanModel(
            bronne.toestel, [] { return brenvala::tr(QStringLiteral("Ontvang keuse"), QStringLiteral("Receive picks")); },
            [] {
                return brenvala::tr(QStringLiteral("Skandeer die QR-kode op die ander persoon se foon."),
                                    QStringLiteral("Scan the QR code on the other person's phone."));
            },
            ouer);
        GasheerRoetes &g = b.gasheer();
        QObject::connect(m, &gas::QrScanModel::plakGevra, &g, &GasheerRoetes::keuseGeplak);
        QObject::connect(m, &gas::QrScanModel::gelees, &g, &GasheerRoetes::keuseGeskandeer);
    } else {
        m = new gas::QrScanModel(
            bronne.toestel, [] { return brenvala::tr(QStringLiteral("Skandeer die tafel"), QStringLiteral("Scan the table")); },
            [] {
                return brenvala::tr(QStringLiteral("Skandeer die QR-kode op die foon van die persoon wat die rekening geskandeer het."),
                                    QStringLiteral("Scan the QR code on the phone of the person who scanned the bill."));
            },
            ouer);
        Inname &inname = b.inname();
        QObject::connect(m, &gas::QrScanModel::plakGevra, &inname, &Inname::gasPlak);
        QObject::connect(m, &gas::QrScanModel::gelees, &inname, &Inname::rekeningGeskandeer);
    }
    QObject::connect(m, &gas::QrScanModel::terugGevra, &n, &Navigasie::terug);
    return m;
}

// The kept state of a pick page lives with its route on the back stack.
void bewaarBy(gas::KiesModel::Bron &bron, Navigasie &n, const QString &roete)
{
    const QString sleutel = QStringLiteral("kies");
    bron.lees = [&n, roete, sleutel] { return n.gestoor(roete, sleutel); };
    bron.skryf = [&n, roete, sleutel](const QVariant &v) { n.stoorSkerm(roete, sleutel, v); };
}

void volgTafel(gas::KiesModel *m, SplitStore &split)
{
    for (auto sein : {&SplitStore::hostBillChanged, &SplitStore::guestBillChanged, &SplitStore::claimsChanged,
                      &SplitStore::myNameChanged})
        QObject::connect(&split, sein, m, &gas::KiesModel::herlees);
}

// "gas-kies": the guest picks their own items on the joined bill.
QObject *gasKiesModel(const SkermBronne &bronne, QObject *ouer)
{
    SplitStore &split = bronne.split;
    Navigasie &n = bronne.beheer.navigasie();
    GasRoetes &gasR = bronne.beheer.gas();
    gas::KiesModel::Bron bron;
    bron.rekening = [&split] { return split.guestBill(); };
    bron.titel = [] { return brenvala::tr(QStringLiteral("Kies jou items"), QStringLiteral("Pick your items")); };
    bron.knoppie = [] { return brenvala::tr(QStringLiteral("Klaar: stuur terug \u2192"), QStringLiteral("Done: send back \u2192")); };
    bron.naam = [&split] { return split.myName(); };
    bron.gekies = [&split] { return split.guestPicks(); };
    bron.aantal = [&split] { return split.guestAantal(); };
    bewaarBy(bron, n, QStringLiteral("gas-kies"));
    auto *m = new gas::KiesModel(std::move(bron), ouer);
    m->opStuur = [&gasR](const QString &naam, const gas::KiesModel::Ids &ids, const gas::KiesModel::Aantal &aantal) {
        gasR.gasStuur(naam, ids, aantal);
    };
    QObject::connect(m, &gas::KiesModel::terugGevra, &n, &Navigasie::terug);
    volgTafel(m, split);
    return m;
}

// "kies-vir:" + name: the host picks for one person on the hosted bill.
QObject *kiesVirModel(const SkermBronne &bronne, const QString &naam, QObject *ouer)
{
    SplitStore &split = bronne.split;
    Navigasie &n = bronne.beheer.navigasie();
    GasheerRoetes &g = bronne.beheer.gasheer();
    gas::KiesModel::Bron bron;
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
        return c ? gas::KiesModel::Ids(c->itemIds.begin(), c->itemIds.end()) : gas::KiesModel::Ids();
    };
    bron.aantal = [&split, naam] {
        const auto c = split.claimFor(naam);
        return c ? gas::KiesModel::Aantal(c->aantal.begin(), c->aantal.end()) : gas::KiesModel::Aantal();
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
    bewaarBy(bron, n, QStringLiteral("kies-vir:") + naam);
    auto *m = new gas::KiesModel(std::move(bron), ouer);
    // Taps reach the page on top, so the shell's route is this page's route.
    m->opStuur = [&g](const QString &persoon, const gas::KiesModel::Ids &ids, const gas::KiesModel::Aantal &aantal) {
        g.kiesVirStuur(persoon, ids, aantal);
    };
    QObject::connect(m, &gas::KiesModel::verwyderGevra, &g, &GasheerRoetes::kiesVirVerwyder);
    QObject::connect(m, &gas::KiesModel::terugGevra, &n, &Navigasie::terug);
    volgTafel(m, split);
    return m;
}

// The host's scan screen: the draft, the photo reader and the send action.
QObject *skandeerModel(const SkermBronne &bronne, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    WortelInstellings &i = b.instellings();
    GasheerRoetes &g = b.gasheer();
    Navigasie &n = b.navigasie();
    auto *m = new SkandeerModel(
        bronne.split, bronne.toestel, bronne.strokieLeser, [&i] { return i.btw(); },
        [&g](const QString &verwysing) { return g.betaalReels(verwysing); }, ouer);
    QObject::connect(m, &SkandeerModel::terug, &n, &Navigasie::terug);
    QObject::connect(m, &SkandeerModel::gestuur, &n, &Navigasie::skandeerGestuur);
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
        {Soort::SLUITAAN, QStringLiteral("gas/JoinScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return sluitAanModel(bronne, ouer); }},
        {Soort::SKANDEER_REKENING, QStringLiteral("gas/QrScanScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return qrScanModel(bronne, Soort::SKANDEER_REKENING, ouer); }},
        {Soort::SKANDEER_KEUSE, QStringLiteral("gas/QrScanScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return qrScanModel(bronne, Soort::SKANDEER_KEUSE, ouer); }},
        {Soort::GAS_KIES, QStringLiteral("gas/PickScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return gasKiesModel(bronne, ouer); }},
        {Soort::KIES_VIR, QStringLiteral("gas/PickScreen.qml"),
         [bronne](const RoeteTreffer &t, QObject *ouer) { return kiesVirModel(bronne, t.argument, ouer); }},
        {Soort::SKANDEER, QStringLiteral("skandeer/HostScanScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return skandeerModel(bronne, ouer); }},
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
        {Soort::INSTELLINGS, QStringLiteral("instellings/SettingsScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return instellings::instellingsModel(bronne, ouer); }},
        {Soort::PROFIEL, QStringLiteral("instellings/ProfielScreen.qml"),
         [bronne](const RoeteTreffer &r, QObject *ouer) { return instellings::profielModel(bronne, r, ouer); }},
        {Soort::UITSLAG, QStringLiteral("uitslag/ResultScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return uitslag::uitslagModel(bronne, ouer); }},
        {Soort::GESKIEDENIS, QStringLiteral("geskiedenis/HistoryListScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return geskiedenis::lysModel(bronne, ouer); }},
        {Soort::GESKIEDENIS_ITEM, QStringLiteral("geskiedenis/HistoryDetailScreen.qml"),
         [bronne](const RoeteTreffer &r, QObject *ouer) { return geskiedenis::detailModel(bronne, r, ouer); }},
        {Soort::KIES_NAAM, QStringLiteral("geskiedenis/KiesNaamScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return geskiedenis::kiesNaamModel(bronne, ouer); }},
        {Soort::OOR, QStringLiteral("oor/OorScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return oor::oorModel(bronne, ouer); }},
        {Soort::LISENSIES, QStringLiteral("oor/LisensiesScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return oor::lisensiesModel(bronne, ouer); }},
        {Soort::PRIVAATHEID, QStringLiteral("oor/PrivaatheidScreen.qml"),
         [bronne](const RoeteTreffer &, QObject *ouer) { return oor::privaatheidModel(bronne, ouer); }},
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
