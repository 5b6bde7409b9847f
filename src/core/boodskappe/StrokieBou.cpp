/*
 * Turns a live settlement or a stored settled bill into a receipt of finished texts. Both builders
 * share the row helpers in the unnamed namespace, so wording and amounts look the same whichever
 * source is used. The live builder reads its tip and total from the settlement, while the stored
 * one adds them up from the people. No state is kept between calls; language and time zone are
 * handed down from the caller.
 */
#include "core/boodskappe/StrokieBou.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/DatumTeks.h"
#include "core/platform/Klok.h"
#include "core/split/Wrap.h"

namespace brenvala::StrokieBou {

namespace {

QString bedrag(qint64 cents)
{
    return Money::format(cents, true);
}

QString titel(const QString &hostName, Taal taal)
{
    return tr(taal, hostName + QStringLiteral(" se tafel"), hostName + QStringLiteral("'s table"));
}

QString onderskrif(qint64 ms, Taal taal, const std::optional<QString> &tydsone)
{
    return datumTeks(ms, QStringLiteral("d MMMM yyyy \u00B7 HH:mm"), taal, tydsone);
}

QPair<QString, QString> rekeningRy(qint64 cents, Taal taal)
{
    return {tr(taal, QStringLiteral("Rekening"), QStringLiteral("Bill")), bedrag(cents)};
}

QPair<QString, QString> tipRy(qint32 tipBp, qint64 cents, Taal taal)
{
    const QString p = Money::formatPercent(tipBp);
    return {tr(taal, QStringLiteral("Brenvala ") + p, QStringLiteral("Tip ") + p), bedrag(cents)};
}

QPair<QString, QString> totaalRy(qint64 cents, Taal taal)
{
    return {tr(taal, QStringLiteral("Totaal"), QStringLiteral("Total")), bedrag(cents)};
}

QPair<QString, QString> itemRy(const QString &naam, qint64 shareCents, qint32 sharedWith)
{
    // The amount beside the label is this person's share, so the divisor explains why it is lower
    // than the item's price: a name shared by 3 ends in " ÷3".
    const QString etiket = sharedWith < 2 ? naam : naam + QStringLiteral(" \u00F7") + QString::number(sharedWith);
    return {etiket, bedrag(shareCents)};
}

} // namespace

Strokie van(const TableBill &bill, const Settlement &s, qint32 tipBp, const QStringList &betaal,
            const QStringList &betaalReels, Taal taal, const std::optional<QString> &tydsone)
{
    Strokie k;
    k.titel = titel(bill.hostName, taal);
    k.onderskrif = onderskrif(nouMillis(), taal, tydsone);
    k.opsomming << rekeningRy(s.billCents, taal);
    // VAT already inside the bill gets no row, so it does not read as an extra charge on top of
    // the bill row.
    if (s.vatCents >= 1 && !s.vatInclusive)
        k.opsomming << QPair<QString, QString>{tr(taal, QStringLiteral("BTW"), QStringLiteral("VAT")),
                                               bedrag(s.vatCents)};
    k.opsomming << tipRy(tipBp, s.tipCents, taal);
    qint64 subtotale = 0;
    for (const PersonBill &p : s.people)
        subtotale = wrap::plus(subtotale, p.subtotalCents);
    // What nobody picked is the bill less everyone's subtotals: 10000 with subtotals 4000 and 3500
    // leaves 2500. Zero or a negative difference adds no row.
    const qint64 ongekies = wrap::minus(s.billCents, subtotale);
    if (ongekies >= 1)
        k.opsomming << QPair<QString, QString>{
            tr(taal, QStringLiteral("Nog nie gekies nie"), QStringLiteral("Not picked yet")), bedrag(ongekies)};
    k.totaal = totaalRy(s.paidCents, taal);
    for (const PersonBill &p : s.people) {
        // The name is lowered before the lookup, so entries in the list match only in lower case,
        // and two people whose names differ only in case share one mark.
        StrokiePersoon m{p.name, bedrag(p.totalCents), betaal.contains(p.name.toLower()), {}};
        for (const PersonLine &l : p.lines)
            m.items << itemRy(l.itemName, l.shareCents, l.sharedWith);
        k.mense << m;
    }
    k.betaal = betaalReels;
    return k;
}

Strokie van(const SettledBill &b, Taal taal, const std::optional<QString> &tydsone)
{
    Strokie k;
    k.titel = titel(b.hostName, taal);
    k.onderskrif = onderskrif(b.dateMillis, taal, tydsone);
    // The settled bill's tip and total are summed from its people here, so they must be complete
    // before the summary rows below are written.
    qint64 tip = 0;
    qint64 totaal = 0;
    for (const SettledPerson &p : b.people) {
        tip = wrap::plus(tip, p.tipCents);
        totaal = wrap::plus(totaal, p.totalCents);
        StrokiePersoon m{p.name, bedrag(p.totalCents), p.paid, {}};
        for (const SettledLine &l : p.lines)
            m.items << itemRy(l.name, l.shareCents, l.sharedWith);
        k.mense << m;
    }
    k.opsomming << rekeningRy(b.billCents, taal) << tipRy(b.tipBp, tip, taal);
    k.totaal = totaalRy(totaal, taal);
    k.betaal = b.betaalInfo;
    return k;
}

} // namespace brenvala::StrokieBou
