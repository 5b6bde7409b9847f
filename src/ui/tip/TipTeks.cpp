/*
 * Turns a TipResult into the words on the receipt and in the shared message, and cleans text typed
 * in the bill field. strokie and deelTeks take their amounts from the result and ask btwGeval
 * which VAT wording applies, so both show the same case. The texts are plain strings in the
 * language current at the call; after a language change they have to be built again.
 * filtreerRekening is independent of the rest and works on text and cursor alone.
 */
#include "ui/tip/TipTeks.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"

#include <QStringList>

#include <algorithm>

namespace brenvala::ui::tip {

namespace {

QString bedrag(qint64 cents)
{
    return Money::format(cents, true);
}

enum class BtwGeval { Geen, Ingesluit, Bygevoeg };

// The rate is tested first: at 0 basis points the answer is Geen even with vatInclusive set, so no
// VAT line appears.
BtwGeval btwGeval(const TipResult &r)
{
    if (r.vatBasisPoints < 1)
        return BtwGeval::Geen;
    return r.vatInclusive ? BtwGeval::Ingesluit : BtwGeval::Bygevoeg;
}

} // namespace

// StrokieRyModel matches the rows by kind and position, so a new kind or another order here also
// changes which rows it inserts and removes.
StrokieTeks strokie(const TipResult &r, qint32 gekoseTip)
{
    StrokieTeks s;
    s.titel = brenvala::tr(QStringLiteral("*** JOU STROKIE ***"), QStringLiteral("*** YOUR SLIP ***"));
    const QString koers = Money::formatPercent(r.vatBasisPoints);
    switch (btwGeval(r)) {
    case BtwGeval::Geen:
        s.rye.append({StrokieRy::Soort::Lyn, brenvala::tr(QStringLiteral("Rekening"), QStringLiteral("Bill")),
                      bedrag(r.billCents)});
        break;
    case BtwGeval::Ingesluit:
        s.rye.append({StrokieRy::Soort::Lyn, brenvala::tr(QStringLiteral("Rekening"), QStringLiteral("Bill")),
                      bedrag(r.billCents)});
        // The VAT is already inside the bill here, so its amount goes into the label and the
        // amount field stays empty; as a line of its own it would read as an addition to the
        // total.
        s.rye.append({StrokieRy::Soort::BtwNota,
                      brenvala::tr(QStringLiteral("  waarvan BTW "), QStringLiteral("  incl. VAT ")) + koers
                          + QStringLiteral(": ") + bedrag(r.vatCents),
                      {}});
        break;
    case BtwGeval::Bygevoeg:
        s.rye.append({StrokieRy::Soort::Lyn,
                      brenvala::tr(QStringLiteral("Rekening (sonder BTW)"), QStringLiteral("Bill (excl. VAT)")),
                      bedrag(r.billCents)});
        s.rye.append({StrokieRy::Soort::Lyn, brenvala::tr(QStringLiteral("BTW "), QStringLiteral("VAT ")) + koers,
                      bedrag(r.vatCents)});
        break;
    }
    // Names the chosen rate, not the effective one. With 1500 chosen and a rounded result at 1620
    // basis points, this row names 1500 and the note below it 1620.
    s.rye.append({StrokieRy::Soort::Lyn,
                  brenvala::tr(QStringLiteral("Brenvala "), QStringLiteral("Tip ")) + Money::formatPercent(gekoseTip),
                  bedrag(r.tipCents)});
    if (r.wasRounded) {
        s.rye.append({StrokieRy::Soort::Afrond,
                      brenvala::tr(QStringLiteral("Afgerond — werklike brenvala is "),
                                   QStringLiteral("Rounded — actual tip is "))
                          + Money::formatPercent(r.effectiveBasisPoints),
                      {}});
    }
    s.totaalEtiket = brenvala::tr(QStringLiteral("TOTAAL"), QStringLiteral("TOTAL"));
    s.totaalBedrag = bedrag(r.totalCents);
    s.meerMense = r.people >= 2;
    const QString n = QString::number(r.people);
    s.betaalKop = s.meerMense ? brenvala::tr(QStringLiteral("ELKEEN VAN DIE ") + n + QStringLiteral(" BETAAL"),
                                             QStringLiteral("EACH OF THE ") + n + QStringLiteral(" PAYS"))
                              : brenvala::tr(QStringLiteral("JY BETAAL"), QStringLiteral("YOU PAY"));
    s.elkeen = bedrag(r.perPersonCents);
    if (s.meerMense) {
        const QString t = bedrag(r.tipPerPersoon());
        s.tipPerPersoon = brenvala::tr(QStringLiteral("waarvan ") + t + QStringLiteral(" brenvala"),
                                       QStringLiteral("of which ") + t + QStringLiteral(" is tip"));
    }
    return s;
}

QString deelTeks(const TipResult &r)
{
    const QString bill = bedrag(r.billCents);
    const QString vat = bedrag(r.vatCents);
    const QString rate = Money::formatPercent(r.vatBasisPoints);
    QStringList lyne;
    lyne << brenvala::tr(QStringLiteral("🧾 Ons rekening"), QStringLiteral("🧾 Our bill"));
    switch (btwGeval(r)) {
    case BtwGeval::Geen:
        lyne << brenvala::tr(QStringLiteral("Rekening: "), QStringLiteral("Bill: ")) + bill;
        break;
    case BtwGeval::Ingesluit:
        lyne << brenvala::tr(QStringLiteral("Rekening: "), QStringLiteral("Bill: ")) + bill;
        lyne << brenvala::tr(QStringLiteral("(waarvan BTW "), QStringLiteral("(incl. VAT ")) + rate
                + QStringLiteral(": ") + vat + QStringLiteral(")");
        break;
    case BtwGeval::Bygevoeg:
        lyne << brenvala::tr(QStringLiteral("Rekening (sonder BTW): "), QStringLiteral("Bill (excl. VAT): ")) + bill;
        lyne << brenvala::tr(QStringLiteral("BTW "), QStringLiteral("VAT ")) + rate + QStringLiteral(": ") + vat;
        break;
    }
    // Unlike the receipt, the message names the effective rate, so it carries no separate rounding
    // note.
    lyne << brenvala::tr(QStringLiteral("Brenvala: "), QStringLiteral("Tip: ")) + bedrag(r.tipCents)
            + QStringLiteral(" (") + Money::formatPercent(r.effectiveBasisPoints) + QStringLiteral(")");
    lyne << brenvala::tr(QStringLiteral("Totaal: "), QStringLiteral("Total: ")) + bedrag(r.totalCents);
    if (r.people > 1) {
        const QString n = QString::number(r.people);
        lyne << brenvala::tr(QStringLiteral("Elkeen van ons ") + n + QStringLiteral(" betaal: "),
                             QStringLiteral("Each of us ") + n + QStringLiteral(" pays: "))
                + bedrag(r.perPersonCents);
    }
    lyne << brenvala::tr(QStringLiteral("— bereken met Brenvala"), QStringLiteral("— calculated with Brenvala"));
    QString teks = lyne.join(QLatin1Char('\n'));
    // Done once on the joined text, so that it covers the amounts in all lines.
    teks.replace(Money::NBSP, QLatin1Char(' '));
    return teks;
}

QString deelTitel()
{
    return brenvala::tr(QStringLiteral("Deel via"), QStringLiteral("Share via"));
}

std::optional<Gefiltreer> filtreerRekening(const QString &voorgestel, int kursor)
{
    // Tested on the text as proposed, before cleaning; with too many digits the caller gets no
    // shortened version, only nullopt.
    if (Money::teVeelSyfers(voorgestel))
        return std::nullopt;
    const QString skoon = Money::sanitizeInput(voorgestel, false);
    if (skoon == voorgestel)
        return Gefiltreer{skoon, std::clamp(kursor, 0, int(skoon.size()))};
    // Moves the cursor by the change in length, which keeps its distance from the end. If cleaning
    // turns "12a3" into "123", a cursor at 3 goes to 3 + (3 - 4) = 2, still just before the 3. If
    // it turns "abc1" into "1", a cursor at 1 would land on -2, and the clamp makes that 0.
    const int nuut = kursor + int(skoon.size() - voorgestel.size());
    return Gefiltreer{skoon, std::clamp(nuut, 0, int(skoon.size()))};
}

} // namespace brenvala::ui::tip
