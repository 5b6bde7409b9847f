// The two long-running coroutines: the daily update gate and the live-table loop.
// QCoro tasks cannot be cancelled, so a restart bumps a generation that every step
// checks after it resumes.
#include "shell/AppBeheer.h"

#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "shell/AppToestand.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"

#include <QCoroTimer>
#include <QUrl>

#include <chrono>

namespace brenvala {

namespace {

constexpr qint64 LEWENSDUUR_MS = 1209599999; // a table takes part while at most this old
constexpr qint64 JONK_MS = 172800000;
constexpr qint64 JONK_INTERVAL_MS = 60000;
constexpr qint64 OUD_INTERVAL_MS = 900000;
// While this many messages wait, no pass fetches more: they stay on the relay.
constexpr qsizetype RY_MAKS = 30;

} // namespace

// --- update check

QCoro::Task<OpdateringUitslag> AppBeheer::vraManifes()
{
    // Only what is read before the fetch touches this object.
    co_return co_await Opdatering::kyk(m_opstelling.stelsel, m_toestel.weergaweKode(),
                                       Opdatering::url(m_opstelling.oorsprong), Opdatering::gasheer(m_opstelling.oorsprong));
}

void AppBeheer::neemOpdatering(const OpdateringUitslag &u)
{
    if (!u.fout)
        prefs().edit().putLong(QStringLiteral("opdateringLaas"), nouMillis()).apply();
    if (u.nuut)
        setNuweWeergawe(u.nuut);
}

QCoro::Task<> AppBeheer::kykVirOpdatering(bool handmatig)
{
    QPointer<AppBeheer> self(this);
    const OpdateringUitslag u = co_await vraManifes();
    if (!self)
        co_return;
    neemOpdatering(u);
    if (u.nuut || !handmatig)
        co_return;
    if (u.fout) {
        const QString h = QUrl(m_opstelling.oorsprong).host();
        m_toestel.toast(brenvala::tr(QStringLiteral("Kon nie ") + h + QStringLiteral(" bereik nie. Is jy aan die internet?"),
                                     QStringLiteral("Couldn't reach ") + h + QStringLiteral(". Are you online?")),
                        true);
    } else {
        m_toestel.toast(brenvala::tr(QStringLiteral("Jy het die nuutste weergawe ✓"), QStringLiteral("You have the latest version ✓")));
    }
}

void AppBeheer::herbeginHek()
{
    hek(++m_hekGen);
}

QCoro::Task<> AppBeheer::hek(quint64 gen)
{
    QPointer<AppBeheer> self(this);
    if (!m_toestand.voorgrond() || !m_opdateringKyk || m_toestel.weergaweKode() < 1)
        co_return;
    if (nouMillis() - prefs().getLong(QStringLiteral("opdateringLaas"), 0) < Opdatering::ELKE_MS)
        co_return;
    co_await QCoro::sleepFor(std::chrono::milliseconds(hekWagMs));
    if (!self || gen != m_hekGen)
        co_return;
    const OpdateringUitslag u = co_await vraManifes();
    // A gate cancelled while the fetch ran stores nothing.
    if (!self || gen != m_hekGen)
        co_return;
    neemOpdatering(u);
}

// --- live-table loop

QStringList AppBeheer::toeTafels(const QList<LewendigeTafel> &tafels, const QSet<QString> &altyd,
                                 const QHash<QString, qint64> &laasSink, qint64 nou)
{
    QStringList uit;
    for (const LewendigeTafel &t : tafels) {
        const qint64 ouderdom = nou - t.geskep;
        if (t.dood || ouderdom > LEWENSDUUR_MS)
            continue;
        qint64 interval = ouderdom < JONK_MS ? JONK_INTERVAL_MS : OUD_INTERVAL_MS;
        if (altyd.contains(t.sessionId) || !t.uitboks.isEmpty())
            interval = 0;
        if (nou - laasSink.value(t.sessionId, 0) >= interval)
            uit << t.sessionId;
    }
    return uit;
}

void AppBeheer::herbeginLus()
{
    m_lusLoop = false;
    lus(++m_lusGen);
}

QCoro::Task<> AppBeheer::lus(quint64 gen)
{
    QPointer<AppBeheer> self(this);
    if (!m_lewendigStore || !m_toestand.voorgrond() || !m_lewendig)
        co_return;
    m_lusLoop = true;
    QHash<QString, qint64> laas;
    for (;;) {
        try {
            co_await deurloop(gen, laas);
        } catch (...) {
            // A failing pass never ends the loop; the next one tries again.
        }
        if (!self)
            co_return;
        if (gen != m_lusGen)
            co_return;
        emit lusDeurlopeKlaar();
        co_await QCoro::sleepFor(std::chrono::milliseconds(lusPouseMs));
        if (!self || gen != m_lusGen)
            co_return;
    }
}

QCoro::Task<> AppBeheer::deurloop(quint64 gen, QHash<QString, qint64> &laas)
{
    QPointer<AppBeheer> self(this);
    if (!m_lewendigStore || m_lewendigeRy.size() >= RY_MAKS)
        co_return;
    // Host tables whose token the keyring held back at start come back once it gives it.
    m_lewendigStore->herprobeer();
    const qint64 nou = nouMillis();
    QSet<QString> altyd;
    if (const auto &b = m_split.hostBill())
        altyd.insert(b->sessionId);
    if (const auto &g = m_split.guestBill()) {
        const auto e = m_history.get(QStringLiteral("GAS:") + g->sessionId);
        if (!e || !e->afgehandel)
            altyd.insert(g->sessionId);
    }
    const QStringList toe = toeTafels(m_lewendigStore->tafels(), altyd, laas, nou);
    for (const QString &sid : toe) {
        // A pass of an earlier run may still be inside this table's sync.
        if (m_inVlug.contains(sid))
            continue;
        laas.insert(sid, nou);
        m_inVlug.insert(sid);
        QPointer<LewendigStore> store = m_lewendigStore;
        QList<LewendigeBoodskap> nuut;
        std::exception_ptr fout;
        try {
            nuut = co_await store->sinkroniseer(sid);
        } catch (...) {
            fout = std::current_exception();
        }
        if (!self)
            co_return;
        m_inVlug.remove(sid);
        // The store has marked these as seen: deliver them even when this run was stopped.
        for (const LewendigeBoodskap &m : nuut)
            hanteerLewendig(m);
        if (fout)
            std::rethrow_exception(fout);
        if (gen != m_lusGen || !m_lewendigStore || m_lewendigeRy.size() >= RY_MAKS)
            co_return;
    }
}

} // namespace brenvala
