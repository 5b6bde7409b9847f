/*
 * Joins the hosted bill's items with the claims on them, one row per item. herlaai runs the
 * settlement once, marks each item from its results and hands the list to stel, which updates the
 * view. Paid marks are not followed, since no field of a row depends on them.
 */
#include "stores/modelle/HostItemsModel.h"

#include "core/split/Settle.h"
#include "stores/SplitStore.h"

#include <algorithm>

namespace brenvala {

HostItemsModel::HostItemsModel(SplitStore &store, QObject *parent) : SleutelLysModel(parent), m_store(store)
{
    herlaai();
    connect(&store, &SplitStore::hostBillChanged, this, &HostItemsModel::herlaai);
    connect(&store, &SplitStore::claimsChanged, this, &HostItemsModel::herlaai);
}

void HostItemsModel::herlaai()
{
    const auto &bill = m_store.hostBill();
    QList<TafelItemRy> rye;
    if (bill) {
        const QList<Claim> &claims = m_store.claims();
        const QList<qint32> onopgeeis =
            Settle::settle(*bill, claims, 0, RoundTo::NONE, false, 0, true, false).unclaimedIds;
        const QList<qint32> kiesbaar = bill->kiesbaar();
        rye.reserve(bill->items.size());
        for (qint32 id = 0; id < bill->items.size(); ++id) {
            // The key is the position, so dropping the middle of three items removes key 2 at the
            // end and rewrites row 1 with the former last item.
            TafelItemRy ry{id,
                           bill->items[id],
                           {},
                           m_store.stuksGekies(id, std::nullopt),
                           kiesbaar.contains(id),
                           onopgeeis.contains(id)};
            // Names are gathered per claim, so a person with several units of the item is listed
            // once for that claim.
            for (const Claim &c : claims)
                if (c.itemIds.count(id))
                    ry.gekiesDeur << c.person;
            rye << ry;
        }
    }
    // Without a hosted bill the list is still empty here, and stel takes away the rows of the
    // previous bill.
    stel(rye);
}

QHash<int, QByteArray> HostItemsModel::roleNames() const
{
    return {
        {IdRol, "id"},
        {NameRol, "name"},
        {CentsRol, "cents"},
        {QtyRol, "qty"},
        {AlmalRol, "almal"},
        {KiesbaarRol, "kiesbaar"},
        {GekiesDeurRol, "gekiesDeur"},
        {StuksGekiesRol, "stuksGekies"},
        {StuksOorRol, "stuksOor"},
        {OnopgeeisRol, "onopgeeis"},
    };
}

QVariant HostItemsModel::waarde(const TafelItemRy &ry, int rol) const
{
    switch (rol) {
    case IdRol:
        return ry.id;
    case NameRol:
        return ry.item.name;
    case CentsRol:
        return ry.item.cents;
    case QtyRol:
        return ry.item.qty;
    case AlmalRol:
        return ry.item.almal;
    case KiesbaarRol:
        return ry.kiesbaar;
    case GekiesDeurRol:
        return ry.gekiesDeur;
    case StuksGekiesRol:
        return ry.stuksGekies;
    case StuksOorRol:
        // With a quantity of 3 and 2 units picked, 1 is left; with 4 picked the difference of -1
        // is held at 0.
        return std::max(0, ry.item.qty - ry.stuksGekies);
    case OnopgeeisRol:
        return ry.onopgeeis;
    default:
        return {};
    }
}

} // namespace brenvala
