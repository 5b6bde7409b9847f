/*
 * Turns the split store's claims, hosted bill and paid marks into rows for QML. Three store
 * signals lead to herlaai, which rebuilds the whole list; stel then compares it with the rows on
 * show and announces just the differences. waarde reads from the finished row alone, so a view
 * asking for data doesn't run the settlement again.
 */
#include "stores/modelle/ClaimsModel.h"

#include "core/split/Settle.h"
#include "stores/SplitStore.h"

#include <QVariantList>
#include <QVariantMap>

namespace brenvala {

ClaimsModel::ClaimsModel(SplitStore &store, QObject *parent) : SleutelLysModel(parent), m_store(store)
{
    herlaai();
    connect(&store, &SplitStore::claimsChanged, this, &ClaimsModel::herlaai);
    connect(&store, &SplitStore::hostBillChanged, this, &ClaimsModel::herlaai);
    connect(&store, &SplitStore::paidChanged, this, &ClaimsModel::herlaai);
}

void ClaimsModel::herlaai()
{
    const QList<Claim> &claims = m_store.claims();
    const auto &bill = m_store.hostBill();
    QList<PersonBill> mense;
    if (bill)
        mense = Settle::settle(*bill, claims, 0, RoundTo::NONE, false, 0, true, false).people;
    QList<PersoonRy> rye;
    rye.reserve(claims.size());
    for (qsizetype i = 0; i < claims.size(); ++i) {
        const Claim &c = claims[i];
        QStringList name;
        if (bill)
            for (qint32 id : c.itemIds)
                if (id >= 0 && id < bill->items.size())
                    name << bill->items[id].name;
        // People are matched to claims by position, so settle must return them in the claims'
        // order; without a bill mense is empty and the estimate is 0.
        const qint64 skatting = i < mense.size() ? mense[i].subtotalCents : 0;
        rye << PersoonRy{c, name, skatting, m_store.paid().contains(c.person.toLower())};
    }
    stel(rye);
}

QHash<int, QByteArray> ClaimsModel::roleNames() const
{
    return {
        {PersonRol, "person"},
        {ItemIdsRol, "itemIds"},
        {ItemNamesRol, "itemNames"},
        {ItemCountRol, "itemCount"},
        {GeenKeusesRol, "geenKeuses"},
        {AantalRol, "aantal"},
        {SkattingCentsRol, "skattingCents"},
        {BetaalRol, "betaal"},
    };
}

QVariant ClaimsModel::waarde(const PersoonRy &ry, int rol) const
{
    const Claim &c = ry.claim;
    switch (rol) {
    case PersonRol:
        return c.person;
    case ItemIdsRol: {
        QVariantList ids;
        for (qint32 id : c.itemIds)
            ids << id;
        return ids;
    }
    case ItemNamesRol:
        return ry.itemNames;
    case ItemCountRol:
        return static_cast<int>(c.itemIds.size());
    case GeenKeusesRol:
        return c.itemIds.empty();
    case AantalRol: {
        QVariantMap aantal;
        // QVariantMap keys are text: two units of item 3 become "3" with value 2.
        for (const auto &[id, n] : c.aantal)
            aantal.insert(QString::number(id), n);
        return aantal;
    }
    case SkattingCentsRol:
        return ry.skattingCents;
    case BetaalRol:
        return ry.betaal;
    default:
        return {};
    }
}

} // namespace brenvala
