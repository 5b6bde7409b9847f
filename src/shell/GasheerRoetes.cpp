/*
 * Links the host's screens to the split store, the history, the live channel and the navigation.
 * It keeps a summary of the table in m_tafelStatus, rebuilt whole whenever the split store signals
 * a change. Picks arrive by pasting, scanning or choosing for a person, and afgehandel ends the
 * table by moving the result into the history.
 */
#include "shell/GasheerRoetes.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/split/SettledCodec.h"
#include "shell/Boodskap.h"
#include "shell/LewendigeKanaal.h"
#include "shell/Navigasie.h"
#include "shell/OntvangKeuse.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"

namespace brenvala {

using roete::Soort;

GasheerRoetes::GasheerRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
                             const LewendigeKanaal &lewendig, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_split(split), m_history(history), m_navigasie(navigasie),
      m_lewendig(lewendig)
{
    // The first summary is set by hand, because the signals below only report later changes. A new
    // summary field that reads other split data needs its signal in this list.
    m_tafelStatus.stel(status());
    for (auto sein : {&SplitStore::draftChanged, &SplitStore::hostBillChanged, &SplitStore::claimsChanged,
                      &SplitStore::guestBillChanged, &SplitStore::guestPicksChanged})
        connect(&m_split, sein, this, [this] { m_tafelStatus.stel(status()); });
}

TafelStatus GasheerRoetes::status() const
{
    const auto &h = m_split.hostBill();
    const auto &g = m_split.guestBill();
    TafelStatus s;
    // A hosted bill takes precedence over the draft for both count and total. With no bill and a
    // draft of 4 lines, gasheerItems is 4 and gasheerKode stays unset.
    s.gasheerItems = h ? qint32(h->items.size()) : qint32(m_split.draft().size());
    s.gasheerTotaal = h ? h->totalCents() : m_split.draftTotal();
    if (h)
        s.gasheerKode = h->sessionId;
    s.keuses = qint32(m_split.claims().size());
    if (g) {
        s.gasVan = g->hostName;
        s.gasKode = g->sessionId;
    }
    s.gasGekies = qint32(m_split.guestPicks().size());
    return s;
}

void GasheerRoetes::gooiWeg()
{
    m_split.resetHost();
}

void GasheerRoetes::verlaat()
{
    m_split.leaveTable();
}

void GasheerRoetes::gooiTafelWeg()
{
    m_split.resetHost();
    // Unlike gooiWeg, which leaves the user where they are, this also resets the navigation to the
    // scan screen.
    m_navigasie.tuis({Roetes::roete(Soort::SKANDEER)});
}

void GasheerRoetes::deelRekening(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Stuur die rekening"), QStringLiteral("Send the bill")));
}

QString GasheerRoetes::qrRekeningTeks() const
{
    QString af = QStringLiteral("Elkeen maak Brenvala oop, tik \"Sluit aan by 'n tafel\" en skandeer hierdie kode.");
    QString en = QStringLiteral("Everyone opens Brenvala, taps \"Join a table\" and scans this code.");
    const auto &b = m_split.hostBill();
    // The promise that picks arrive by themselves is added only when this bill's session is live.
    if (b && m_lewendig.isLewendig(b->sessionId)) {
        af += QStringLiteral(" Lewendige tafel: hul keuses kom vanself hier in.");
        en += QStringLiteral(" Live table: their picks arrive here by themselves.");
    }
    return brenvala::tr(af, en);
}

void GasheerRoetes::keuseGeplak()
{
    const auto teks = m_toestel.leesKnipbord();
    // The code is kept whether or not the picks are accepted below.
    if (teks)
        onthouKode(m_toestel.voorkeure(), *teks);
    // Pasting goes back only when the picks were taken, so a failed paste leaves the page open for
    // another try. Scanning goes back in both cases.
    if (ontvangKeuse(m_toestel, m_split, teks))
        m_navigasie.terug();
}

void GasheerRoetes::keuseGeskandeer(const QString &kode)
{
    ontvangKeuse(m_toestel, m_split, kode);
    m_navigasie.terug();
}

void GasheerRoetes::kiesVirVerwyder(const QString &vir)
{
    // No claim under this name means no removal and no step back, so a repeated tap cannot leave a
    // second page.
    if (!m_split.claimFor(vir))
        return;
    m_split.removeClaim(vir);
    m_navigasie.terug();
}

bool GasheerRoetes::kiesVirStuur(const QString &vir, const QString &persoon, const Ids &ids, const Aantal &aantal)
{
    // An existing claim's name is passed along as the one being edited, which lets persoon differ
    // from vir when someone is renamed. For a new person nothing is passed. A refusal returns
    // false and keeps the page open.
    const bool bestaande = m_split.claimFor(vir).has_value();
    if (!m_split.setLocalClaim(persoon, ids, bestaande ? std::optional<QString>(vir) : std::nullopt, aantal))
        return false;
    m_navigasie.terug();
    return true;
}

void GasheerRoetes::afgehandel(const SettledBill &s)
{
    // Settling comes first because its id names the screen opened at the end. The host table is
    // reset only after the settlement has been stored and handed to the live channel.
    const QString id = m_history.settle(s, Rol::GASHEER, m_split.myName(), false, false);
    m_lewendig.stuur(s.sessionId, SettledCodec::encode(s));
    m_split.resetHost();
    m_navigasie.tuis({Roetes::roete(Soort::AFGEHANDEL, id)});
}

} // namespace brenvala
