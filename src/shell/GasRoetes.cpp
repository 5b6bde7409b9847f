/*
 * Takes a guest's picks from the screen to the split store, the history and the live channel, then
 * opens the send screen. That screen's text depends on whether the table is live and the picks
 * have been delivered, so it is worked out at each call. The history gets only an estimate, since
 * the real amount comes with the settlement.
 */
#include "shell/GasRoetes.h"

#include "core/geld/Taalstaat.h"
#include "core/geld/Tip.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "core/split/Codec.h"
#include "shell/LewendigeKanaal.h"
#include "shell/Navigasie.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"

namespace brenvala {

GasRoetes::GasRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
                     const LewendigeKanaal &lewendig, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_split(split), m_history(history), m_navigasie(navigasie),
      m_lewendig(lewendig)
{
}

void GasRoetes::gasStuur(const QString &naam, const Ids &ids, const Aantal &aantal)
{
    // A copy, so the bill used for the sum, the history and the claim stays the same while the
    // store is being written below.
    const auto bill = m_split.guestBill();
    if (!bill)
        return;
    m_split.setName(naam);
    m_split.saveGuestPicks(ids, aantal);
    qint64 som = 0;
    for (qint32 i : ids) {
        // An id outside the bill's item list adds nothing to the sum; without this check it would
        // read past the list.
        if (i < 0 || i >= bill->items.size())
            continue;
        const BillItem &item = bill->items.at(i);
        // With a unit count the share is units times price over quantity, rounded down: 2 of 3
        // units of a 1000-cent line give 2000 / 3 = 666. Without a count, or with a quantity of 0,
        // the whole line price counts, which also avoids dividing by zero. The wide type keeps the
        // product from overflowing.
        const auto u = aantal.find(i);
        if (u != aantal.end() && item.qty > 0)
            som += qint64((__int128(u->second) * item.cents) / item.qty);
        else
            som += item.cents;
    }
    const qint64 g = Vat::split(som, bill->vatBp, bill->vatInclusive).grossCents;
    // The tip is reckoned on the gross amount in basis points, and the added 5000 rounds half up:
    // 1005 cents at 1000 bp gives (1005000 + 5000) / 10000 = 101, so the estimate is 1106.
    const qint64 skatting = g + qint64((__int128(g) * bill->tipBp + 5000) / 10000);
    m_history.startGuest(*bill, naam, skatting, nouMillis());
    // Built from the store and not from the arguments, so setName and saveGuestPicks must have run
    // before this; the message then carries what was stored.
    const Claim claim{bill->sessionId, m_split.myName(), m_split.guestPicks(), m_split.toestelId(),
                      m_split.guestAantal()};
    m_lewendig.stuur(bill->sessionId, Codec::encodeClaim(claim));
    m_navigasie.push(roete::Soort::GAS_STUUR);
}

QString GasRoetes::gasStuurTeks() const
{
    const auto &bill = m_split.guestBill();
    if (!bill)
        return {};
    const QString host = bill->hostName;
    const bool lewendig = m_lewendig.isLewendig(bill->sessionId);
    // The store behind the channel is asked about delivery only after isLewendig has said yes for
    // this session.
    if (lewendig && m_lewendig.store()->afgelewer(bill->sessionId))
        return brenvala::tr(QStringLiteral("✓ Lewendige tafel: jou keuse is na ") + host
                                + QStringLiteral(" gestuur, en jy kry die afhandeling vanself."),
                            QStringLiteral("✓ Live table: your picks were sent to ") + host
                                + QStringLiteral(", and you'll get the settlement by itself."));
    if (lewendig)
        return brenvala::tr(
            QStringLiteral("⏳ Lewendige tafel: jou keuse word gestuur sodra daar sein is. Haastig? Wys "
                           "hierdie kode vir ")
                + host + QStringLiteral(" of stuur dit op WhatsApp."),
            QStringLiteral("⏳ Live table: your picks will be sent as soon as there's signal. In a hurry? "
                           "Show this code to ")
                + host + QStringLiteral(" or send it on WhatsApp."));
    return brenvala::tr(host + QStringLiteral(" tik \"Skandeer QR\" op die tafel-skerm. Of stuur dit op WhatsApp."),
                        host + QStringLiteral(" taps \"Scan QR\" on the table screen. Or send it on WhatsApp."));
}

void GasRoetes::deelKeuse(const QString &teks)
{
    m_toestel.deelTeks(teks, brenvala::tr(QStringLiteral("Stuur jou keuse"), QStringLiteral("Send your picks")));
}

} // namespace brenvala
