/*
 * Keeps the guest's side of a table, meaning the joined bill with its picks and counts, and the
 * person's own name.
 */
#include "stores/SplitStore.h"

#include "stores/instellings/AlgemeneInstellings.h"

#include "stores/Teks.h"

namespace brenvala {

void SplitStore::joinTable(const TableBill &bill)
{
    // Joining the same session again refreshes the bill and keeps the picks; those of another
    // session would point at the wrong items.
    if (!(m_guestBill && m_guestBill->sessionId == bill.sessionId)) {
        stelGuestPicks({});
        stelGuestAantal({});
    }
    stelGuestBill(bill);
    save();
}

void SplitStore::saveGuestPicks(const Ids &ids, const Aantal &aantal)
{
    Aantal gehou;
    // A count without its pick is dropped.
    for (const auto &[i, n] : aantal)
        if (ids.contains(i))
            gehou.emplace(i, n);
    stelGuestPicks(ids);
    stelGuestAantal(std::move(gehou));
    save();
}

void SplitStore::leaveTable()
{
    stelGuestBill(std::nullopt);
    stelGuestPicks({});
    stelGuestAantal({});
    save();
}

void SplitStore::setName(const QString &name)
{
    stelMyName(teks::sny(name, 30));
    (void)AlgemeneInstellings(m_prefs).setMyName(m_myName); // a failed write leaves a trace
    if (onNameChanged)
        onNameChanged(m_myName);
}

} // namespace brenvala
