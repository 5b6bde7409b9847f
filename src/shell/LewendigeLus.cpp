#include "shell/LewendigeLus.h"

#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "shell/AppToestand.h"
#include "shell/Inname.h"
#include "shell/Inskrywing.h"
#include "shell/Logboek.h"
#include "shell/WortelInstellings.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"

#include <chrono>
#include <exception>
#include <utility>

namespace brenvala {

namespace {

constexpr qint64 LEWENSDUUR_MS = 1209599999; // a table takes part while at most this old
constexpr qint64 JONK_MS = 172800000;
constexpr qint64 JONK_INTERVAL_MS = 60000;
constexpr qint64 OUD_INTERVAL_MS = 900000;
// While this many messages wait, no pass fetches more: they stay on the relay.
constexpr qsizetype RY_MAKS = 30;

} // namespace

LewendigeLus::LewendigeLus(AppToestand &toestand, SplitStore &split, HistoryStore &history,
                           WortelInstellings &instellings, Inname &inname, LewendigStore *store, Tydbron &tyd,
                           QObject *parent)
    : QObject(parent), m_toestand(toestand), m_split(split), m_history(history), m_instellings(instellings),
      m_inname(inname), m_store(store), m_pouse(tyd)
{
}

LewendigeLus::~LewendigeLus()
{
    // Leaving: no live code can be made, and a running loop stops at its next step.
    if (m_begin)
        m_split.nuweLewendigeGeheim = nullptr;
    ++m_lusGen;
}

void LewendigeLus::begin()
{
    if (m_begin)
        return;
    m_begin = true;
    // The live-code maker: asks the live-table store only while live tables are on.
    m_split.nuweLewendigeGeheim = [this]() -> std::optional<QString> {
        if (!m_store || !m_instellings.lewendig())
            return std::nullopt;
        QString kode = m_store->nuweGasheerTafel();
        if (kode.isEmpty())
            return std::nullopt;
        return kode;
    };
    connect(&m_split, &SplitStore::hostBillChanged, this, &LewendigeLus::gasheerTafelEffek);
    connect(&m_split, &SplitStore::guestBillChanged, this, &LewendigeLus::gasTafelEffek);
    connect(&m_instellings, &WortelInstellings::lewendigChanged, this, &LewendigeLus::tafelEffekte);
    if (m_store) {
        connect(&m_toestand, &AppToestand::voorgrondChanged, this, &LewendigeLus::herbeginLus);
        connect(&m_instellings, &WortelInstellings::lewendigChanged, this, &LewendigeLus::herbeginLus);
    }
}

void LewendigeLus::tafelEffekte()
{
    gasheerTafelEffek();
    gasTafelEffek();
}

void LewendigeLus::gasheerTafelEffek()
{
    const auto &b = m_split.hostBill();
    const bool lewendig = m_instellings.lewendig();
    const std::optional<QString> sleutel = b ? std::optional<QString>(b->sessionId) : std::nullopt;
    if (m_effekGasheerGedoen && sleutel == m_gasheerSleutel && lewendig == m_gasheerLewendig)
        return;
    m_effekGasheerGedoen = true;
    m_gasheerSleutel = sleutel;
    m_gasheerLewendig = lewendig;
    if (b && lewendig && !b->lewendig.isEmpty() && m_store)
        m_store->begin(b->sessionId, b->lewendig, true);
}

void LewendigeLus::gasTafelEffek()
{
    const auto &g = m_split.guestBill();
    const bool lewendig = m_instellings.lewendig();
    const std::optional<QString> sleutel = g ? std::optional<QString>(g->sessionId) : std::nullopt;
    if (m_effekGasGedoen && sleutel == m_gasSleutel && lewendig == m_gasLewendig)
        return;
    m_effekGasGedoen = true;
    m_gasSleutel = sleutel;
    m_gasLewendig = lewendig;
    const auto &h = m_split.hostBill();
    if (g && lewendig && !g->lewendig.isEmpty() && (!h || h->sessionId != g->sessionId) && m_store)
        m_store->begin(g->sessionId, g->lewendig, false);
}

QStringList LewendigeLus::toeTafels(const QList<LewendigeTafel> &tafels, const QSet<QString> &altyd,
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

void LewendigeLus::herbeginLus()
{
    m_lusLoop = false;
    lus(++m_lusGen);
}

QCoro::Task<> LewendigeLus::lus(quint64 gen)
{
    QPointer<LewendigeLus> self(this);
    if (!m_store || !m_toestand.voorgrond() || !m_instellings.lewendig())
        co_return;
    m_lusLoop = true;
    QHash<QString, qint64> laas;
    for (;;) {
        try {
            co_await deurloop(gen, laas);
        } catch (const std::exception &e) {
            // A failing pass never ends the loop; the next one tries again.
            qCDebug(lcSkil) << "live-table pass ended early:" << e.what();
        } catch (...) {
            qCDebug(lcSkil) << "live-table pass ended early";
        }
        if (!self)
            co_return;
        if (gen != m_lusGen)
            co_return;
        emit lusDeurlopeKlaar();
        if (!co_await m_pouse.wag(m_pouseDuur) || !self || gen != m_lusGen)
            co_return;
    }
}

QCoro::Task<> LewendigeLus::deurloop(quint64 gen, QHash<QString, qint64> &laas)
{
    QPointer<LewendigeLus> self(this);
    if (!m_store || m_inname.lewendigeRy().size() >= RY_MAKS)
        co_return;
    // Host tables whose token the keyring held back at start come back once it gives it.
    m_store->herprobeer();
    const qint64 nou = nouMillis();
    QSet<QString> altyd;
    if (const auto &b = m_split.hostBill())
        altyd.insert(b->sessionId);
    if (const auto &g = m_split.guestBill()) {
        const auto e = m_history.get(inskrywing::gas(g->sessionId));
        if (!e || !e->afgehandel)
            altyd.insert(g->sessionId);
    }
    const QStringList toe = toeTafels(m_store->tafels(), altyd, laas, nou);
    // The due tables' syncs run side by side. While a dialog holds messages back they run
    // one at a time, so that the queue's bound is checked after each table.
    const bool saam = !m_inname.houBoodskappe() && m_inname.lewendigeRy().isEmpty();
    std::vector<Gang> gange;
    for (const QString &sid : toe) {
        // A pass of an earlier run may still be inside this table's sync.
        if (m_inVlug.contains(sid))
            continue;
        laas.insert(sid, nou);
        m_inVlug.insert(sid);
        gange.push_back({sid, m_store->sinkroniseer(sid)});
        if (!saam && !co_await lewer(gen, std::exchange(gange, {})))
            co_return;
        if (!self || !m_store)
            co_return;
    }
    co_await lewer(gen, std::move(gange));
}

QCoro::Task<bool> LewendigeLus::lewer(quint64 gen, std::vector<Gang> gange)
{
    QPointer<LewendigeLus> self(this);
    QList<QList<LewendigeBoodskap>> nuut(static_cast<qsizetype>(gange.size()));
    std::exception_ptr fout;
    for (std::size_t i = 0; i < gange.size(); ++i) {
        // Kept whole and thrown again once the messages already taken are handed on.
        try {
            nuut[static_cast<qsizetype>(i)] = co_await std::move(gange[i].taak);
        } catch (const std::exception &e) {
            qCDebug(lcSkil) << "live-table sync failed:" << e.what();
            if (!fout)
                fout = std::current_exception();
        } catch (...) {
            if (!fout)
                fout = std::current_exception();
        }
        if (!self)
            co_return false;
        m_inVlug.remove(gange[i].sessionId);
    }
    // The store has marked these as seen: deliver them even when this run was stopped.
    for (const QList<LewendigeBoodskap> &lys : std::as_const(nuut))
        for (const LewendigeBoodskap &m : lys)
            m_inname.hanteerLewendig(m);
    if (fout)
        std::rethrow_exception(fout);
    co_return gen == m_lusGen &&m_store &&m_inname.lewendigeRy().size() < RY_MAKS;
}

} // namespace brenvala
