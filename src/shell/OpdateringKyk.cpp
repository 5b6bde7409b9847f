/*
 * Asks for the update manifest on two paths, a delayed daily gate and a check on demand, and
 * passes both answers to neemOpdatering. Once begin has run, each foreground or setting signal
 * raises m_hekGen and starts a new gate, so an older one finds its number stale when it resumes
 * and stops. The check on demand ignores that number and needs only the object to be alive.
 */
#include "shell/OpdateringKyk.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "shell/AppToestand.h"
#include "shell/DialoogRy.h"
#include "shell/WortelInstellings.h"
#include "stores/instellings/AlgemeneInstellings.h"

#include <QPointer>
#include <QUrl>

namespace brenvala {

OpdateringKyk::OpdateringKyk(AppToestand &toestand, Toestel &toestel, WortelInstellings &instellings, DialoogRy &dialoe,
                             QString oorsprong, Stelsel stelsel, Tydbron &tyd, QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel), m_instellings(instellings), m_dialoe(dialoe),
      m_oorsprong(std::move(oorsprong)), m_stelsel(stelsel), m_wag(tyd)
{
}

OpdateringKyk::~OpdateringKyk()
{
    // A QPointer to this object is still set while its members are destroyed, so the changed
    // number is what marks a waiting gate as stale.
    ++m_hekGen;
}

void OpdateringKyk::begin()
{
    if (m_begin)
        return;
    m_begin = true;
    // Connecting starts no gate by itself; the first one comes with a signal or a direct call of
    // herbeginHek.
    connect(&m_toestand, &AppToestand::voorgrondChanged, this, &OpdateringKyk::herbeginHek);
    connect(&m_instellings, &WortelInstellings::opdateringKykChanged, this, &OpdateringKyk::herbeginHek);
}

QCoro::Task<OpdateringUitslag> OpdateringKyk::vraManifes()
{
    // Only what is read before the fetch touches this object.
    co_return co_await Opdatering::kyk(m_stelsel, m_toestel.weergaweKode(), Opdatering::url(m_oorsprong),
                                       Opdatering::gasheer(m_oorsprong));
}

void OpdateringKyk::neemOpdatering(const OpdateringUitslag &u)
{
    // A failed fetch leaves the old time standing, so the next gate may try again without waiting
    // a day.
    if (!u.fout)
        (void)AlgemeneInstellings(m_toestel.voorkeure())
            .setOpdateringLaas(nouMillis()); // a failed write leaves a trace
    if (u.nuut)
        m_dialoe.stelNuweWeergawe(u.nuut);
}

QCoro::Task<> OpdateringKyk::kykVirOpdatering(bool handmatig)
{
    QPointer<OpdateringKyk> self(this);
    const OpdateringUitslag u = co_await vraManifes();
    if (!self)
        co_return;
    neemOpdatering(u);
    // A newer version already has its dialog, and the toasts below are for checks made by hand.
    if (u.nuut || !handmatig)
        co_return;
    if (u.fout) {
        const QString h = QUrl(m_oorsprong).host();
        m_toestel.toast(
            brenvala::tr(QStringLiteral("Kon nie ") + h + QStringLiteral(" bereik nie. Is jy aan die internet?"),
                         QStringLiteral("Couldn't reach ") + h + QStringLiteral(". Are you online?")),
            true);
    } else {
        m_toestel.toast(brenvala::tr(QStringLiteral("Jy het die nuutste weergawe ✓"),
                                     QStringLiteral("You have the latest version ✓")));
    }
}

void OpdateringKyk::kykNou()
{
    // The returned task is dropped on purpose: QCoro starts it at once and lets it run on.
    kykVirOpdatering(true);
}

QString OpdateringKyk::weergaweOor() const
{
    return m_toestel.weergawe() + QStringLiteral(" (") + QString::number(m_toestel.weergaweKode()) + u')';
}

void OpdateringKyk::herbeginHek()
{
    hek(++m_hekGen);
}

QCoro::Task<> OpdateringKyk::hek(quint64 gen)
{
    QPointer<OpdateringKyk> self(this);
    // Leaving the foreground also restarts the gate, and that new gate ends here.
    if (!m_toestand.voorgrond() || !m_instellings.opdateringKyk() || m_toestel.weergaweKode() < 1)
        co_return;
    // A check 20 hours ago is 72000000 ms back, under the 86400000 of a day, so the gate stops.
    if (nouMillis() - AlgemeneInstellings(m_toestel.voorkeure()).opdateringLaas() < Opdatering::ELKE_MS)
        co_return;
    // The object is tested before the number, since reading m_hekGen needs it alive.
    if (!co_await m_wag.wag(HEK_WAG) || !self || gen != m_hekGen)
        co_return;
    emit hekVra();
    const OpdateringUitslag u = co_await vraManifes();
    // A gate cancelled while the fetch ran stores nothing.
    if (!self || gen != m_hekGen)
        co_return;
    neemOpdatering(u);
}

} // namespace brenvala
