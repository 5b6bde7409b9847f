/*
 * Turns a settlement's numbers and the chosen options into the label strings and rows that the
 * result screen shows. Both language versions of a text are built first and tr then picks one, so
 * a change to a sentence has to be made in both arguments. Amounts go through f and counts through
 * n, which keeps their form the same across all the texts. Nothing is stored between calls, and no
 * call depends on an earlier one.
 */
#include "ui/uitslag/UitslagTekste.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"

namespace brenvala::ui::uitslag {

namespace {

QString n(qint64 v)
{
    // QString::number ignores the locale, so a count of 1234 reads "1234" without grouping in both
    // languages.
    return QString::number(v);
}

QString f(qint64 c)
{
    return Money::format(c, true);
}

} // namespace

QString titel(Taal taal)
{
    return tr(taal, QStringLiteral("Wie betaal wat"), QStringLiteral("Who pays what"));
}

QString gelykWenk(qsizetype mense, Taal taal)
{
    return tr(taal,
              QStringLiteral("Die hele rekening plus brenvala word gelykop tussen die ") + n(mense)
                  + QStringLiteral(" mense verdeel. Wat elkeen gekies het, maak nie saak nie."),
              QStringLiteral("The whole bill plus tip is split equally between the ") + n(mense)
                  + QStringLiteral(" people. What each picked doesn't matter."));
}

QString oorWaarskuwing(const QStringList &name, Taal taal)
{
    // Without this return an empty list would still give the full warning sentence, with nothing
    // after its colon.
    if (name.isEmpty())
        return {};
    const QString lys = name.join(QStringLiteral(", "));
    return tr(taal,
              QStringLiteral("⚠️ Mense het saam meer stuks gekies as wat op die rekening is: ") + lys
                  + QStringLiteral(". Die prys word volgens hul stuks verdeel; kyk dit dalk na."),
              QStringLiteral("⚠️ People picked more units together than are on the bill: ") + lys
                  + QStringLiteral(". The price is split by their units; you may want to check it."));
}

QString perPersoonKop(qsizetype mense, Taal taal)
{
    return tr(taal, QStringLiteral("Per persoon (") + n(mense) + u')',
              QStringLiteral("Per person (") + n(mense) + u')');
}

QString betaalTelling(qsizetype k, Taal taal)
{
    return tr(taal, n(k) + QStringLiteral(" betaal"), n(k) + QStringLiteral(" paid"));
}

QString herinnerKnoppie(qsizetype m, Taal taal)
{
    return tr(taal, QStringLiteral("💸 Herinner wie nog moet betaal (") + n(m) + u')',
              QStringLiteral("💸 Remind who still has to pay (") + n(m) + u')');
}

QString ongekiesTitel(qsizetype aantal, qint64 cents, Taal taal)
{
    // The shared start leaves its bracket open, and each language's tail closes it. The words from
    // items() are the same in both languages, which is why only the tail goes through tr.
    const QString kop = items(aantal) + QStringLiteral(" (") + f(cents);
    return tr(taal, kop + QStringLiteral(") nog nie gekies nie"), kop + QStringLiteral(") not picked yet"));
}

QString ongekiesSub(bool verdeel, Taal taal)
{
    // The same line serves both states: with the split on it states what happens, with it off it
    // asks the question.
    return verdeel ? tr(taal, QStringLiteral("Word gelykop tussen almal verdeel."),
                        QStringLiteral("Split equally between everyone."))
                   : tr(taal, QStringLiteral("Verdeel dit gelykop tussen almal?"),
                        QStringLiteral("Split it equally between everyone?"));
}

QList<UitslagRy> totaalRye(const Settlement &s, const BtwInstelling &btw, bool gelyk, bool splitUnclaimed, Taal taal)
{
    using S = UitslagRy::Soort;
    QList<UitslagRy> rye;
    rye.append({tr(taal, QStringLiteral("Rekening"), QStringLiteral("Bill")), f(s.billCents), S::Lyn});
    // A rate below one basis point counts as no VAT, so no row appears even if vatCents is not
    // zero.
    if (btw.bp >= 1) {
        const QString p = Money::formatPercent(btw.bp);
        // Included VAT is already part of the bill amount, so it becomes a note with its amount
        // inside the label and an empty amount column. Added VAT comes on top of the bill and gets
        // an ordinary amount row.
        if (btw.ingesluit)
            rye.append({tr(taal, QStringLiteral("  waarvan BTW ") + p + QStringLiteral(": ") + f(s.vatCents),
                           QStringLiteral("  incl. VAT ") + p + QStringLiteral(": ") + f(s.vatCents)),
                        {},
                        S::BtwNota});
        else
            rye.append({tr(taal, QStringLiteral("BTW ") + p + QStringLiteral(" bygevoeg"),
                           QStringLiteral("VAT ") + p + QStringLiteral(" added")),
                        f(s.vatCents), S::Lyn});
    }
    rye.append({tr(taal, QStringLiteral("Brenvala"), QStringLiteral("Tip")), f(s.tipCents), S::Lyn});
    rye.append({tr(taal, QStringLiteral("Almal saam betaal"), QStringLiteral("Everyone pays together")), f(s.paidCents),
                S::LynVet});
    // The shortfall takes precedence over the rounding note. With unclaimedCents 6000,
    // roundingCents 5 and both flags false, only the KortNota row is added; with gelyk true the
    // same numbers give the AfrondNota row instead. An equal split or splitUnclaimed silences the
    // shortfall, because the unpicked items are then shared out.
    if (!gelyk && !splitUnclaimed && s.unclaimedCents >= 1)
        rye.append({tr(taal,
                       QStringLiteral("Nog ") + f(s.unclaimedCents)
                           + QStringLiteral(" kort. Kies die oorblywende items of verdeel dit."),
                       QStringLiteral("Still ") + f(s.unclaimedCents)
                           + QStringLiteral(" short. Pick the remaining items or split them.")),
                    {},
                    S::KortNota});
    else if (s.roundingCents >= 1)
        rye.append({tr(taal, f(s.roundingCents) + QStringLiteral(" daarvan is ekstra brenvala deur die afronding."),
                       f(s.roundingCents) + QStringLiteral(" of it is extra tip from rounding.")),
                    {},
                    S::AfrondNota});
    return rye;
}

QString itemEtiket(const PersonLine &l)
{
    // Values of 0 and 1 both leave the bare name: "Wyn" with 3 becomes "Wyn  ÷3", with 1 it stays
    // "Wyn".
    if (l.sharedWith >= 2)
        return l.itemName + QStringLiteral("  \u00F7") + n(l.sharedWith);
    return l.itemName;
}

QList<UitslagRy> persoonSomme(const PersonBill &p, qint32 tipBp, const BtwInstelling &btw, Taal taal)
{
    using S = UitslagRy::Soort;
    QList<UitslagRy> rye;
    rye.append(
        {tr(taal, QStringLiteral("Subtotaal"), QStringLiteral("Subtotal")), f(p.subtotalCents), S::KaartLynGrys});
    if (btw.bp >= 1) {
        // Unlike the totals card, the included form leaves out the percentage and puts the amount
        // in the amount column.
        const QString etiket = btw.ingesluit ? tr(taal, QStringLiteral("  waarvan BTW"), QStringLiteral("  incl. VAT"))
                                             : tr(taal, QStringLiteral("BTW ") + Money::formatPercent(btw.bp),
                                                  QStringLiteral("VAT ") + Money::formatPercent(btw.bp));
        rye.append({etiket, f(p.vatCents), S::KaartLynGrys});
    }
    // The percentage is the chosen rate, while the amount beside it is the person's own tipCents;
    // neither is worked out from the other. The row is added at rate 0 as well.
    const QString p100 = Money::formatPercent(tipBp);
    rye.append(
        {tr(taal, QStringLiteral("Brenvala ") + p100, QStringLiteral("Tip ") + p100), f(p.tipCents), S::KaartLynGrys});
    return rye;
}

QString afhandelTeks(qsizetype k, qsizetype aantal, bool gelyk, bool splitUnclaimed, qint64 unclaimedCents, Taal taal)
{
    QString t = tr(
        taal,
        QStringLiteral(
            "Die rekening gaan na jou geskiedenis, en jy kan die afhandeling na die tafel stuur sodat almal dit in hul geskiedenis het."),
        QStringLiteral(
            "The bill goes to your history, and you can send the settlement to the table so everyone has it in their history."));
    t += tr(taal,
            QStringLiteral("\n\n") + n(k) + QStringLiteral(" van ") + n(aantal)
                + QStringLiteral(" het al betaal. Jy kan later nog mense as betaal merk."),
            QStringLiteral("\n\n") + n(k) + QStringLiteral(" of ") + n(aantal)
                + QStringLiteral(" have paid. You can mark more people as paid later."));
    // This is the same condition as for the KortNota row in totaalRye. Change them together, or
    // the confirmation and the totals card will disagree about whether something is still
    // unpicked.
    if (!gelyk && !splitUnclaimed && unclaimedCents >= 1)
        t += tr(taal, QStringLiteral("\n\n⚠️ ") + f(unclaimedCents) + QStringLiteral(" is nog nie gekies nie."),
                QStringLiteral("\n\n⚠️ ") + f(unclaimedCents) + QStringLiteral(" hasn't been picked yet."));
    return t;
}

QString sonderSkema(const QString &skakel)
{
    // The comparison is case-sensitive and looks only at the start, so a link with another scheme,
    // or with this one in capitals, is returned whole.
    const QString skema = QStringLiteral("https://");
    return skakel.startsWith(skema) ? skakel.mid(skema.size()) : skakel;
}

} // namespace brenvala::ui::uitslag
