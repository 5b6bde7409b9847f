/*
 * Lays out a settlement as one chat text, appended from top to bottom. Amounts are taken from the
 * settlement as they stand; the only sum made here is that of the subtotals, which helps decide
 * whether unpicked items need a warning. The text is put together with no-break spaces still in
 * it, and these are replaced in one pass at the end.
 */
#include "core/boodskappe/UitslagTeks.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/split/Wrap.h"

namespace brenvala {

QString uitslagTeks(const TableBill &bill, const Settlement &s, const BtwInstelling &btw, qint32 tipBp,
                    const QStringList &betaal, Taal taal)
{
    const auto F = [](qint64 c) { return Money::format(c, true); };
    const QString tip = Money::formatPercent(tipBp);
    const QString rekening = F(s.billCents);

    QString t = tr(taal, QStringLiteral("\U0001F9FE ") + bill.hostName + QStringLiteral(" se tafel: wie betaal wat"),
                   QStringLiteral("\U0001F9FE ") + bill.hostName + QStringLiteral("'s table: who pays what"));
    t += QLatin1Char('\n');
    // A rate of zero or less means no mention of VAT, whatever the included flag says, so this
    // test has to come first.
    if (btw.bp <= 0)
        t += tr(taal,
                QStringLiteral("Rekening ") + rekening + QStringLiteral(" + ") + tip + QStringLiteral(" brenvala"),
                QStringLiteral("Bill ") + rekening + QStringLiteral(" + ") + tip + QStringLiteral(" tip"));
    else if (btw.ingesluit)
        t += tr(taal,
                QStringLiteral("Rekening ") + rekening + QStringLiteral(" (insl. BTW) + ") + tip
                    + QStringLiteral(" brenvala"),
                QStringLiteral("Bill ") + rekening + QStringLiteral(" (incl. VAT) + ") + tip + QStringLiteral(" tip"));
    else {
        // The rate is spelled out only where VAT is added on top; included VAT is merely noted
        // beside the bill.
        const QString koers = Money::formatPercent(btw.bp);
        t += tr(taal,
                QStringLiteral("Rekening ") + rekening + QStringLiteral(" + ") + koers + QStringLiteral(" BTW + ") + tip
                    + QStringLiteral(" brenvala"),
                QStringLiteral("Bill ") + rekening + QStringLiteral(" + ") + koers + QStringLiteral(" VAT + ") + tip
                    + QStringLiteral(" tip"));
    }
    t += QStringLiteral("\n\n");

    qint64 subtotale = 0;
    for (const PersonBill &p : s.people) {
        subtotale = wrap::plus(subtotale, p.subtotalCents);
        t += QStringLiteral("\u2022 ") + p.name + QStringLiteral(": ") + F(p.totalCents) + QLatin1Char('\n');
        for (const PersonLine &l : p.lines) {
            t += QStringLiteral("    ") + l.itemName;
            // An item shared by 3 reads "(÷3)" before the share; an item held by one person shows
            // no divisor.
            if (l.sharedWith >= 2)
                t += QStringLiteral(" (\u00F7") + QString::number(l.sharedWith) + QLatin1Char(')');
            t += QStringLiteral("  ") + F(l.shareCents) + QLatin1Char('\n');
        }
    }

    t += QLatin1Char('\n');
    t += tr(taal, QStringLiteral("Totaal: "), QStringLiteral("Total: ")) + F(s.paidCents);
    // Both conditions must hold: with a bill of 10000 and subtotals that also reach 10000, an
    // unclaimed amount of 5 gives no warning.
    if (s.unclaimedCents >= 1 && subtotale < s.billCents) {
        t += QLatin1Char('\n');
        t += tr(taal, QStringLiteral("\u26A0\uFE0F ") + F(s.unclaimedCents) + QStringLiteral(" nog nie gekies nie"),
                QStringLiteral("\u26A0\uFE0F ") + F(s.unclaimedCents) + QStringLiteral(" not picked yet"));
    }
    // The total or warning line is still open at this point. One line feed closes it before the
    // footer; with payment lines, two are needed to close it and leave a blank line.
    if (betaal.isEmpty()) {
        t += QLatin1Char('\n');
    } else {
        t += QStringLiteral("\n\n");
        for (qsizetype i = 0; i < betaal.size(); ++i)
            t += (i == 0 ? QStringLiteral("\U0001F4B3 ") : QStringLiteral("   ")) + betaal[i] + QLatin1Char('\n');
    }
    t += tr(taal, QStringLiteral("\u2014 bereken met Brenvala"), QStringLiteral("\u2014 calculated with Brenvala"));
    // Done last so that it also covers names, item names and payment lines.
    t.replace(Money::NBSP, QLatin1Char(' '));
    return t;
}

} // namespace brenvala
