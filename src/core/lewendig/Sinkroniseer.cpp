// One synchronisation pass of LewendigStore: register, post the outbox, fetch.
#include "core/lewendig/LewendigStore.h"

#include "core/Logboek.h"
#include "core/lewendig/Omslag.h"
#include "core/platform/Klok.h"

#include <QPointer>

namespace brenvala {
namespace {

// Pages fetched in one pass at most; a longer backlog waits for a later pass, which goes on from
// the stored laasteN.
constexpr int MAKS_BLADSYE = 6;
// Fingerprints remembered per table; beyond this number the oldest are dropped.
constexpr int MAKS_GESIEN = 300;

std::optional<LewendigeTafel> maakDood(const LewendigeTafel &t)
{
    LewendigeTafel n = t;
    n.dood = true;
    return n;
}

} // namespace

// The session id is taken by value because the coroutine needs it after each suspension, when the
// caller's string may be gone. Every early end returns `uit`, so messages from earlier pages still
// reach the caller when a later page fails.
QCoro::Task<QList<LewendigeBoodskap>> LewendigStore::sinkroniseer(QString sessionId)
{
    QList<LewendigeBoodskap> uit;
    // The store may go while a request is in flight; nothing is touched after that.
    QPointer<LewendigStore> self(this);
    const qint64 nou = nouMillis();

    // A session in its back-off ends here, before any request is made.
    if (const auto u = m_uitstel.constFind(sessionId); u != m_uitstel.cend() && u->second > nou)
        co_return uit;
    auto t = get(sessionId);
    if (!t || t->dood || nou - t->geskep >= LEWENDIG_LEEF_MS)
        co_return uit;
    const auto s = t->sleutels();
    const auto publiek = t->gasheerPubliek();
    if (!s || !publiek) {
        qCDebug(lcLewendig) << "pass: the table's code gives no keys; the table ends";
        opdateer(sessionId, maakDood);
        co_return uit;
    }

    // Only a host registers its table, and the stored flag spares later passes the request.
    if (t->isGasheer() && !t->geregistreer) {
        const qint32 status = co_await m_klient.registreer(*s, t->gasheerToken);
        if (!self)
            co_return uit;
        // These answers end the table for good. Any other status except 200 and 201 counts as a
        // failure and leaves the table alive for a later pass.
        if (status == 400 || status == 401 || status == 403 || status == 409) {
            qCDebug(lcLewendig) << "pass: registration refused with status" << status << "; the table ends";
            opdateer(sessionId, maakDood);
            co_return uit;
        }
        if (status != 200 && status != 201) {
            qCDebug(lcLewendig) << "pass: registration failed with status" << status;
            fout(sessionId);
            co_return uit;
        }
        t = opdateer(sessionId, [](const LewendigeTafel &o) -> std::optional<LewendigeTafel> {
            LewendigeTafel n = o;
            n.geregistreer = true;
            return n;
        });
        if (!t)
            co_return uit;
    }

    for (;;) {
        // The table is read afresh each round, because messages may be queued or the table dropped
        // while a request is in flight. What was queued meanwhile is posted in this same pass.
        const auto huidig = get(sessionId);
        if (!huidig || huidig->uitboks.isEmpty())
            break;
        const QString e = huidig->uitboks.first();
        const qint32 status = co_await m_klient.stuur(*s, huidig->gasheerToken, e);
        if (!self)
            co_return uit;
        // A message refused for good leaves the outbox like an accepted one; since only the first
        // entry is posted, it would otherwise hold up all those behind it.
        if (status == 201 || status == 400 || status == 411 || status == 413) {
            if (status != 201)
                qCDebug(lcLewendig) << "pass: message refused for good with status" << status;
            // The change starts from the current table `o`, not from `huidig`, and removes the
            // entry by value, so entries added during the request stay.
            opdateer(sessionId, [&](const LewendigeTafel &o) -> std::optional<LewendigeTafel> {
                LewendigeTafel n = o;
                n.uitboks.removeOne(e);
                // A refusal for good of the newest message is no delivery.
                n.gestuur = status == 201;
                return n;
            });
            continue;
        }
        if (status == 403) {
            qCDebug(lcLewendig) << "pass: sending refused with status 403; the table ends";
            opdateer(sessionId, maakDood);
            co_return uit;
        }
        qCDebug(lcLewendig) << "pass: sending failed with status" << status;
        fout(sessionId);
        // The entry stays first in the outbox for another pass. Leaving only the loop lets the
        // fetch below run even though sending failed.
        break;
    }

    for (int bladsye = 1;; ++bladsye) {
        const auto huidig = get(sessionId);
        if (!huidig)
            co_return uit;
        const LewendigKlient::Bladsy p = co_await m_klient.haal(*s, huidig->gasheerToken, huidig->laasteN);
        if (!self)
            co_return uit;
        if (p.status != 200) {
            qCDebug(lcLewendig) << "pass: fetching failed with status" << p.status;
            if (p.status == 403)
                opdateer(sessionId, maakDood);
            else
                fout(sessionId);
            co_return uit;
        }
        m_uitstel.remove(sessionId);
        // Working copies for this page: the checks below use and extend them, and they are stored
        // in one change once the page is done.
        QStringList gesien = huidig->gesien;
        qint64 gasheerMaks = huidig->gasheerTeller;
        for (const LewendigKlient::Bladsy::Boodskap &b : p.boodskappe) {
            if (b.n <= huidig->laasteN || !b.teks)
                continue;
            // A host reads only the guest lane and a guest only the host lane.
            if (b.vanGasheer == huidig->isGasheer())
                continue;
            QString binne = *b.teks;
            // Host messages must carry a signature made with the key in the live code, and are
            // dropped without one. Guest messages go straight to the envelope.
            if (b.vanGasheer) {
                const auto nagegaan = Omslag::nagaan(*publiek, s->id(), *b.teks);
                if (!nagegaan)
                    continue;
                binne = *nagegaan;
            }
            const auto omslag = Omslag::oop(binne);
            if (!omslag)
                continue;
            // The fingerprint covers the text as received, signature included, so the same text
            // under a new relay number is not delivered twice.
            const QString f = Omslag::vingerafdruk(*b.teks);
            if (gesien.contains(f))
                continue;
            if (b.vanGasheer) {
                // Host counters must rise strictly: after 7, an envelope numbered 5 or 7 is
                // skipped, while 8 is delivered and becomes the new mark.
                if (omslag->first <= gasheerMaks)
                    continue;
                gasheerMaks = omslag->first;
            }
            gesien.append(f);
            // The newest are at the end, so at 301 entries the first one goes.
            if (gesien.size() > MAKS_GESIEN)
                gesien = gesien.mid(gesien.size() - MAKS_GESIEN);
            uit.append(LewendigeBoodskap{sessionId, b.vanGasheer, omslag->second});
        }
        // The page did not move the position forward; asking again from the same laasteN could go
        // on without end.
        if (p.tot <= huidig->laasteN) {
            // What was accepted is still remembered, so it is not delivered again.
            if (gesien != huidig->gesien || gasheerMaks != huidig->gasheerTeller) {
                opdateer(sessionId, [&](const LewendigeTafel &o) -> std::optional<LewendigeTafel> {
                    LewendigeTafel n = o;
                    n.gasheerTeller = std::max(o.gasheerTeller, gasheerMaks);
                    n.gesien = gesien;
                    return n;
                });
            }
            co_return uit;
        }
        const auto na = opdateer(sessionId, [&](const LewendigeTafel &o) -> std::optional<LewendigeTafel> {
            LewendigeTafel n = o;
            // The larger value wins, so a mark that rose during the request is not set back.
            n.laasteN = std::max(o.laasteN, p.tot);
            n.gasheerTeller = std::max(o.gasheerTeller, gasheerMaks);
            n.gesien = gesien;
            return n;
        });
        // Stops when the table is gone, the last number is reached or the page limit is met. With
        // laaste 250 and a page that ends at 100, the next round asks from 100.
        if (!na || na->laasteN >= p.laaste || bladsye >= MAKS_BLADSYE)
            co_return uit;
    }
}

} // namespace brenvala
