#pragma once

#include "AnimasieKlok.h"
#include "core/geld/Taalstaat.h"
#include "core/lewendig/GeheimeStoor.h"
#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppBeheer.h"
#include "shell/AppToestand.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace brenvala::test {

// Device services that record what the shell asks of them.
class ToetsToestel final : public Toestel
{
public:
    explicit ToetsToestel(Voorkeure &v) : m_v(v) {}

    struct Toast {
        QString teks;
        bool lank;
    };
    struct Leer {
        QString naam, mime;
        QByteArray inhoud;
        QString titel;
    };

    QString weergawe() const override { return naam; }
    qint32 weergaweKode() const override { return kode; }
    QString beskrywing() const override { return {}; }
    Voorkeure &voorkeure() const override { return m_v; }
    void toast(const QString &teks, bool lank = false) override { toasts.append({teks, lank}); }
    void deelTeks(const QString &teks, const QString &titel) override
    {
        gedeel.append({teks, titel});
        if (opDeelTeks)
            opDeelTeks(teks, titel);
    }
    void deelLeer(const QString &leer, const QString &mime, const QByteArray &inhoud, const QString &titel) override
    {
        leers.append({leer, mime, inhoud, titel});
    }
    void deelStrokie(const Strokie &, const std::optional<QString> &, const QString &) override {}
    void kopieer(const QString &etiket, const QString &teks) override { gekopieer.append({etiket, teks}); }
    std::optional<QString> leesKnipbord() override { return knipbord; }
    bool maakSkakelOop(const QString &url) override
    {
        skakels << url;
        return skakelGaanOop;
    }
    void epos(const QString &aan, const QString &onderwerp, const QString &teks) override
    {
        eposse.append({aan, onderwerp, teks});
    }

    QString laasteToast() const { return toasts.isEmpty() ? QString() : toasts.last().teks; }

    QString naam = QStringLiteral("2.14");
    qint32 kode = 57;
    std::optional<QString> knipbord;
    bool skakelGaanOop = true;
    QList<Toast> toasts;
    QList<QPair<QString, QString>> gedeel;
    // What the host's share does with a text, within the call, where a test wants it done.
    std::function<void(const QString &, const QString &)> opDeelTeks;
    QStringList skakels;
    QList<Leer> leers;
    QList<QPair<QString, QString>> gekopieer;
    QList<QStringList> eposse;

private:
    Voorkeure &m_v;
};

// A fake wall clock for the duration of a test.
struct FopKlok {
    qint64 nou = 1'700'000'000'000;
    FopKlok()
    {
        stelKlok([this] { return nou; });
    }
    ~FopKlok() { stelKlok({}); }
    FopKlok(const FopKlok &) = delete;
    FopKlok &operator=(const FopKlok &) = delete;
};

// The stores, the device services and the shell of one phone, all in memory; the shell's
// timers (the live-table loop's pause, the update check's wait) run on `tyd`.
struct Foon {
    GeheueVoorkeure algemeen, privaat, bank;
    ToetsToestel toestel{algemeen};
    ProfielStore profiel{algemeen, bank};
    SplitStore split{algemeen, privaat};
    HistoryStore history{privaat, algemeen};
    AppToestand toestand;
    HandTyd tyd;
    GeheueGeheimeStoor geheime;
    std::unique_ptr<LewendigKlient> klient;
    std::unique_ptr<LewendigStore> lewendig;
    std::unique_ptr<AppBeheer> app;

    // `relay`: the base of a relay for a live-table store; none for no store.
    void maak(std::optional<QString> relay = QStringLiteral("http://127.0.0.1:9"), bool begin = true,
              const QString &oorsprong = QStringLiteral("https://brenvala.example"))
    {
        if (relay) {
            klient = std::make_unique<LewendigKlient>(*relay);
            lewendig = std::make_unique<LewendigStore>(privaat, *klient, geheime);
        }
        app = std::make_unique<AppBeheer>(
            toestand, toestel, split, history, profiel, lewendig.get(),
            AppOpstelling{oorsprong, QStringLiteral("ontwikkelaar@brenvala.example"), Stelsel::LINUX, &tyd});
        if (begin)
            app->begin();
    }

    // A loop waiting in its pause goes on with its next pass: the clock moves the pause on.
    void volgendeDeurloop()
    {
        if (tyd.aktief())
            tyd.verloop(LewendigeLus::POUSE.count());
    }

    void stelNaam(const QString &naam)
    {
        Profiel p = profiel.profiel();
        p.naam = naam;
        profiel.stoor(p);
        split.syncName(naam);
    }

    // Makes a hosted bill of the given lines (cents), sent through the shell's live-code maker.
    TableBill gasheer(const QList<qint64> &lyne = {12000, 8000})
    {
        QList<BillItem> items;
        for (qsizetype i = 0; i < lyne.size(); ++i)
            items << BillItem{QStringLiteral("Item %1").arg(i + 1), lyne[i], 1, false};
        split.setScanned(items, std::nullopt);
        split.sendToTable(BtwInstelling{1500, true}, {});
        return *split.hostBill();
    }
};

// A live-table code made by another phone's store.
inline QString lewendigeKode()
{
    GeheueVoorkeure p;
    GeheueGeheimeStoor g;
    LewendigKlient k(QStringLiteral("http://127.0.0.1:9"));
    LewendigStore s(p, k, g);
    return s.nuweGasheerTafel();
}

inline TableBill rekening(const QString &sessie = QStringLiteral("ABC234"),
                          const QString &gasheer = QStringLiteral("Thandi"), int items = 3)
{
    TableBill b;
    b.sessionId = sessie;
    b.hostName = gasheer;
    b.tipBp = 1000;
    for (int i = 0; i < items; ++i)
        b.items << BillItem{QStringLiteral("Item %1").arg(i + 1), 1000 * (i + 1), 1, false};
    b.vatBp = 1500;
    b.vatInclusive = true;
    return b;
}

inline SettledBill afhandeling(const QString &sessie = QStringLiteral("ABC234"),
                               const QString &gasheer = QStringLiteral("Thandi"),
                               const QStringList &mense = {QStringLiteral("Thandi"), QStringLiteral("Sipho")},
                               const QStringList &betaal = {})
{
    SettledBill s;
    s.sessionId = sessie;
    s.hostName = gasheer;
    s.dateMillis = 1'700'000'000'000;
    s.tipBp = 1000;
    s.vatBp = 1500;
    s.billCents = 0;
    for (qsizetype i = 0; i < mense.size(); ++i) {
        SettledPerson p;
        p.name = mense[i];
        p.totalCents = 5000 * (i + 1);
        p.subtotalCents = p.totalCents;
        s.billCents += p.totalCents;
        s.people << p;
    }
    s.betaalInfo = betaal;
    return s;
}

inline Claim keuse(const QString &sessie, const QString &persoon, const std::set<qint32> &ids = {0})
{
    return Claim{sessie, persoon, ids, QStringLiteral("toestel-") + persoon, {}};
}

// Runs the event loop until `klaar` holds or the deadline passes. Where a screen test runs
// the animations on its own clock, that clock moves on a frame each round.
inline bool wagTot(const std::function<bool()> &klaar, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (AnimasieKlok *klok = AnimasieKlok::geinstalleer())
            klok->raam();
    }
    return true;
}

// Sets the language for one test and restores Afrikaans after it.
struct TaalVir {
    explicit TaalVir(brenvala::Taal t) { Taalstaat::instance().setHuidige(t); }
    ~TaalVir() { Taalstaat::instance().setHuidige(brenvala::Taal::AF); }
    TaalVir(const TaalVir &) = delete;
    TaalVir &operator=(const TaalVir &) = delete;
};

} // namespace brenvala::test
