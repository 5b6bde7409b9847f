/*
 * Gives the records of a split bill their hashes and diagnostic texts, and works out the sums and
 * id lists drawn from them. An item holds no id of its own: its position in the bill's items
 * serves as one, and claims refer to it by that. Reordering or removing items therefore changes
 * what existing claims mean.
 */
#include "core/split/BillItem.h"
#include "core/split/Claim.h"
#include "core/split/Diagnose.h"
#include "core/split/TableBill.h"
#include "core/split/Wrap.h"

namespace brenvala {

size_t qHash(const BillItem &i, size_t seed) noexcept
{
    return qHashMulti(seed, i.name, i.cents, i.qty, i.almal);
}

QString toString(const BillItem &i)
{
    return diagnose::Rekord("BillItem")
        .veld("name", i.name)
        .veld("cents", i.cents)
        .veld("qty", i.qty)
        .veld("almal", i.almal)
        .klaar();
}

// A count in aantal matters only when it is above zero and the item is also in itemIds; otherwise
// the pick has no unit count.
std::optional<qint32> Claim::stuks(qint32 id) const
{
    const auto a = aantal.find(id);
    if (a == aantal.end() || a->second <= 0 || !itemIds.contains(id))
        return std::nullopt;
    return a->second;
}

size_t qHash(const Claim &c, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, c.sessionId, c.person, c.van);
    for (const qint32 id : c.itemIds)
        h = qHashMulti(h, id);
    for (const auto &[id, n] : c.aantal)
        h = qHashMulti(h, id, n);
    return h;
}

QString toString(const Claim &c)
{
    return diagnose::Rekord("Claim")
        .veld("sessionId", c.sessionId)
        .veld("person", c.person)
        .veld("itemIds", c.itemIds)
        .veld("van", c.van)
        .veld("aantal", c.aantal)
        .klaar();
}

qint64 TableBill::totalCents() const
{
    qint64 som = 0;
    for (const auto &i : items)
        som = wrap::plus(som, i.cents);
    return som;
}

// Positions count the skipped items too: with amounts 500, -100 and 300, the last marked almal,
// this gives 0 and virAlmal gives 2. Zero amounts and discounts are in neither list.
QList<qint32> TableBill::kiesbaar() const
{
    QList<qint32> ids;
    for (qsizetype k = 0; k < items.size(); ++k)
        if (items[k].cents > 0 && !items[k].almal)
            ids.append(qint32(k));
    return ids;
}

QList<qint32> TableBill::virAlmal() const
{
    QList<qint32> ids;
    for (qsizetype k = 0; k < items.size(); ++k)
        if (items[k].cents > 0 && items[k].almal)
            ids.append(qint32(k));
    return ids;
}

// Discounts are negative items, so the sum is negated at the end: -100 and -250 give 350.
qint64 TableBill::afslagCents() const
{
    qint64 som = 0;
    for (const auto &i : items)
        if (i.cents < 0)
            som = wrap::plus(som, i.cents);
    return wrap::neg(som);
}

size_t qHash(const TableBill &b, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, b.sessionId, b.hostName, b.tipBp, b.vatBp, b.vatInclusive, b.lewendig);
    for (const auto &i : b.items)
        h = qHash(i, h);
    for (const auto &r : b.betaalInfo)
        h = qHashMulti(h, r);
    return h;
}

QString toString(const TableBill &b)
{
    return diagnose::Rekord("TableBill")
        .veld("sessionId", b.sessionId)
        .veld("hostName", b.hostName)
        .veld("tipBp", b.tipBp)
        .veld("items", b.items)
        .veld("vatBp", b.vatBp)
        .veld("vatInclusive", b.vatInclusive)
        .veld("betaalInfo", QList<QString>(b.betaalInfo))
        .veld("lewendig", b.lewendig)
        .klaar();
}

} // namespace brenvala
