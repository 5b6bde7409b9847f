/*
 * Edits the draft lines of a bill and turns them into the hosted table. Edits change a copy of
 * m_draft, hand it to stelDraft and save. Only named lines with a non-zero price reach the table,
 * in draft order, so a table item is matched to its draft line by its position among those lines;
 * the almal flag is kept in step on both sides that way. sendToTable then builds the bill under a
 * new session id and starts it without claims.
 */
#include "stores/SplitStore.h"

#include "core/geld/Money.h"
#include "core/split/Codec.h"
#include "core/split/SessionId.h"
#include "stores/Teks.h"

#include <limits>

namespace brenvala {

namespace {

constexpr qint64 MAKS_PRYS = 1000000000;
constexpr qsizetype MAKS_ITEMS = 500;

bool naTafel(const DraftItem &d)
{
    return !teks::isBlank(d.name) && d.cents() != 0;
}

// Sums of stored amounts, which need not be in range, without overflow.
qint64 som(const QList<DraftItem> &lyne, bool *positief = nullptr)
{
    qint64 t = 0;
    for (const DraftItem &d : lyne) {
        const qint64 c = d.cents();
        // On overflow the builtin leaves a wrapped value in t, so t is pinned to the limit on the
        // side of c's sign.
        if (__builtin_add_overflow(t, c, &t))
            t = c < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        // The flag is only ever raised, so the caller must start it at false.
        if (positief && c > 0)
            *positief = true;
    }
    return t;
}

// Rounds towards minus infinity where C++ rounds towards zero: -7 / 2 gives -4, not -3. With a
// positive divisor the remainder is then never negative, which splitUnits needs.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace

// Entry p is the draft index of table item p.
QList<qsizetype> SplitStore::draftNaTafel() const
{
    QList<qsizetype> uit;
    for (qsizetype i = 0; i < m_draft.size(); ++i)
        if (naTafel(m_draft[i]))
            uit << i;
    return uit;
}

QList<DraftItem> SplitStore::draftItems() const
{
    QList<DraftItem> uit;
    for (const DraftItem &d : m_draft)
        if (naTafel(d))
            uit << d;
    return uit;
}

void SplitStore::setScanned(const QList<BillItem> &items, std::optional<qint64> total)
{
    QList<DraftItem> d;
    d.reserve(items.size());
    for (const BillItem &it : items)
        d << nuweLyn(it.name, Money::format(it.cents, false), it.qty, it.almal);
    stelDraft(std::move(d));
    stelDetectedTotal(total);
    save();
}

void SplitStore::addItem()
{
    QList<DraftItem> d = m_draft;
    d << nuweLyn(QString(), QString(), 1, false);
    stelDraft(std::move(d));
    save();
}

void SplitStore::updateItem(qint64 key, const std::optional<QString> &name, const std::optional<QString> &priceText)
{
    std::optional<QString> prys;
    if (priceText) {
        const QString s = Money::sanitizeInput(*priceText, true);
        const qint64 c = Money::parseToCents(s);
        // A price beyond the limit leaves the old text in place, while a new name is still
        // applied.
        if (c >= -MAKS_PRYS && c <= MAKS_PRYS)
            prys = s;
    }
    QList<DraftItem> d = m_draft;
    for (DraftItem &it : d) {
        if (it.key != key)
            continue;
        if (name)
            it.name = *name;
        if (prys)
            it.priceText = *prys;
    }
    stelDraft(std::move(d));
    save();
}

void SplitStore::removeItem(qint64 key)
{
    QList<DraftItem> d;
    for (const DraftItem &it : m_draft)
        if (it.key != key)
            d << it;
    stelDraft(std::move(d));
    save();
}

void SplitStore::setQty(qint64 key, qint32 qty)
{
    const qint32 q = std::clamp(qty, MIN_QTY, MAKS_QTY);
    QList<DraftItem> d = m_draft;
    for (DraftItem &it : d)
        if (it.key == key)
            it.qty = q;
    stelDraft(std::move(d));
    save();
}

void SplitStore::toggleAlmal(qint64 key)
{
    qsizetype indeks = -1;
    for (qsizetype i = 0; i < m_draft.size(); ++i)
        if (m_draft[i].key == key) {
            indeks = i;
            break;
        }
    if (indeks < 0)
        return;
    QList<DraftItem> d = m_draft;
    d[indeks].almal = !d[indeks].almal;
    // Read now, because d is moved away before the hosted bill is updated.
    const bool nuut = d[indeks].almal;
    const QList<qsizetype> naTafelVoor = draftNaTafel();
    stelDraft(std::move(d));
    if (m_hostBill) {
        const qsizetype p = naTafelVoor.indexOf(indeks);
        // The position is -1 for a line that does not go to the table, and may lie past the end if
        // the draft has grown since the bill was made.
        if (p >= 0 && p < m_hostBill->items.size()) {
            TableBill b = *m_hostBill;
            b.items[p].almal = nuut && b.items[p].cents > 0;
            stelHostBill(std::move(b));
        }
    }
    save();
}

void SplitStore::stelAlmal(qint32 id, bool aan)
{
    if (!m_hostBill || id < 0 || id >= m_hostBill->items.size())
        return;
    // Only an item with a positive price can be shared by the whole table; sendToTable and
    // toggleAlmal keep the same rule.
    if (m_hostBill->items[id].cents <= 0)
        return;
    TableBill b = *m_hostBill;
    b.items[id].almal = aan;
    stelHostBill(std::move(b));
    const QList<qsizetype> naTafelLyne = draftNaTafel();
    if (id < naTafelLyne.size()) {
        QList<DraftItem> d = m_draft;
        d[naTafelLyne[id]].almal = aan;
        stelDraft(std::move(d));
    }
    save();
}

void SplitStore::splitUnits(qint64 key)
{
    QList<DraftItem> d;
    for (const DraftItem &it : m_draft) {
        if (it.key != key || it.qty <= 1) {
            d << it;
            continue;
        }
        const qint64 t = it.cents();
        const qint64 q = it.qty;
        const qint64 basis = floorDiv(t, q);
        // The leftover cents go one each to the first units, so the new lines add up to the old
        // price. 1000 over 3 gives 334, 333, 333; -1000 over 3 has basis -334 and rest 2, giving
        // -333, -333, -334.
        const qint64 rest = t - q * basis;
        for (qint64 u = 0; u < q; ++u)
            d << nuweLyn(it.name, Money::format(u < rest ? basis + 1 : basis, false), 1, it.almal);
    }
    stelDraft(std::move(d));
    save();
}

// Counts every draft line, also those without a name, which draftValid leaves out.
qint64 SplitStore::draftTotal() const
{
    return som(m_draft);
}

bool SplitStore::draftValid() const
{
    const QList<DraftItem> lyne = draftItems();
    bool positief = false;
    const qint64 totaal = som(lyne, &positief);
    // Lines of 500 and -500 pass, since a total of zero is allowed as long as one line is
    // positive.
    return positief && totaal >= 0 && lyne.size() <= MAKS_ITEMS;
}

void SplitStore::sendToTable(const BtwInstelling &btw, const std::function<QStringList(const QString &)> &betaalReels)
{
    TableBill b;
    for (const DraftItem &d : draftItems()) {
        const qint64 c = d.cents();
        b.items << BillItem{teks::trim(d.name), c, d.qty, d.almal && c > 0};
    }
    // The id must be set before betaalReels is called with it below.
    b.sessionId = newSessionId();
    b.hostName = teks::isBlank(m_myName) ? QStringLiteral("Gasheer") : teks::trim(m_myName);
    b.tipBp = m_resultTipBp;
    b.vatBp = btw.bp;
    b.vatInclusive = btw.ingesluit;
    b.betaalInfo = betaalReels ? betaalReels(b.sessionId) : QStringList();
    std::optional<QString> kode;
    if (nuweLewendigeGeheim)
        kode = nuweLewendigeGeheim();
    b.lewendig = kode.value_or(QString());
    stelHostBill(std::move(b));
    // Old claims belong to the previous session and point at positions in its items.
    stelClaims({});
    save();
}

} // namespace brenvala
