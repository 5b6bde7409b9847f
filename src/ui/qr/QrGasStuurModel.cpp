/*
 * Builds the content a guest shows to send picks back to the host. Each refresh reads the store
 * anew, and one Claim feeds both the code and the shared text, so the two agree. Without a joined
 * bill only the title and button are filled.
 */
#include "ui/qr/QrGasStuurModel.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/split/Codec.h"
#include "shell/GasRoetes.h"
#include "stores/SplitStore.h"

namespace brenvala::ui::qr {

QrGasStuurModel::QrGasStuurModel(const SplitStore &split, const GasRoetes &gas, const LewendigStore *lewendig,
                                 QObject *parent)
    : QrWysModel(parent), m_split(split), m_gas(gas)
{
    // One loop works because these signals share a signature; one with other parameters would need
    // its own connect.
    for (auto sein : {&SplitStore::guestBillChanged, &SplitStore::guestPicksChanged, &SplitStore::myNameChanged})
        connect(&m_split, sein, this, &QrGasStuurModel::vulWeer);
    // The pointer is not kept, since maak gets its text through m_gas.
    if (lewendig)
        connect(lewendig, &LewendigStore::tafelsChanged, this, &QrGasStuurModel::vulWeer);
    vulWeer();
}

QrWysInhoud QrGasStuurModel::maak() const
{
    QrWysInhoud i;
    i.titel = brenvala::tr(QStringLiteral("Stuur terug"), QStringLiteral("Send back"));
    i.knoppie = klaar();
    const auto &b = m_split.guestBill();
    if (!b)
        return i;
    i.kop = brenvala::tr(QStringLiteral("Wys dit vir ") + b->hostName, QStringLiteral("Show it to ") + b->hostName);
    i.teks = m_gas.gasStuurTeks();
    const Claim claim{b->sessionId, m_split.myName(), m_split.guestPicks(), m_split.toestelId(), m_split.guestAantal()};
    i.kode = Codec::encodeClaim(claim);
    i.deelTeks = keuseBoodskap(*b, claim, Taalstaat::instance().huidige());
    return i;
}

} // namespace brenvala::ui::qr
