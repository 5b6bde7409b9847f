/*
 * Writes the chat messages of a table in the caller's language, from the first bill to the final
 * settlement. Each builder appends line by line to one string, and those that carry data finish
 * with an encoded link as the last thing in the text. The bill message and the pick reminder share
 * one ending, which adds the download line and the bill's link. Replacing no-break spaces is the
 * last step where it is done, because amounts, names and links are all in the text by then.
 */
#include "core/boodskappe/TafelBoodskappe.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/DatumTeks.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "core/split/Skakel.h"
#include "core/split/Wrap.h"

namespace brenvala {

namespace {

// Limits the unpicked items listed in a reminder; the remainder is summed up in one closing
// bullet.
constexpr qsizetype MAKS_OOR = 15;

QString bedrag(qint64 cents)
{
    return Money::format(cents, true);
}

// Chat apps show a no-break space as a gap of their own choosing; the table's messages
// use plain spaces throughout.
QString gewoneSpasies(QString t)
{
    // Works on the whole text handed in, so names and payment lines from the caller are changed as
    // well as formatted amounts.
    t.replace(Money::NBSP, QLatin1Char(' '));
    return t;
}

bool isBlank(const QString &s)
{
    // An empty string has no character to fail the test and so counts as blank.
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// "💳 " before the first payment line, three spaces before every later one.
void betaalReels(QString &t, const QStringList &betaal)
{
    for (qsizetype i = 0; i < betaal.size(); ++i)
        t += (i == 0 ? QStringLiteral("\U0001F4B3 ") : QStringLiteral("   ")) + betaal[i] + QLatin1Char('\n');
}

} // namespace

QString items(qint64 n)
{
    return n == 1 ? QStringLiteral("1 item") : QString::number(n) + QStringLiteral(" items");
}

QString aflaaiReel(const std::optional<QString> &aflaai, Taal taal)
{
    // The value is read only after the check that there is one. The empty result tells
    // eindigMetSkakel to leave out the line together with its line feed.
    if (!aflaai || isBlank(*aflaai))
        return {};
    return tr(taal, QStringLiteral("\U0001F4F2 Nog nie Brenvala nie? Laai dit hier af: ") + *aflaai,
              QStringLiteral("\U0001F4F2 Don't have Brenvala yet? Download it here: ") + *aflaai);
}

namespace {

// A bill message's end: the download line where there is one, a blank line and the bill's link.
QString eindigMetSkakel(QString t, const TableBill &bill, const std::optional<QString> &aflaai, Taal taal)
{
    const QString af = aflaaiReel(aflaai, taal);
    if (!af.isEmpty())
        t += af + QLatin1Char('\n');
    // The text already ends in a line feed here, from the caller or from the download line, so
    // this one produces the blank line. Callers must therefore close their last line before
    // handing the text over.
    t += QLatin1Char('\n');
    t += Skakel::van(Codec::encodeBill(bill));
    return gewoneSpasies(std::move(t));
}

} // namespace

QString rekeningBoodskap(const TableBill &bill, const std::optional<QString> &aflaai, Taal taal)
{
    const QString telling = QString::number(bill.items.size()) + QStringLiteral(" items, ") + bedrag(bill.totalCents());
    QString t = tr(taal, QStringLiteral("\U0001F9FE ") + bill.hostName + QStringLiteral(" se tafel: ") + telling,
                   QStringLiteral("\U0001F9FE ") + bill.hostName + QStringLiteral("'s table: ") + telling);
    t += QStringLiteral("\n\n");
    t += tr(taal, QStringLiteral("Kies jou eie items in Brenvala: tik op die skakel hieronder."),
            QStringLiteral("Pick your own items in Brenvala: tap the link below."));
    t += QLatin1Char('\n');
    t += tr(taal, QStringLiteral("(Of: maak Brenvala oop \u2192 \"Sluit aan by 'n tafel\" \u2192 \"Plak boodskap\")"),
            QStringLiteral("(Or: open Brenvala \u2192 \"Join a table\" \u2192 \"Paste message\")"));
    t += QLatin1Char('\n');
    return eindigMetSkakel(std::move(t), bill, aflaai, taal);
}

QString keuseBoodskap(const TableBill &bill, const Claim &claim, Taal taal)
{
    // The count comes from the claim, not the bill, so a claim without items still gives a
    // message, reading "0 items".
    const QString telling = items(qint64(claim.itemIds.size()));
    QString t = tr(taal,
                   QStringLiteral("\u2705 ") + claim.person + QStringLiteral(" se keuse vir ") + bill.hostName
                       + QStringLiteral(" se tafel (") + telling + QLatin1Char(')'),
                   QStringLiteral("\u2705 ") + claim.person + QStringLiteral("'s picks for ") + bill.hostName
                       + QStringLiteral("'s table (") + telling + QLatin1Char(')'));
    t += QLatin1Char('\n');
    t += tr(taal, QStringLiteral("Gasheer: tik op die skakel, of plak hierdie boodskap in Brenvala."),
            QStringLiteral("Host: tap the link, or paste this message in Brenvala."));
    t += QStringLiteral("\n\n");
    // Only the claim is encoded; the bill contributes nothing but the host's name in the heading.
    t += Skakel::van(Codec::encodeClaim(claim));
    return t;
}

QString herinnerKiesBoodskap(const TableBill &bill, const QStringList &nogNiks, const QList<qint32> &oor,
                             const std::optional<QString> &aflaai, Taal taal)
{
    QString t = tr(taal, QStringLiteral("\U0001F4E3 Herinnering van ") + bill.hostName + QStringLiteral(" se tafel"),
                   QStringLiteral("\U0001F4E3 Reminder from ") + bill.hostName + QStringLiteral("'s table"));
    t += QLatin1Char('\n');
    // Each optional section brings its own leading line feed. When both are missing, the heading
    // is followed by a single blank line and then the closing request.
    if (!nogNiks.isEmpty()) {
        const QString name = nogNiks.join(QStringLiteral(", "));
        t += QLatin1Char('\n');
        t += tr(taal, QStringLiteral("Nog nie gekies nie: ") + name, QStringLiteral("Haven't picked yet: ") + name);
        t += QLatin1Char('\n');
    }
    // A stale position (the bill changed under the caller) is left out.
    QList<qint32> geldig;
    // Filtering comes before the limit is applied, so stale positions neither use up a place in
    // the list nor count towards the remainder. Order is kept, and a position given twice is
    // listed twice.
    for (const qint32 i : oor)
        if (i >= 0 && i < bill.items.size())
            geldig << i;
    if (!geldig.isEmpty()) {
        t += QLatin1Char('\n');
        t += tr(taal, QStringLiteral("Wie het dit gehad?"), QStringLiteral("Who had these?"));
        t += QLatin1Char('\n');
        for (qsizetype k = 0; k < std::min(geldig.size(), MAKS_OOR); ++k) {
            const BillItem &item = bill.items[geldig[k]];
            t += QStringLiteral("\u2022 ");
            // The quantity is only a prefix, such as "2× "; the amount after it is the item's
            // cents as stored, not multiplied.
            if (item.qty >= 2)
                t += QString::number(item.qty) + QStringLiteral("\u00D7 ");
            t += item.name + QStringLiteral("  ") + bedrag(item.cents) + QLatin1Char('\n');
        }
        // With 18 valid positions, 15 are listed and this line reports the other 3; with exactly
        // 15 it is left out.
        if (geldig.size() > MAKS_OOR) {
            const QString rest = QString::number(geldig.size() - MAKS_OOR);
            t += tr(taal, QStringLiteral("\u2022 \u2026 en nog ") + rest,
                    QStringLiteral("\u2022 \u2026 and ") + rest + QStringLiteral(" more"));
            t += QLatin1Char('\n');
        }
    }
    t += QLatin1Char('\n');
    t += tr(taal,
            QStringLiteral("Kies asseblief jou items in Brenvala: tik op die skakel hieronder "
                           "(of \"Sluit aan by 'n tafel\" \u2192 \"Plak boodskap\")."),
            QStringLiteral("Please pick your items in Brenvala: tap the link below "
                           "(or \"Join a table\" \u2192 \"Paste message\")."));
    t += QLatin1Char('\n');
    return eindigMetSkakel(std::move(t), bill, aflaai, taal);
}

QString herinnerBetaalBoodskap(const QString &hostName, const QList<QPair<QString, qint64>> &uitstaande,
                               const QStringList &betaal, Taal taal)
{
    QString t = tr(taal, QStringLiteral("\U0001F4B8 Herinnering van ") + hostName + QStringLiteral(": nog uitstaande"),
                   QStringLiteral("\U0001F4B8 Reminder from ") + hostName + QStringLiteral(": still outstanding"));
    t += QStringLiteral("\n\n");
    // The total covers exactly the people listed. An empty list still gives a message, with a
    // total of zero.
    qint64 totaal = 0;
    for (const auto &[naam, cents] : uitstaande) {
        t += QStringLiteral("\u2022 ") + naam + QStringLiteral(": ") + bedrag(cents) + QLatin1Char('\n');
        totaal = wrap::plus(totaal, cents);
    }
    t += QLatin1Char('\n');
    t += tr(taal, QStringLiteral("Totaal uitstaande: "), QStringLiteral("Total outstanding: ")) + bedrag(totaal);
    t += QLatin1Char('\n');
    // The blank line belongs to the payment block, so without payment lines the thanks follow
    // directly under the total.
    if (!betaal.isEmpty()) {
        t += QLatin1Char('\n');
        betaalReels(t, betaal);
    }
    t += tr(taal, QStringLiteral("Dankie! \U0001F64F"), QStringLiteral("Thanks! \U0001F64F"));
    return gewoneSpasies(std::move(t));
}

QString datum(qint64 ms, Taal taal, const std::optional<QString> &tydsone)
{
    // The same pattern as on the receipt, but with the short month name.
    return datumTeks(ms, QStringLiteral("d MMM yyyy \u00B7 HH:mm"), taal, tydsone);
}

QString afhandelingBoodskap(const SettledBill &s, Taal taal, const std::optional<QString> &tydsone)
{
    // Uses the stored settlement time, not the current one, so sending the message again later
    // shows the same date.
    const QString wanneer = datum(s.dateMillis, taal, tydsone);
    QString t = tr(taal,
                   QStringLiteral("\u2705 ") + s.hostName + QStringLiteral(" se rekening is afgehandel (") + wanneer
                       + QLatin1Char(')'),
                   QStringLiteral("\u2705 ") + s.hostName + QStringLiteral("'s bill is settled (") + wanneer
                       + QLatin1Char(')'));
    t += QStringLiteral("\n\n");
    for (const SettledPerson &p : s.people) {
        t += QStringLiteral("\u2022 ") + p.name + QStringLiteral(": ") + bedrag(p.totalCents);
        // Unpaid people get no mark at all, only their amount.
        if (p.paid)
            t += tr(taal, QStringLiteral("  \u2713 betaal"), QStringLiteral("  \u2713 paid"));
        t += QLatin1Char('\n');
    }
    // betaalReels closes each of its lines, so the line feed after this block gives one blank line
    // with or without payment details.
    if (!s.betaalInfo.isEmpty()) {
        t += QLatin1Char('\n');
        betaalReels(t, s.betaalInfo);
    }
    t += QLatin1Char('\n');
    t += tr(taal,
            QStringLiteral("Stoor dit in jou Brenvala-geskiedenis: tik op die skakel "
                           "(of kopieer hierdie boodskap en maak Brenvala oop)."),
            QStringLiteral("Save it in your Brenvala history: tap the link (or copy this message and open Brenvala)."));
    t += QStringLiteral("\n\n");
    // The whole settled bill travels in the link. An error raised while encoding leaves this
    // function before any text is returned.
    t += Skakel::van(SettledCodec::encode(s));
    return gewoneSpasies(std::move(t));
}

} // namespace brenvala
