/*
 * Checks the wording and the choice of rows behind the result screen without loading any QML.
 * Settlements and personal bills are filled in by hand, so nothing is settled here and a failure
 * points at the text functions themselves. Each test runs a table of cases, in Afrikaans and
 * English, and compares the returned rows or strings with the expected ones.
 */
#include "ui/uitslag/UitslagTekste.h"

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::ui::uitslag;
using S = UitslagRy::Soort;

namespace {

const QString NBSP = QStringLiteral("\u00a0");

// Turns the plain spaces of a typed amount into the non-breaking ones that the formatted amounts
// contain, so r("R 245,00") can be compared exactly.
QString r(const char *s)
{
    return QString::fromUtf8(s).replace(u' ', NBSP);
}

// Builds a settlement from amounts in cents, with the people left out. The six arguments have the
// same type, so the compiler will not notice two that are swapped.
Settlement som(qint64 bill, qint64 vat, qint64 tip, qint64 paid, qint64 ongekies, qint64 afronding)
{
    Settlement s;
    s.billCents = bill;
    s.vatCents = vat;
    s.tipCents = tip;
    s.paidCents = paid;
    s.unclaimedCents = ongekies;
    s.roundingCents = afronding;
    return s;
}

} // namespace

TEST(UitslagTekste, TotaleKaart)
{
    struct Geval {
        const char *naam;
        Settlement s;
        BtwInstelling btw;
        // `gelyk` is the equal split and `verdeel` the sharing of unpicked items; either one
        // suppresses the note that money is short.
        bool gelyk, verdeel;
        Taal taal;
        QList<UitslagRy> verwag;
    };
    // 24500 + 3500 = 28000, with both an unpicked amount and a rounding surplus. The cases using
    // it therefore show which of the two notes is chosen, as both have something to report.
    const Settlement s = som(24500, 3195, 3500, 28000, 3500, 1049);
    // When money is short, that note takes the place of the one about rounding. A VAT rate of 0
    // drops the VAT row even though the settlement holds 3195. Amounts are taken from the
    // settlement and not worked out again: the 12,5% case still expects R 31,95. The last case has
    // neither amount, so it ends with the total.
    const QList<Geval> gevalle = {
        {"ingesluit, kort",
         s,
         {1500, true},
         false,
         false,
         Taal::AF,
         {{u"Rekening"_qs, r("R 245,00"), S::Lyn},
          {u"  waarvan BTW 15%: "_qs + r("R 31,95"), {}, S::BtwNota},
          {u"Brenvala"_qs, r("R 35,00"), S::Lyn},
          {u"Almal saam betaal"_qs, r("R 280,00"), S::LynVet},
          {u"Nog "_qs + r("R 35,00") + u" kort. Kies die oorblywende items of verdeel dit."_qs, {}, S::KortNota}}},
        {"bygevoeg, verdeel: afronding",
         s,
         {1250, false},
         false,
         true,
         Taal::EN,
         {{u"Bill"_qs, r("R 245,00"), S::Lyn},
          {u"VAT 12,5% added"_qs, r("R 31,95"), S::Lyn},
          {u"Tip"_qs, r("R 35,00"), S::Lyn},
          {u"Everyone pays together"_qs, r("R 280,00"), S::LynVet},
          {r("R 10,49") + u" of it is extra tip from rounding."_qs, {}, S::AfrondNota}}},
        {"gelyk: geen kort nie; BTW 0",
         s,
         {0, true},
         true,
         false,
         Taal::AF,
         {{u"Rekening"_qs, r("R 245,00"), S::Lyn},
          {u"Brenvala"_qs, r("R 35,00"), S::Lyn},
          {u"Almal saam betaal"_qs, r("R 280,00"), S::LynVet},
          {r("R 10,49") + u" daarvan is ekstra brenvala deur die afronding."_qs, {}, S::AfrondNota}}},
        {"niks oor nie",
         som(1000, 0, 100, 1100, 0, 0),
         {0, false},
         false,
         false,
         Taal::EN,
         {{u"Bill"_qs, r("R 10,00"), S::Lyn},
          {u"Tip"_qs, r("R 1,00"), S::Lyn},
          {u"Everyone pays together"_qs, r("R 11,00"), S::LynVet}}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QList<UitslagRy> kry = totaalRye(g.s, g.btw, g.gelyk, g.verdeel, g.taal);
        // Stops this test on a different number of rows, since the loop below indexes both lists
        // by the same `i`.
        ASSERT_EQ(kry.size(), g.verwag.size());
        for (qsizetype i = 0; i < kry.size(); ++i) {
            EXPECT_EQ(kry[i].etiket, g.verwag[i].etiket) << i;
            EXPECT_EQ(kry[i].bedrag, g.verwag[i].bedrag) << i;
            EXPECT_EQ(kry[i].soort, g.verwag[i].soort) << i;
        }
    }
}

TEST(UitslagTekste, PersoonKaartSomme)
{
    // 9246 + 1254 = 10500, and the last 329 is the part of the tip that came from rounding 10171
    // up to 10500. The VAT of 1206 is not added in that sum.
    PersonBill p{u"Anna"_qs, {}, 9246, 1206, 1254, 10500, 329};
    struct Geval {
        BtwInstelling btw;
        qint32 tip;
        Taal taal;
        QStringList etikette;
    };
    // A VAT rate of 0 leaves its row out, while a tip of 0 keeps its row as "Tip 0%". Rates are in
    // hundredths of a percent, so 1250 prints as 12,5%.
    const QList<Geval> gevalle = {
        {{1500, true}, 1000, Taal::AF, {u"Subtotaal"_qs, u"  waarvan BTW"_qs, u"Brenvala 10%"_qs}},
        {{1500, true}, 1000, Taal::EN, {u"Subtotal"_qs, u"  incl. VAT"_qs, u"Tip 10%"_qs}},
        {{1250, false}, 1250, Taal::AF, {u"Subtotaal"_qs, u"BTW 12,5%"_qs, u"Brenvala 12,5%"_qs}},
        {{1250, false}, 0, Taal::EN, {u"Subtotal"_qs, u"VAT 12,5%"_qs, u"Tip 0%"_qs}},
        {{0, false}, 2000, Taal::EN, {u"Subtotal"_qs, u"Tip 20%"_qs}},
    };
    for (const Geval &g : gevalle) {
        const QList<UitslagRy> kry = persoonSomme(p, g.tip, g.btw, g.taal);
        QStringList etikette;
        for (const UitslagRy &ry : kry) {
            etikette << ry.etiket;
            EXPECT_EQ(ry.soort, S::KaartLynGrys);
        }
        EXPECT_EQ(etikette, g.etikette);
        // The subtotal is first and the tip last whether or not a VAT row stands between them. The
        // tip's amount comes from the bill and its percentage from the argument, so R 12,54 holds
        // for each case.
        EXPECT_EQ(kry.first().bedrag, r("R 92,46"));
        EXPECT_EQ(kry.last().bedrag, r("R 12,54"));
    }
    // The last number is how many share the item. The division sign appears for 2 but not for 1 or
    // 0, and the amount is no part of the label.
    EXPECT_EQ(itemEtiket({u"Burger"_qs, 6000, 2}), u"Burger  \u00f72"_qs);
    EXPECT_EQ(itemEtiket({u"Bier (1 van 4)"_qs, 2500, 1}), u"Bier (1 van 4)"_qs);
    EXPECT_EQ(itemEtiket({u"Water"_qs, 333, 0}), u"Water"_qs);
}

TEST(UitslagTekste, SkermTekste)
{
    // `kry` is filled by calling the function while the table is built, so functions with
    // different parameters fit in one list.
    struct Geval {
        QString kry, verwag;
    };
    const QList<Geval> gevalle = {
        {gelykWenk(4, Taal::AF),
         u"Die hele rekening plus brenvala word gelykop tussen die 4 mense verdeel. Wat elkeen gekies het, maak nie saak nie."_qs},
        {gelykWenk(4, Taal::EN),
         u"The whole bill plus tip is split equally between the 4 people. What each picked doesn't matter."_qs},
        {oorWaarskuwing({u"Bier"_qs, u"Wyn"_qs}, Taal::EN),
         u"\u26a0\ufe0f People picked more units together than are on the bill: Bier, Wyn. The price is split by their units; you may want to check it."_qs},
        {oorWaarskuwing({}, Taal::AF), {}},
        {perPersoonKop(3, Taal::AF), u"Per persoon (3)"_qs},
        {betaalTelling(0, Taal::EN), u"0 paid"_qs},
        {herinnerKnoppie(2, Taal::AF), u"💸 Herinner wie nog moet betaal (2)"_qs},
        {ongekiesTitel(1, 1250, Taal::EN), u"1 item ("_qs + r("R 12,50") + u") not picked yet"_qs},
        {ongekiesTitel(3, 3500, Taal::AF), u"3 items ("_qs + r("R 35,00") + u") nog nie gekies nie"_qs},
        {ongekiesSub(true, Taal::AF), u"Word gelykop tussen almal verdeel."_qs},
        {ongekiesSub(false, Taal::EN), u"Split it equally between everyone?"_qs},
        {afhandelTeks(0, 3, false, false, 0, Taal::AF),
         u"Die rekening gaan na jou geskiedenis, en jy kan die afhandeling na die tafel stuur sodat almal dit in hul geskiedenis het.\n\n0 van 3 het al betaal. Jy kan later nog mense as betaal merk."_qs},
        {afhandelTeks(1, 4, false, false, 3500, Taal::EN),
         u"The bill goes to your history, and you can send the settlement to the table so everyone has it in their history.\n\n1 of 4 have paid. You can mark more people as paid later.\n\n\u26a0\ufe0f "_qs
             + r("R 35,00") + u" hasn't been picked yet."_qs},
        {afhandelTeks(0, 0, false, true, 3500, Taal::EN).count(u'\u26a0') == 0 ? u"ok"_qs : u"waarskuwing"_qs,
         u"ok"_qs},
        {afhandelTeks(0, 0, true, false, 3500, Taal::EN).count(u'\u26a0') == 0 ? u"ok"_qs : u"waarskuwing"_qs,
         u"ok"_qs},
        {sonderSkema(u"https://betaal.example/x"_qs), u"betaal.example/x"_qs},
        {sonderSkema(u"betaal.example/https://"_qs), u"betaal.example/https://"_qs},
    };
    // The cases have no names, so a failure prints the index, counted from 0 in the order of the
    // table.
    for (qsizetype i = 0; i < gevalle.size(); ++i)
        EXPECT_EQ(gevalle[i].kry, gevalle[i].verwag) << i;
}
