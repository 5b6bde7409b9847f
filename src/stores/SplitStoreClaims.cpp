/*
 * Keeps who picked what at the hosted table and who has paid. A claim comes in through
 * upsertClaim, or through setLocalClaim with an optional earlier name, and both end in plaasClaim,
 * which settles the name and writes the lists back. Paid marks live apart from the claims as
 * lower-cased names, so a rename or removal must carry or drop the mark as well. The other methods
 * answer questions about the claims or edit the lists directly, then save.
 */
#include "stores/SplitStore.h"

#include "stores/Logboek.h"
#include "stores/Teks.h"

namespace brenvala {

QString SplitStore::uitkomsNaam(const ClaimOutcome &u)
{
    // The text is looked up by the variant's index, so this list must keep the order of the
    // alternatives in ClaimOutcome and have an entry for each.
    static const char *const name[] = {"Added", "WrongTable", "NoTable", "Vol"};
    return QString::fromLatin1(name[u.index()]);
}

SplitStore::ClaimOutcome SplitStore::upsertClaim(const Claim &c)
{
    ClaimOutcome uit = plaasClaim(c, m_claims, m_paid);
    if (!std::holds_alternative<Added>(uit))
        qCDebug(lcStoor) << "picks refused:" << uitkomsNaam(uit);
    return uit;
}

// Decides the outcome on working copies of the claims and paid marks; the store changes
// only when the claim is stored.
SplitStore::ClaimOutcome SplitStore::plaasClaim(const Claim &c, QList<Claim> lys, QStringList paid)
{
    if (!m_hostBill)
        return NoTable{};
    // Item ids are positions in one bill's items, so a claim made for another session would point
    // at the wrong items here.
    if (c.sessionId != m_hostBill->sessionId)
        return WrongTable{};

    // Clean the claim against the hosted bill.
    const auto &items = m_hostBill->items;
    // Ids outside the bill are dropped without refusing the claim. The indexing of items below
    // relies on this.
    Ids ids;
    for (qint32 i : c.itemIds)
        if (i >= 0 && i < items.size())
            ids.insert(i);
    // A count is kept only for a picked item with a quantity of at least 2, and is capped at it:
    // for a quantity of 3, a count of 5 becomes 3 and a count of 0 is dropped. The item itself
    // stays picked either way.
    Aantal aantal;
    for (const auto &[i, n] : c.aantal) {
        if (!ids.contains(i) || items[i].qty < 2 || n < 1)
            continue;
        aantal.emplace(i, std::min(n, items[i].qty));
    }
    const QString persoonSkoon = teks::trim(c.person);
    QString persoon = teks::isBlank(persoonSkoon) ? QStringLiteral("Iemand") : persoonSkoon;
    const QString van = c.van;

    bool replaced = false;
    std::optional<QString> skuifMerk;
    // A sender has one row, found by van. Under the same name the row stays and is overwritten in
    // place below; under a new name it is removed first. An empty van identifies nobody, so such a
    // claim can replace a row only by name.
    if (!van.isEmpty()) {
        for (qsizetype i = 0; i < lys.size(); ++i) {
            if (lys[i].van != van)
                continue;
            replaced = true;
            if (!teks::naamGelyk(lys[i].person, persoon)) {
                const QString oud = lys[i].person.toLower();
                if (paid.contains(oud)) {
                    paid.removeAll(oud);
                    // The mark is held back until the final name is known, since a number may
                    // still be added to it.
                    skuifMerk = oud;
                }
                lys.removeAt(i);
            }
            break;
        }
    }

    bool hernoem = false;
    qsizetype plek = -1;
    for (qsizetype i = 0; i < lys.size(); ++i)
        if (teks::naamGelyk(lys[i].person, persoon)) {
            plek = i;
            break;
        }
    // A row with this name may be taken over when it has no van or the same one. Otherwise the
    // newcomer is numbered: with "Anna" held by another van, the claim becomes "Anna 2", or "Anna
    // 3" if that is taken too. When the holder of "Anna 2" sends "Anna" again, its old row is
    // already gone from lys, so it gets "Anna 2" back.
    if (plek >= 0 && !(lys[plek].van.isEmpty() || lys[plek].van == van)) {
        std::optional<QString> vry;
        for (int n = 2; n <= 99 && !vry; ++n) {
            const QString kandidaat = persoon + u' ' + QString::number(n);
            bool geneem = false;
            for (const Claim &x : lys)
                geneem = geneem || teks::naamGelyk(x.person, kandidaat);
            if (!geneem)
                vry = kandidaat;
        }
        // Every numbered name is taken: the table is as full as this name can get.
        if (!vry)
            return Vol{};
        persoon = *vry;
        hernoem = true;
        plek = -1;
    }

    const Claim skoon = Claim{c.sessionId, persoon, ids, van, aantal};
    if (plek >= 0) {
        lys[plek] = skoon;
        replaced = true;
        hernoem = false;
    } else {
        // The count is taken after the sender's old row was removed, so a rename still fits at a
        // full table.
        if (lys.size() >= MAKS_MENSE)
            return Vol{};
        lys << skoon;
    }
    if (skuifMerk) {
        const QString nuut = persoon.toLower();
        if (!paid.contains(nuut))
            paid << nuut;
    }
    stelClaims(std::move(lys));
    stelPaid(std::move(paid));
    save();
    return Added{persoon, replaced, hernoem};
}

// Giving behalwe lets people keep their own name, also with different capitals: a name equal to it
// never counts as taken.
bool SplitStore::naamGeneem(const QString &naam, const std::optional<QString> &behalwe) const
{
    const QString n = teks::trim(naam);
    if (behalwe && teks::naamGelyk(teks::trim(*behalwe), n))
        return false;
    for (const Claim &c : m_claims)
        if (teks::naamGelyk(c.person, n))
            return true;
    return false;
}

bool SplitStore::setLocalClaim(const QString &person, const Ids &ids, const std::optional<QString> &previousName,
                               const Aantal &aantal)
{
    if (!m_hostBill)
        return false;
    // A taken name is refused here, whereas upsertClaim may number it.
    if (naamGeneem(person, previousName))
        return false;

    // The old name's claim and mark go only when the new claim is stored.
    QList<Claim> lys = m_claims;
    QStringList paid = m_paid;
    std::optional<Claim> onthou;
    if (previousName) {
        onthou = claimFor(*previousName);
        // When only the capitals differ the old row stays, and plaasClaim overwrites it where it
        // stands.
        if (!teks::naamGelyk(person, *previousName)) {
            QList<Claim> oorblywend;
            for (const Claim &c : lys)
                if (!teks::naamGelyk(c.person, *previousName))
                    oorblywend << c;
            lys = oorblywend;
            const QString oud = previousName->toLower();
            if (paid.contains(oud)) {
                const QString nuut = teks::trim(person).toLower();
                const qsizetype i = paid.indexOf(oud);
                paid.removeAll(oud);
                // The mark keeps its place in the list. The index is capped because removeAll may
                // have shortened the list by more than one.
                if (!paid.contains(nuut))
                    paid.insert(std::min(i, paid.size()), nuut);
            }
        }
    }

    // This device's own name is tied to its id, and a renamed claim keeps its earlier van. Anyone
    // else gets an empty van, which leaves the row open to be taken over by a later claim under
    // that name.
    QString van;
    if (teks::naamGelyk(teks::trim(person), teks::trim(m_myName)))
        van = m_toestelId;
    else if (onthou)
        van = onthou->van;

    const Claim claim = Claim{m_hostBill->sessionId, person, ids, van, aantal};
    return std::holds_alternative<Added>(plaasClaim(claim, std::move(lys), std::move(paid)));
}

// Adds people without picks and returns the names really added. Names are trimmed and cut to 30
// code units; blanks, repeats and names already at the table are skipped, so "Anna", "anna " and
// "" add only "Anna".
QStringList SplitStore::voegNameBy(const QStringList &name)
{
    if (!m_hostBill)
        return {};
    QStringList gehou;
    QStringList klein;
    for (const QString &n : name) {
        const QString s = teks::sny(teks::trim(n), 30);
        if (s.isEmpty())
            continue;
        const QString k = s.toLower();
        if (klein.contains(k))
            continue;
        klein << k;
        bool bestaan = false;
        for (const Claim &c : m_claims)
            bestaan = bestaan || teks::naamGelyk(c.person, s);
        if (!bestaan)
            gehou << s;
    }
    // When room runs out the first names win. The floor of 0 matters because mid() reads a length
    // of -1 as everything to the end.
    const qsizetype ruimte = std::max<qsizetype>(MAKS_MENSE - m_claims.size(), 0);
    if (gehou.size() > ruimte)
        gehou = gehou.mid(0, ruimte);
    if (gehou.isEmpty())
        return {};
    QList<Claim> lys = m_claims;
    for (const QString &n : gehou)
        lys << Claim{m_hostBill->sessionId, n, {}, QString(), {}};
    stelClaims(std::move(lys));
    save();
    return gehou;
}

qint32 SplitStore::stuksGekies(qint32 id, const std::optional<QString> &behalwe) const
{
    // Summed in 64 bits and clamped on return, so large counts cannot wrap.
    qint64 som = 0;
    for (const Claim &c : m_claims) {
        if (behalwe && teks::naamGelyk(c.person, *behalwe))
            continue;
        som += c.stuks(id).value_or(0);
    }
    return static_cast<qint32>(std::clamp<qint64>(som, 0, std::numeric_limits<qint32>::max()));
}

QStringList SplitStore::ookGekies(qint32 id, const QString &behalwe) const
{
    QStringList uit;
    for (const Claim &c : m_claims)
        if (c.itemIds.count(id) && !teks::naamGelyk(c.person, behalwe))
            uit << c.person;
    return uit;
}

// The size of the table if naam were at it: with three claims the answer is 3 when naam holds one
// of them and 4 when not.
qint32 SplitStore::menseMet(const QString &naam) const
{
    return qint32(m_claims.size()) + (claimFor(naam) ? 0 : 1);
}

void SplitStore::removeClaim(const QString &person)
{
    QList<Claim> lys;
    for (const Claim &c : m_claims)
        if (!teks::naamGelyk(c.person, person))
            lys << c;
    // The mark goes with the claim; left behind, it would show a later person of the same name as
    // paid.
    QStringList paid = m_paid;
    paid.removeAll(person.toLower());
    stelClaims(std::move(lys));
    stelPaid(std::move(paid));
    save();
}

std::optional<Claim> SplitStore::claimFor(const QString &person) const
{
    for (const Claim &c : m_claims)
        if (teks::naamGelyk(c.person, person))
            return c;
    return std::nullopt;
}

QString SplitStore::eieNaam() const
{
    if (!teks::isBlank(m_myName))
        return teks::trim(m_myName);
    return m_hostBill ? teks::trim(m_hostBill->hostName) : QString();
}

bool SplitStore::isEieNaam(const QString &naam) const
{
    const QString eie = eieNaam();
    // Without the check for empty, a blank name would count as one's own whenever no own name is
    // known.
    return !eie.isEmpty() && teks::naamGelyk(teks::trim(naam), eie);
}

std::optional<Claim> SplitStore::eieClaim() const
{
    for (const Claim &c : m_claims)
        if (isEieNaam(c.person))
            return c;
    return std::nullopt;
}

void SplitStore::togglePaid(const QString &person)
{
    const QString k = person.toLower();
    QStringList paid = m_paid;
    if (paid.contains(k))
        paid.removeAll(k);
    else
        paid << k;
    stelPaid(std::move(paid));
    save();
}

void SplitStore::resetHost()
{
    stelDraft({});
    stelClaims({});
    stelDetectedTotal(std::nullopt);
    stelHostBill(std::nullopt);
    stelSplitUnclaimed(false);
    stelGelyk(false);
    stelPaid({});
    save();
}

} // namespace brenvala
