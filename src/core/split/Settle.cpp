#include "core/split/Settle.h"

#include "core/geld/Taalstaat.h"
#include "core/geld/Tip.h"
#include "core/split/Wrap.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace brenvala::Settle {

namespace {

// Division rounded toward minus infinity and a modulo in 0..n-1 (C++ truncates both).
qint64 vloerDeel(qint64 a, qint64 n)
{
    const qint64 q = a / n;
    return (a % n != 0 && a < 0) ? q - 1 : q;
}

qint64 vloerMod(qint64 a, qint64 n)
{
    const qint64 r = a % n;
    return r < 0 ? r + n : r;
}

// Asks for the cache line `afstand` bytes past p ahead of writing it. Settling writes the
// people's runs in turn, too many for the processor to follow each as a stream; without this
// every new cache line of a run is a miss. A prefetch never faults, so it may point past the
// end of an array.
inline void haalVooruit(const void *p, std::uintptr_t afstand)
{
    // Integer arithmetic, since a pointer moved past the array's end would be undefined.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the address is only a hint to the cache
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(p) + afstand), 1);
}

// One line list per distinct person text (claims with the same text share one), with a
// running subtotal per list. Lines are made item by item but kept person by person: each is
// first written as a small record into its list's run of one flat array (room counted
// beforehand), and every list is written from its run in one pass at the end. Writing the
// lists themselves item by item touches every list's end in turn, and each line's label
// reference (an atomic increment) waits for those writes to reach the cache.
class Lyne
{
public:
    Lyne(std::vector<qint32> vanClaim, qsizetype lyste)
        : m_vanClaim(std::move(vanClaim)), m_begin(size_t(lyste) + 1, 0), m_einde(size_t(lyste), 0),
          m_som(size_t(lyste), 0)
    {
    }

    qint32 lys(qsizetype claim) const { return m_vanClaim[size_t(claim)]; }

    // Room for at most tel[c] lines of claim c and `elkeen` lines each claim gets. The lists
    // take theirs first, below the records and labels: made last, they ended the heap, and
    // freeing a result gave that memory back to the system only to be faulted in again by
    // the next settling (an eighth of a small table's time).
    void reserveer(const std::vector<qsizetype> &tel, qsizetype elkeen)
    {
        for (size_t c = 0; c < tel.size(); ++c)
            m_begin[size_t(m_vanClaim[c]) + 1] += size_t(tel[c] + elkeen);
        for (size_t l = 0; l < m_einde.size(); ++l) {
            m_begin[l + 1] += m_begin[l];
            m_einde[l] = m_begin[l];
        }
        m_lyste.resize(m_einde.size());
        for (size_t l = 0; l < m_lyste.size(); ++l)
            m_lyste[l].reserve(qsizetype(m_begin[l + 1] - m_begin[l]));
        m_dele = std::make_unique_for_overwrite<Deel[]>(m_begin.back());
    }

    // The number by which voeg and gelykop refer to a line's label.
    qint32 etiket(const QString &teks)
    {
        m_etikette.push_back(teks);
        return qint32(m_etikette.size() - 1);
    }

    void voeg(qsizetype claim, qint32 etiket, qint64 deel, qint32 met)
    {
        const size_t l = size_t(m_vanClaim[size_t(claim)]);
        Deel *plek = &m_dele[m_einde[l]++];
        haalVooruit(plek, 2 * 64);
        *plek = Deel{deel, met, etiket};
        m_som[l] = wrap::plus(m_som[l], deel);
    }

    // bedrag in n shares as equal as cents allow; the extra cents go to the pickers from
    // position draai on (modulo n). wie(i) is the i-th picker's claim.
    template <typename Wie>
    void gelykop(qint32 draai, qint32 etiket, qint64 bedrag, qint64 n, Wie wie)
    {
        const qint64 basis = vloerDeel(bedrag, n);
        const qint64 ekstra = vloerMod(bedrag, n);
        qint64 plek = vloerMod(-qint64(draai), n); // (i - draai) mod n, stepped along with i
        for (qint64 i = 0; i < n; ++i) {
            voeg(wie(i), etiket, plek < ekstra ? basis + 1 : basis, qint32(n));
            if (++plek == n)
                plek = 0;
        }
    }

    qint64 subtotaal(qsizetype claim) const { return m_som[size_t(m_vanClaim[size_t(claim)])]; }

    // The lists, none holding more room than its lines (a discount that passes over a person
    // leaves part of the counted room unused).
    std::vector<QList<PersonLine>> klaar()
    {
        for (size_t l = 0; l < m_lyste.size(); ++l) {
            QList<PersonLine> &lys = m_lyste[l];
            lys.resize(qsizetype(m_einde[l] - m_begin[l]));
            PersonLine *uit = lys.data();
            for (size_t i = m_begin[l]; i < m_einde[l]; ++i, ++uit) {
                uit->itemName = QString(m_etikette[size_t(m_dele[i].etiket)]); // inline, unlike the copy assignment
                uit->shareCents = m_dele[i].deel;
                uit->sharedWith = m_dele[i].met;
            }
            if (lys.capacity() > lys.size())
                lys.squeeze();
        }
        return std::move(m_lyste);
    }

private:
    struct Deel {
        qint64 deel;
        qint32 met;
        qint32 etiket; // in m_etikette
    };

    std::vector<qint32> m_vanClaim;
    std::vector<size_t> m_begin; // list l's run is m_begin[l] .. m_begin[l + 1]
    std::vector<size_t> m_einde; // where list l's next line goes
    std::vector<qint64> m_som;
    std::unique_ptr<Deel[]> m_dele;
    std::vector<QList<PersonLine>> m_lyste;
    std::vector<QString> m_etikette;
};

// How an item's pickers split: by the unit (quantity 2 or more and units given) or whole.
struct Indeling {
    qsizetype eenheid = 0; // pickers by the unit
    qint64 eenhede = 0; // the units they took together
    qsizetype heel = 0; // the other pickers
};

// Appends the decimal digits of n (not negative).
void voegGetal(QString &teks, qint64 n)
{
    char syfers[20];
    int i = 20;
    do {
        syfers[--i] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    teks.append(QLatin1String(syfers + i, 20 - i));
}

// "Bier (2 van 4)" / "Bier (2 of 4)"; with `oor`, "Bier (1 van 4 oor)" / "Bier (1 of 4 left)".
// Built once, in the given language, with one allocation.
QString eenheidEtiket(const BillItem &item, qint64 n, Taal taal, bool oor = false)
{
    const bool engels = taal == Taal::EN;
    QString etiket;
    etiket.reserve(item.name.size() + 2 * 20 + 12);
    etiket.append(item.name).append(QLatin1String(" ("));
    voegGetal(etiket, n);
    etiket.append(engels ? QLatin1String(" of ") : QLatin1String(" van "));
    voegGetal(etiket, item.qty);
    if (oor)
        etiket.append(engels ? QLatin1String(" left") : QLatin1String(" oor"));
    etiket.append(QLatin1Char(')'));
    return etiket;
}

// The i-th of everyone at the table is claim i.
constexpr auto almal = [](qint64 i) { return qsizetype(i); };

// One line list per distinct person text, in the order the claims first name them.
Lyne lysteVir(const QList<Claim> &claims)
{
    const qsizetype mense = claims.size();
    std::vector<qint32> vanClaim(static_cast<size_t>(mense));
    qsizetype aantalLyste = 0;
    QHash<QString, qint32> lysVan;
    lysVan.reserve(mense);
    for (qsizetype c = 0; c < mense; ++c) {
        const auto it = lysVan.constFind(claims[c].person);
        vanClaim[size_t(c)] = it != lysVan.constEnd() ? *it : *lysVan.insert(claims[c].person, qint32(aantalLyste++));
    }
    return Lyne(std::move(vanClaim), aantalLyste);
}

// The whole bill in equal shares, one line each.
void deelGelyk(Lyne &lyne, const TableBill &bill, qsizetype mense, Taal taal)
{
    if (mense <= 0)
        return;
    lyne.reserveer(std::vector<qsizetype>(size_t(mense), 0), 1);
    lyne.gelykop(0, lyne.etiket(brenvala::tr(taal, QStringLiteral("Gelyke deel"), QStringLiteral("Equal share"))),
                 bill.totalCents(), mense, almal);
}

// The pickers of every item in claim order, gathered from one walk over the claims' own
// picks into one flat array (begin[k] .. begin[k + 1] for item k). Picks of ids that name
// no item are left out.
class Kiesers
{
public:
    struct Keuse {
        qint32 claim; // while gathering: the item id
        qint32 stuks; // units taken; 0 for none
    };

    Kiesers(const TableBill &bill, const QList<Claim> &claims) : m_begin(size_t(bill.items.size()) + 1, 0)
    {
        const qsizetype mense = claims.size();
        const qsizetype aantalItems = bill.items.size();
        size_t hoogstens = 0;
        for (const auto &c : claims)
            hoogstens += c.itemIds.size();
        std::vector<Keuse> perClaim;
        perClaim.reserve(hoogstens);
        std::vector<size_t> claimEinde(static_cast<size_t>(mense));
        for (qsizetype c = 0; c < mense; ++c) {
            // itemIds and aantal are both sorted: walk them together (Claim::stuks).
            auto a = claims[c].aantal.begin();
            const auto aEnd = claims[c].aantal.end();
            for (const qint32 id : claims[c].itemIds) {
                while (a != aEnd && a->first < id)
                    ++a;
                if (id < 0 || id >= aantalItems)
                    continue;
                perClaim.push_back(Keuse{id, (a != aEnd && a->first == id && a->second > 0) ? a->second : 0});
                ++m_begin[size_t(id) + 1];
            }
            claimEinde[size_t(c)] = perClaim.size();
        }
        for (size_t k = 0; k < size_t(aantalItems); ++k)
            m_begin[k + 1] += m_begin[k];
        std::vector<Keuse> keuses(perClaim.size());
        std::vector<qsizetype> plek(m_begin.begin(), m_begin.end() - 1);
        size_t j = 0;
        for (qsizetype c = 0; c < mense; ++c)
            for (; j < claimEinde[size_t(c)]; ++j)
                keuses[size_t(plek[size_t(perClaim[j].claim)]++)] = Keuse{qint32(c), perClaim[j].stuks};
        m_keuses = std::move(keuses);
    }

    // Item k's pickers, in claim order.
    const Keuse *van(qsizetype k) const { return m_keuses.data() + m_begin[size_t(k)]; }
    qsizetype aantal(qsizetype k) const { return m_begin[size_t(k) + 1] - m_begin[size_t(k)]; }

    Indeling indeling(const BillItem &item, qsizetype k) const
    {
        Indeling d;
        const Keuse *kies = van(k);
        for (qsizetype j = 0; j < aantal(k); ++j) {
            if (item.qty >= 2 && kies[j].stuks > 0) {
                ++d.eenheid;
                d.eenhede += kies[j].stuks;
            } else {
                ++d.heel;
            }
        }
        return d;
    }

private:
    std::vector<Keuse> m_keuses;
    std::vector<qsizetype> m_begin;
};

// Lines per list, counted before any is made: one per pick that gets a line, and one per
// person for each line everyone gets (shared items, unclaimed ones split among all,
// discounts).
void reserveer(Lyne &lyne, const TableBill &bill, const Kiesers &kiesers, qsizetype mense, bool splitUnclaimed)
{
    std::vector<qsizetype> tel(size_t(mense), 0);
    qsizetype elkeen = 0;
    for (qsizetype k = 0; k < bill.items.size(); ++k) {
        const BillItem &item = bill.items[k];
        if (item.cents < 0 || item.almal) {
            ++elkeen;
            continue;
        }
        const Indeling d = kiesers.indeling(item, k);
        const qint64 oor = item.qty - d.eenhede >= 1 ? item.qty - d.eenhede : 0;
        const bool heelKry = d.eenheid == 0 || (oor >= 1 && d.heel >= 1);
        const Kiesers::Keuse *kies = kiesers.van(k);
        for (qsizetype j = 0; j < kiesers.aantal(k); ++j)
            if ((item.qty >= 2 && kies[j].stuks > 0) || heelKry)
                ++tel[size_t(kies[j].claim)];
        if (splitUnclaimed && ((d.eenheid == 0 && d.heel == 0) || (d.eenheid > 0 && oor >= 1 && d.heel == 0)))
            ++elkeen;
    }
    lyne.reserveer(tel, elkeen);
}

// Room kept from item to item while items are shared out.
struct Kladblok {
    std::vector<qsizetype> eenheidKiesers;
    std::vector<qint64> eenhede;
    std::vector<qsizetype> heelKiesers;
    QList<qint64> gewigte;
};

// One item that is not a discount: shared by everyone (almal), among its pickers, by the
// unit with the leftover among the whole pickers, or unclaimed (and then, with
// splitUnclaimed, among everyone).
void deelItem(Settlement &s, Lyne &lyne, const BillItem &item, qint32 id, const Kiesers &kiesers, qsizetype mense,
              bool splitUnclaimed, Taal taal, Kladblok &blok)
{
    if (item.almal) {
        if (mense > 0)
            lyne.gelykop(id, lyne.etiket(item.name), item.cents, mense, almal);
        return;
    }
    const Kiesers::Keuse *kies = kiesers.van(id);
    const qsizetype aantalKiesers = kiesers.aantal(id);
    std::vector<qsizetype> &eenheidKiesers = blok.eenheidKiesers;
    std::vector<qint64> &eenhede = blok.eenhede;
    std::vector<qsizetype> &heelKiesers = blok.heelKiesers;
    eenheidKiesers.clear();
    eenhede.clear();
    heelKiesers.clear();
    if (item.qty >= 2) {
        for (qsizetype j = 0; j < aantalKiesers; ++j) {
            if (kies[j].stuks > 0) {
                eenheidKiesers.push_back(kies[j].claim);
                eenhede.push_back(kies[j].stuks);
            } else {
                heelKiesers.push_back(kies[j].claim);
            }
        }
    }

    if (eenheidKiesers.empty()) {
        if (aantalKiesers > 0) {
            lyne.gelykop(id, lyne.etiket(item.name), item.cents, aantalKiesers,
                         [kies](qint64 i) { return kies[i].claim; });
        } else {
            s.unclaimedIds.append(id);
            s.unclaimedCents = wrap::plus(s.unclaimedCents, item.cents);
            if (splitUnclaimed && mense > 0)
                lyne.gelykop(id, lyne.etiket(item.name), item.cents, mense, almal);
        }
        return;
    }

    // Split by units: unit weights times k let k whole pickers share the leftover evenly.
    const qint64 q = item.qty;
    qint64 u = 0;
    for (const qint64 n : eenhede)
        u += n;
    const qint64 k2 = qint64(heelKiesers.size());
    const qint64 oor = q - u >= 1 ? q - u : 0;
    if (u > q || (u == q && k2 >= 1))
        s.oorgekies.append(id);
    const qint64 faktor = (oor >= 1 && k2 >= 1) ? k2 : 1;
    QList<qint64> &gewigte = blok.gewigte;
    gewigte.clear();
    for (const qint64 n : eenhede)
        gewigte.append(n * faktor);
    if (oor >= 1) {
        if (k2 >= 1)
            for (qint64 i = 0; i < k2; ++i)
                gewigte.append(oor);
        else
            gewigte.append(oor);
    }
    const QList<qint64> dele = verdeel(item.cents, gewigte, id);
    qint32 etiket = -1;
    qint64 etiketVir = 0;
    for (size_t i = 0; i < eenheidKiesers.size(); ++i) {
        if (etiket < 0 || etiketVir != eenhede[i]) {
            etiket = lyne.etiket(eenheidEtiket(item, eenhede[i], taal));
            etiketVir = eenhede[i];
        }
        lyne.voeg(eenheidKiesers[i], etiket, dele[qsizetype(i)], 1);
    }
    if (oor >= 1 && k2 >= 1) {
        etiket = lyne.etiket(eenheidEtiket(item, oor, taal));
        for (qint64 i = 0; i < k2; ++i)
            lyne.voeg(heelKiesers[size_t(i)], etiket, dele[qsizetype(eenheidKiesers.size()) + i], qint32(k2));
    } else if (oor >= 1) {
        const qint64 res = dele.back();
        s.unclaimedIds.append(id);
        s.unclaimedCents = wrap::plus(s.unclaimedCents, res);
        if (splitUnclaimed && mense > 0)
            lyne.gelykop(id, lyne.etiket(eenheidEtiket(item, oor, taal, true)), res, mense, almal);
    }
}

// Discounts in bill order, in proportion to what each person's lines come to so far
// (earlier discounts included), never below zero; equally among everyone when nobody's
// lines come to anything.
void deelAfslae(Lyne &lyne, const TableBill &bill, qsizetype mense)
{
    if (mense <= 0)
        return;
    QList<qint64> subtotale(mense);
    for (qsizetype k = 0; k < bill.items.size(); ++k) {
        const BillItem &item = bill.items[k];
        if (item.cents >= 0)
            continue;
        const qint32 id = qint32(k);
        qint64 som = 0;
        qint32 m = 0;
        for (qsizetype c = 0; c < mense; ++c) {
            subtotale[c] = std::max<qint64>(lyne.subtotaal(c), 0);
            som = wrap::plus(som, subtotale[c]);
            if (subtotale[c] >= 1)
                ++m;
        }
        const qint32 etiket = lyne.etiket(item.name);
        if (som > 0) {
            const QList<qint64> dele = verdeel(wrap::neg(item.cents), subtotale, id);
            for (qsizetype c = 0; c < mense; ++c)
                if (subtotale[c] >= 1)
                    lyne.voeg(c, etiket, -std::min(dele[c], subtotale[c]), m);
        } else {
            lyne.gelykop(id, etiket, item.cents, mense, almal);
        }
    }
}

// Each person's bill from their lines: VAT, tip and rounding on their subtotal, and the
// settlement's totals as their sums.
void maakMense(Settlement &s, Lyne &lyne, const QList<Claim> &claims, qint32 tipBp, RoundTo roundTo, qint32 vatBp,
               bool vatInclusive)
{
    const qsizetype mense = claims.size();
    const std::vector<QList<PersonLine>> lyste = lyne.klaar();
    const qint64 stap = cents(roundTo);
    s.people.reserve(mense);
    for (qsizetype c = 0; c < mense; ++c) {
        PersonBill p;
        p.name = claims[c].person;
        p.lines = lyste[size_t(lyne.lys(c))];
        p.subtotalCents = lyne.subtotaal(c);
        const VatSplit btw = Vat::split(p.subtotalCents, vatBp, vatInclusive);
        const qint64 tip = Tip::cents(btw.grossCents, tipBp);
        qint64 totaal = wrap::plus(btw.grossCents, tip);
        qint64 nuweTip = tip;
        if (roundTo != RoundTo::NONE && totaal >= 1 && stap > 0) {
            totaal = wrap::maal(wrap::plus(totaal, stap - 1) / stap, stap);
            nuweTip = wrap::minus(totaal, btw.grossCents);
        }
        p.vatCents = btw.vatCents;
        p.tipCents = nuweTip;
        p.totalCents = totaal;
        p.roundingCents = wrap::minus(nuweTip, tip);
        s.tipCents = wrap::plus(s.tipCents, p.tipCents);
        s.paidCents = wrap::plus(s.paidCents, p.totalCents);
        s.vatCents = wrap::plus(s.vatCents, p.vatCents);
        s.roundingCents = wrap::plus(s.roundingCents, p.roundingCents);
        s.people.append(std::move(p));
    }
}

} // namespace

Settlement settle(const TableBill &bill, const QList<Claim> &claims, qint32 tipBp, RoundTo roundTo, bool splitUnclaimed,
                  qint32 vatBp, bool vatInclusive, bool gelyk)
{
    return settle(bill, claims, tipBp, roundTo, splitUnclaimed, vatBp, vatInclusive, gelyk,
                  Taalstaat::instance().huidige());
}

Settlement settle(const TableBill &bill, const QList<Claim> &claims, qint32 tipBp, RoundTo roundTo, bool splitUnclaimed,
                  qint32 vatBp, bool vatInclusive, bool gelyk, Taal taal)
{
    Settlement s;
    const qsizetype mense = claims.size();
    Lyne lyne = lysteVir(claims);
    if (gelyk) {
        deelGelyk(lyne, bill, mense, taal);
    } else {
        const Kiesers kiesers(bill, claims);
        reserveer(lyne, bill, kiesers, mense, splitUnclaimed);
        Kladblok blok;
        for (qsizetype k = 0; k < bill.items.size(); ++k)
            if (bill.items[k].cents >= 0)
                deelItem(s, lyne, bill.items[k], qint32(k), kiesers, mense, splitUnclaimed, taal, blok);
        deelAfslae(lyne, bill, mense);
    }
    maakMense(s, lyne, claims, tipBp, roundTo, vatBp, vatInclusive);
    s.billCents = bill.totalCents();
    s.vatInclusive = vatInclusive;
    return s;
}

} // namespace brenvala::Settle
