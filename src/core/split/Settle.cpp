#include "core/split/Settle.h"

#include "core/geld/Taalstaat.h"
#include "core/geld/Tip.h"
#include "core/split/Wrap.h"

#include <QHash>

#include <algorithm>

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

// One line list per distinct name; each claim points at the list of its name.
struct Lyne {
    QList<QList<PersonLine>> lyste;
    QList<qsizetype> vanClaim;

    void gelykop(qint32 draai, const QString& etiket, qint64 bedrag, const QList<qsizetype>& wie)
    {
        const qint64 n = wie.size();
        const qint64 basis = vloerDeel(bedrag, n);
        const qint64 ekstra = vloerMod(bedrag, n);
        for (qint64 i = 0; i < n; ++i) {
            const qint64 deel = vloerMod(i - draai, n) < ekstra ? basis + 1 : basis;
            lyste[vanClaim[wie[i]]].append(PersonLine{etiket, deel, qint32(n)});
        }
    }

    qint64 subtotaal(qsizetype claim) const
    {
        qint64 som = 0;
        for (const auto& l : lyste[vanClaim[claim]])
            som = wrap::plus(som, l.shareCents);
        return som;
    }
};

QString eenheidEtiket(const BillItem& item, qint64 n, Taal taal)
{
    const QString stuk = item.name + QStringLiteral(" (") + QString::number(n);
    return brenvala::tr(taal, stuk + QStringLiteral(" van ") + QString::number(item.qty) + QLatin1Char(')'),
                        stuk + QStringLiteral(" of ") + QString::number(item.qty) + QLatin1Char(')'));
}

QString oorEtiket(const BillItem& item, qint64 n, Taal taal)
{
    const QString stuk = item.name + QStringLiteral(" (") + QString::number(n);
    return brenvala::tr(taal, stuk + QStringLiteral(" van ") + QString::number(item.qty) + QStringLiteral(" oor)"),
                        stuk + QStringLiteral(" of ") + QString::number(item.qty) + QStringLiteral(" left)"));
}

} // namespace

Settlement settle(const TableBill& bill, const QList<Claim>& claims, qint32 tipBp, RoundTo roundTo,
                  bool splitUnclaimed, qint32 vatBp, bool vatInclusive, bool gelyk)
{
    return settle(bill, claims, tipBp, roundTo, splitUnclaimed, vatBp, vatInclusive, gelyk,
                  Taalstaat::instansie().huidige());
}

Settlement settle(const TableBill& bill, const QList<Claim>& claims, qint32 tipBp, RoundTo roundTo,
                  bool splitUnclaimed, qint32 vatBp, bool vatInclusive, bool gelyk, Taal taal)
{
    Settlement s;
    Lyne lyne;
    QHash<QString, qsizetype> lysVan;
    QList<qsizetype> almal;
    for (qsizetype c = 0; c < claims.size(); ++c) {
        auto it = lysVan.constFind(claims[c].person);
        if (it == lysVan.cend()) {
            it = lysVan.insert(claims[c].person, lyne.lyste.size());
            lyne.lyste.append(QList<PersonLine>());
            lyne.lyste.back().reserve(std::min<qsizetype>(bill.items.size(), 1024)); // about one line per item
        }
        lyne.vanClaim.append(*it);
        almal.append(c);
    }
    const bool mense = !claims.isEmpty();

    if (gelyk) {
        if (mense)
            lyne.gelykop(0, brenvala::tr(taal, QStringLiteral("Gelyke deel"), QStringLiteral("Equal share")),
                         bill.totalCents(), almal);
    } else {
        // Pickers of every item in claim order, gathered once from the claims' own picks.
        struct Keuse {
            qsizetype claim;
            std::optional<qint32> stuks;
        };
        const qsizetype aantalItems = bill.items.size();
        QList<qsizetype> begin(aantalItems + 1, 0);
        for (const auto& c : claims)
            for (const qint32 id : c.itemIds)
                if (id >= 0 && id < aantalItems)
                    ++begin[id + 1];
        for (qsizetype k = 0; k < aantalItems; ++k)
            begin[k + 1] += begin[k];
        QList<Keuse> keuses(begin[aantalItems]);
        {
            QList<qsizetype> plek(begin.begin(), begin.end() - 1);
            for (qsizetype c = 0; c < claims.size(); ++c) {
                // itemIds and aantal are both sorted: walk them together (Claim::stuks).
                auto a = claims[c].aantal.begin();
                const auto aEnd = claims[c].aantal.end();
                for (const qint32 id : claims[c].itemIds) {
                    while (a != aEnd && a->first < id)
                        ++a;
                    if (id < 0 || id >= aantalItems)
                        continue;
                    std::optional<qint32> stuks;
                    if (a != aEnd && a->first == id && a->second > 0)
                        stuks = a->second;
                    keuses[plek[id]++] = Keuse{c, stuks};
                }
            }
        }

        QList<qsizetype> kiesers;
        QList<qsizetype> eenheidKiesers;
        QList<qint64> eenhede;
        QList<qsizetype> heelKiesers;
        QList<qint64> gewigte;
        for (qsizetype k = 0; k < aantalItems; ++k) {
            const BillItem& item = bill.items[k];
            const qint32 id = qint32(k);
            if (item.cents < 0)
                continue;
            if (item.almal) {
                if (mense)
                    lyne.gelykop(id, item.name, item.cents, almal);
                continue;
            }
            kiesers.clear();
            eenheidKiesers.clear();
            eenhede.clear();
            heelKiesers.clear();
            for (qsizetype j = begin[k]; j < begin[k + 1]; ++j) {
                const Keuse& keuse = keuses[j];
                kiesers.append(keuse.claim);
                if (item.qty >= 2 && keuse.stuks) {
                    eenheidKiesers.append(keuse.claim);
                    eenhede.append(*keuse.stuks);
                } else {
                    heelKiesers.append(keuse.claim);
                }
            }

            if (eenheidKiesers.isEmpty()) {
                if (!kiesers.isEmpty()) {
                    lyne.gelykop(id, item.name, item.cents, kiesers);
                } else {
                    s.unclaimedIds.append(id);
                    s.unclaimedCents = wrap::plus(s.unclaimedCents, item.cents);
                    if (splitUnclaimed && mense)
                        lyne.gelykop(id, item.name, item.cents, almal);
                }
                continue;
            }

            // Split by units: unit weights times k let k whole pickers share the leftover evenly.
            const qint64 q = item.qty;
            qint64 u = 0;
            for (const qint64 n : eenhede)
                u += n;
            const qint64 k2 = heelKiesers.size();
            const qint64 oor = q - u >= 1 ? q - u : 0;
            if (u > q || (u == q && k2 >= 1))
                s.oorgekies.append(id);
            const qint64 faktor = (oor >= 1 && k2 >= 1) ? k2 : 1;
            gewigte.clear();
            for (const qint64 n : eenhede)
                gewigte.append(n * faktor);
            if (oor >= 1) {
                if (k2 >= 1)
                    for (qsizetype i = 0; i < k2; ++i)
                        gewigte.append(oor);
                else
                    gewigte.append(oor);
            }
            const QList<qint64> dele = verdeel(item.cents, gewigte, id);
            QString etiket;
            qint64 etiketVir = 0;
            for (qsizetype i = 0; i < eenheidKiesers.size(); ++i) {
                if (etiket.isNull() || etiketVir != eenhede[i]) {
                    etiket = eenheidEtiket(item, eenhede[i], taal);
                    etiketVir = eenhede[i];
                }
                lyne.lyste[lyne.vanClaim[eenheidKiesers[i]]].append(PersonLine{etiket, dele[i], 1});
            }
            if (oor >= 1 && k2 >= 1) {
                etiket = eenheidEtiket(item, oor, taal);
                for (qsizetype i = 0; i < k2; ++i)
                    lyne.lyste[lyne.vanClaim[heelKiesers[i]]].append(
                        PersonLine{etiket, dele[eenheidKiesers.size() + i], qint32(k2)});
            } else if (oor >= 1) {
                const qint64 res = dele.back();
                s.unclaimedIds.append(id);
                s.unclaimedCents = wrap::plus(s.unclaimedCents, res);
                if (splitUnclaimed && mense)
                    lyne.gelykop(id, oorEtiket(item, oor, taal), res, almal);
            }
        }

        if (mense) {
            QList<qint64> subtotale(claims.size());
            for (qsizetype k = 0; k < bill.items.size(); ++k) {
                const BillItem& item = bill.items[k];
                if (item.cents >= 0)
                    continue;
                const qint32 id = qint32(k);
                qint64 som = 0;
                qint32 m = 0;
                for (qsizetype c = 0; c < claims.size(); ++c) {
                    subtotale[c] = std::max<qint64>(lyne.subtotaal(c), 0);
                    som = wrap::plus(som, subtotale[c]);
                    if (subtotale[c] >= 1)
                        ++m;
                }
                if (som > 0) {
                    const QList<qint64> dele = verdeel(wrap::neg(item.cents), subtotale, id);
                    for (qsizetype c = 0; c < claims.size(); ++c)
                        if (subtotale[c] >= 1)
                            lyne.lyste[lyne.vanClaim[c]].append(
                                PersonLine{item.name, -std::min(dele[c], subtotale[c]), m});
                } else {
                    lyne.gelykop(id, item.name, item.cents, almal);
                }
            }
        }
    }

    const qint64 stap = cents(roundTo);
    s.people.reserve(claims.size());
    for (qsizetype c = 0; c < claims.size(); ++c) {
        PersonBill p;
        p.name = claims[c].person;
        p.lines = lyne.lyste[lyne.vanClaim[c]];
        p.subtotalCents = lyne.subtotaal(c);
        const VatSplit btw = Vat::split(p.subtotalCents, vatBp, vatInclusive);
        const qint64 tip = Tip::cents(btw.grossCents, tipBp);
        qint64 totaal = wrap::plus(btw.grossCents, tip);
        qint64 nuweTip = tip;
        if (roundTo != RoundTo::NONE && totaal >= 1 && stap > 0) {
            totaal = wrap::maal(wrap::plus(totaal, stap - 1) / stap, stap);
            nuweTip = wrap::min(totaal, btw.grossCents);
        }
        p.vatCents = btw.vatCents;
        p.tipCents = nuweTip;
        p.totalCents = totaal;
        p.roundingCents = wrap::min(nuweTip, tip);
        s.tipCents = wrap::plus(s.tipCents, p.tipCents);
        s.paidCents = wrap::plus(s.paidCents, p.totalCents);
        s.vatCents = wrap::plus(s.vatCents, p.vatCents);
        s.roundingCents = wrap::plus(s.roundingCents, p.roundingCents);
        s.people.append(std::move(p));
    }
    s.billCents = bill.totalCents();
    s.vatInclusive = vatInclusive;
    return s;
}

} // namespace brenvala::Settle
