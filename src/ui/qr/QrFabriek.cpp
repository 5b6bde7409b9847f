#include "ui/qr/QrFabriek.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "shell/LewendigeKanaal.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"
#include "ui/qr/QrWysModel.h"

#include <exception>
#include <functional>

namespace brenvala::ui::qr {

namespace {

using roete::Soort;

QString klaar()
{
    return brenvala::tr(QStringLiteral("Klaar"), QStringLiteral("Done"));
}

Taal taal()
{
    return Taalstaat::instance().huidige();
}

// Fills the model now and again whenever one of the senders' signals fires.
template <typename... Seine>
void volg(QrWysModel *m, std::function<QrWysInhoud()> vul, Seine... seine)
{
    m->stel(vul());
    auto weer = [m, vul = std::move(vul)] { m->stel(vul()); };
    QObject::connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, m, weer);
    (QObject::connect(seine.first, seine.second, m, weer), ...);
}

QrWysInhoud rekening(const SplitStore &split, const GasheerRoetes &g, const AppToestand &t)
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Wys vir die tafel"), QStringLiteral("Show the table"));
    i.kop = brenvala::tr(QStringLiteral("Skandeer met Brenvala"), QStringLiteral("Scan with Brenvala"));
    i.knoppie = klaar();
    i.aflaai = t.aflaai();
    if (const auto &b = split.hostBill()) {
        i.teks = g.qrRekeningTeks();
        i.kode = Codec::encodeBill(*b);
        i.deelTeks = rekeningBoodskap(*b, t.aflaai(), taal());
    }
    return i;
}

QrWysInhoud afgehandel(HistoryStore &history, const GeskiedenisRoetes &h, const QString &id)
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Afgehandel ✓"), QStringLiteral("Settled ✓"));
    i.kop = brenvala::tr(QStringLiteral("Laat almal weet"), QStringLiteral("Let everyone know"));
    i.knoppie = klaar();
    const auto e = history.get(id);
    if (!e || !e->settled)
        return i;
    i.teks = h.afgehandelTeks(id);
    i.pas = h.afgehandelPas(id);
    try {
        i.kode = SettledCodec::encode(*e->settled);
        i.deelTeks = afhandelingBoodskap(*e->settled, taal());
    } catch (const std::exception &) {
        // A settlement the codec cannot pack has no code: it is offered as text only.
        i.pas = false;
    }
    return i;
}

QrWysInhoud gasStuur(const SplitStore &split, const GasRoetes &gas)
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Stuur terug"), QStringLiteral("Send back"));
    i.knoppie = klaar();
    const auto &b = split.guestBill();
    if (!b)
        return i;
    i.kop = brenvala::tr(QStringLiteral("Wys dit vir ") + b->hostName, QStringLiteral("Show it to ") + b->hostName);
    i.teks = gas.gasStuurTeks();
    const Claim claim{b->sessionId, split.myName(), split.guestPicks(), split.toestelId(), split.guestAantal()};
    i.kode = Codec::encodeClaim(claim);
    i.deelTeks = keuseBoodskap(*b, claim, taal());
    return i;
}

} // namespace

QObject *qrWysModel(const SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    AppBeheer &b = bronne.beheer;
    Navigasie &n = b.navigasie();
    SplitStore &split = bronne.split;
    QrWysModel *m = nullptr;
    switch (roete.soort) {
    case Soort::QR_REKENING: {
        m = new QrWysModel(ouer);
        GasheerRoetes &g = b.gasheer();
        const AppToestand &t = b.instellings().toestand();
        volg(
            m, [&split, &g, &t] { return rekening(split, g, t); }, std::pair{&split, &SplitStore::hostBillChanged},
            std::pair{&t, &AppToestand::aflaaiChanged});
        QObject::connect(m, &QrWysModel::deelGevra, &g, &GasheerRoetes::deelRekening);
        QObject::connect(m, &QrWysModel::terugGevra, &n, &Navigasie::terug);
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, &Navigasie::terug);
        break;
    }
    case Soort::AFGEHANDEL: {
        m = new QrWysModel(ouer);
        GeskiedenisRoetes &h = b.geskiedenis();
        HistoryStore &history = bronne.history;
        const QString id = roete.argument;
        volg(
            m, [&history, &h, id] { return afgehandel(history, h, id); },
            std::pair{&history, &HistoryStore::entriesChanged});
        QObject::connect(m, &QrWysModel::deelGevra, &h, &GeskiedenisRoetes::deelAfhandeling);
        QObject::connect(m, &QrWysModel::terugGevra, &n, [&n] { n.tuis(); });
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, [&n] { n.tuis(); });
        break;
    }
    case Soort::GAS_STUUR: {
        m = new QrWysModel(ouer);
        GasRoetes &gas = b.gas();
        volg(
            m, [&split, &gas] { return gasStuur(split, gas); }, std::pair{&split, &SplitStore::guestBillChanged},
            std::pair{&split, &SplitStore::guestPicksChanged}, std::pair{&split, &SplitStore::myNameChanged});
        // The picks leave over the live table after the screen shows: its text follows.
        if (LewendigStore *store = b.kanaal().store())
            QObject::connect(store, &LewendigStore::tafelsChanged, m,
                             [m, s = &split, g = &gas] { m->stel(gasStuur(*s, *g)); });
        QObject::connect(m, &QrWysModel::deelGevra, &gas, &GasRoetes::deelKeuse);
        QObject::connect(m, &QrWysModel::terugGevra, &n, &Navigasie::terug);
        QObject::connect(m, &QrWysModel::knoppieGevra, &n, [&n] { n.tuis(); });
        break;
    }
    default:
        break;
    }
    return m;
}

} // namespace brenvala::ui::qr
