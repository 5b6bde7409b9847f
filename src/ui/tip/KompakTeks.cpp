/*
 * Builds the two-language texts of the compact tip screen: layout names and descriptions, the VAT
 * button's caption and the result block. The work sits in free functions that keep no state;
 * KompakTeksBron is one shared object that passes QML's calls on to them. The language is chosen
 * by tr at the moment of the call, so a caller has to ask again after a change of language.
 */
#include "ui/tip/KompakTeks.h"

#include "core/geld/Money.h"
#include "core/geld/Taalstaat.h"

#include <QQmlEngine>

namespace brenvala::ui::tip {

namespace {

struct UitlegTekste {
    const char *titelAf;
    const char *titelEn;
    const char *uitlegAf;
    const char *uitlegEn;
};

// The layout number is the index, so the order of the rows matters. A row too many does not
// compile; a row too few does, and leaves null pointers that fromUtf8 turns into empty texts.
const UitlegTekste UITLEGTE[UITLEG_GETAL] = {
    {"Standaard", "Standard", "Die gewone Brenvala-skerm, stap vir stap met die strokie onder.",
     "The usual Brenvala screen, step by step with the slip below."},
    {"Kompak", "Compact", "Alles op een skerm sonder om te rol. Vinnig vir een rekening.",
     "Everything on one screen without scrolling. Quick for one bill."},
    {"Sakrekenaar", "Calculator",
     "'n Volle sakrekenaar: tel, trek af, maal, deel, %, hakies en geheue. Die antwoord is die rekening.",
     "A full calculator: add, subtract, multiply, divide, %, brackets and memory. The answer is the bill."},
};

bool geldig(int uitleg)
{
    return uitleg >= 0 && uitleg < UITLEG_GETAL;
}
} // namespace

QString uitlegTitel(int uitleg)
{
    if (!geldig(uitleg))
        return {};
    const auto &t = UITLEGTE[uitleg];
    return brenvala::tr(QString::fromUtf8(t.titelAf), QString::fromUtf8(t.titelEn));
}

QString uitlegBeskrywing(int uitleg)
{
    if (!geldig(uitleg))
        return {};
    const auto &t = UITLEGTE[uitleg];
    return brenvala::tr(QString::fromUtf8(t.uitlegAf), QString::fromUtf8(t.uitlegEn));
}

QString uitlegKnoppieNaam(int uitleg)
{
    const QString titel = uitlegTitel(uitleg);
    return brenvala::tr(QStringLiteral("Uitleg: ") + titel + QStringLiteral(". Tik om te verander"),
                        QStringLiteral("Layout: ") + titel + QStringLiteral(". Tap to change"));
}

QString btwKnoppieTitel(int bp, bool ingesluit)
{
    // A rate of zero or less is tested first and wins over ingesluit. The rate is in basis points:
    // 1500 with ingesluit false gives a caption that adds 15 percent.
    if (bp <= 0)
        return brenvala::tr(QStringLiteral("Geen BTW nie"), QStringLiteral("No VAT"));
    if (ingesluit)
        return brenvala::tr(QStringLiteral("BTW ingesluit"), QStringLiteral("VAT included"));
    const QString p = Money::formatPercent(bp);
    return brenvala::tr(QStringLiteral("+ ") + p + QStringLiteral(" BTW"),
                        QStringLiteral("+ ") + p + QStringLiteral(" VAT"));
}

// VAT on top gives three rows, bill, VAT and tip, whatever kortSkerm says. Otherwise there are
// two, bill and tip, and a short screen keeps only the tip. The total has its own fields outside
// rye.
KompakUitslagTeks kompakUitslag(const TipResult &r, bool kortSkerm)
{
    KompakUitslagTeks t;
    const QString n = QString::number(r.people);
    // From two people on, the heading counts them and tipDeel gives each one's part of the tip;
    // for one person tipDeel and kopAksent keep their defaults.
    if (r.people >= 2) {
        t.kop = brenvala::tr(QStringLiteral("ELKEEN VAN DIE ") + n + QStringLiteral(" BETAAL"),
                             QStringLiteral("EACH OF THE ") + n + QStringLiteral(" PAYS"));
        t.kopAksent = true;
        const QString deel = Money::format(r.tipPerPersoon(), true);
        t.tipDeel = brenvala::tr(QStringLiteral("waarvan ") + deel + QStringLiteral(" brenvala"),
                                 QStringLiteral("of which ") + deel + QStringLiteral(" is tip"));
    } else {
        t.kop = brenvala::tr(QStringLiteral("JY BETAAL"), QStringLiteral("YOU PAY"));
    }
    t.bedrag = Money::format(r.perPersonCents, true);

    if (r.vatBasisPoints >= 1 && !r.vatInclusive) {
        const QString p = Money::formatPercent(r.vatBasisPoints);
        t.rye.append({brenvala::tr(QStringLiteral("Rekening (sonder BTW)"), QStringLiteral("Bill (excl. VAT)")),
                      Money::format(r.billCents, true)});
        t.rye.append(
            {brenvala::tr(QStringLiteral("BTW ") + p, QStringLiteral("VAT ") + p), Money::format(r.vatCents, true)});
    } else if (!kortSkerm) {
        t.rye.append(
            {brenvala::tr(QStringLiteral("Rekening"), QStringLiteral("Bill")), Money::format(r.billCents, true)});
    }
    const QString e = Money::formatPercent(r.effectiveBasisPoints);
    QString tip = brenvala::tr(QStringLiteral("Brenvala ") + e, QStringLiteral("Tip ") + e);
    if (r.wasRounded)
        tip += QStringLiteral(" ↑");
    t.rye.append({tip, Money::format(r.tipCents, true)});
    t.totaalEtiket = brenvala::tr(QStringLiteral("TOTAAL"), QStringLiteral("TOTAL"));
    t.totaalBedrag = Money::format(r.totalCents, true);
    return t;
}

KompakTeksBron *KompakTeksBron::create(QQmlEngine *, QJSEngine *)
{
    static KompakTeksBron *const bron = new KompakTeksBron; // lives for the whole process
    // Without this the QML engine could delete the object, and the static pointer would dangle for
    // the next engine that asks.
    QQmlEngine::setObjectOwnership(bron, QQmlEngine::CppOwnership);
    return bron;
}

QString KompakTeksBron::uitlegTitel(int uitleg, int) const
{
    // The qualification is needed: inside the class the bare name finds this member, not the free
    // function.
    return tip::uitlegTitel(uitleg);
}

QString KompakTeksBron::uitlegKnoppieNaam(int uitleg, int) const
{
    return tip::uitlegKnoppieNaam(uitleg);
}

QString KompakTeksBron::btwTitel(int bp, bool ingesluit, int) const
{
    return btwKnoppieTitel(bp, ingesluit);
}

KompakUitslagTeks KompakTeksBron::uitslag(const TipUitslag &uitslag, bool kortSkerm, int) const
{
    return kompakUitslag(uitslag.resultaat(), kortSkerm);
}

// Runs parallel to bedrae: label i belongs to amount i, as both walk rye in order.
QStringList KompakUitslagTeks::etikette() const
{
    QStringList uit;
    for (const auto &ry : rye)
        uit << ry.etiket;
    return uit;
}

QStringList KompakUitslagTeks::bedrae() const
{
    QStringList uit;
    for (const auto &ry : rye)
        uit << ry.bedrag;
    return uit;
}

} // namespace brenvala::ui::tip
