/*
 * Checks the receipt that StrokieBou::van builds, both from a live settlement and from a settled
 * bill. The fixture stops the clock, because a live receipt is dated now, and restores it after
 * each test. rekening() and uitslag() supply a common starting point, which the tests compare
 * whole or vary by a field or a few. Language and time zone are passed in on each call, so the
 * expected texts don't depend on the machine's settings.
 */
#include "core/boodskappe/StrokieBou.h"

#include "core/platform/Klok.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// 2025-03-07 19:05 in Johannesburg.
constexpr qint64 MAART = 1741367100000;
const QString SONE = QStringLiteral("Africa/Johannesburg");

// An amount as Money.format writes it, with its no-break spaces.
QString R(const char *syfers)
{
    // Spaces between thousands become no-break too, so R("1 234,56") holds two of them. A minus
    // sign goes before the currency letter, which is why callers write "-" + R("2,50").
    return QStringLiteral("R\u00A0") + QString::fromUtf8(syfers).replace(QLatin1Char(' '), QChar(0x00A0));
}

using Pare = QList<QPair<QString, QString>>;

class StrokieBouTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // stelKlok hands back the clock it replaces. TearDown needs it, or the fixed time would
        // carry over into later tests of the same run.
        vorige_ = stelKlok([] { return MAART; });
    }
    void TearDown() override { stelKlok(vorige_); }

    // Has no items on purpose: the bill amount on the live receipt comes from the settlement's
    // billCents.
    static TableBill rekening()
    {
        TableBill b;
        b.sessionId = QStringLiteral("S1");
        b.hostName = QStringLiteral("Thandi");
        return b;
    }

    // The subtotals are 11750 + 2750 = 14500 against a bill of 20500, which gives the 60,00 "not
    // picked yet" row; unclaimedCents isn't set here. Ann's 11750 + 1763 + 1782 make her 15295,
    // and with Ben's 3000 that is the 18295 paid. The settlement's own VAT and tip deliberately
    // differ from the sums over the people, so a receipt that added those up would fail.
    static Settlement uitslag()
    {
        Settlement s;
        s.billCents = 20500;
        s.vatCents = 2700;
        s.vatInclusive = false;
        s.tipCents = 2000;
        s.paidCents = 18295;
        s.people = {PersonBill{QStringLiteral("Ann"),
                               {{QStringLiteral("Burger"), 12000, 1}, {QStringLiteral("Afslag"), -250, 2}},
                               11750,
                               1763,
                               1782,
                               15295,
                               0},
                    PersonBill{QStringLiteral("Ben"), {{QStringLiteral("Castle"), 3000, 0}}, 2750, 0, 250, 3000, 0}};
        return s;
    }

private:
    Klok vorige_;
};

TEST_F(StrokieBouTest, LiveResultWhole)
{
    const Strokie af = StrokieBou::van(rekening(), uitslag(), 1250, {QStringLiteral("ann")},
                                       {QStringLiteral("FNB 123")}, Taal::AF, SONE);
    // Only a share count of 2 or more marks an item: Afslag with 2 gets "÷2", Burger with 1 and
    // Castle with 0 get nothing.
    const Strokie verwag{
        QStringLiteral("Thandi se tafel"),
        QStringLiteral("7 Maart 2025 · 19:05"),
        {{"Rekening", R("205,00")},
         {"BTW", R("27,00")},
         {"Brenvala 12,5%", R("20,00")},
         {"Nog nie gekies nie", R("60,00")}},
        {"Totaal", R("182,95")},
        {StrokiePersoon{
             "Ann", R("152,95"), true, {{"Burger", R("120,00")}, {QStringLiteral("Afslag ÷2"), "-" + R("2,50")}}},
         StrokiePersoon{"Ben", R("30,00"), false, {{"Castle", R("30,00")}}}},
        {QStringLiteral("FNB 123")}};
    EXPECT_EQ(af, verwag) << toString(af).toStdString();

    // The second call changes the language and empties both lists. Amounts and the percentage keep
    // their decimal comma in English.
    const Strokie en = StrokieBou::van(rekening(), uitslag(), 1250, {}, {}, Taal::EN, SONE);
    EXPECT_EQ(en.titel, QStringLiteral("Thandi's table"));
    EXPECT_EQ(en.onderskrif, QStringLiteral("7 March 2025 · 19:05"));
    // The outer brackets are needed, because the macro would otherwise split the braced list at
    // its commas.
    EXPECT_EQ(
        en.opsomming,
        (Pare{{"Bill", R("205,00")}, {"VAT", R("27,00")}, {"Tip 12,5%", R("20,00")}, {"Not picked yet", R("60,00")}}));
    EXPECT_EQ(en.totaal, (QPair<QString, QString>{"Total", R("182,95")}));
    EXPECT_FALSE(en.mense[0].betaal);
    EXPECT_TRUE(en.betaal.isEmpty());
}

TEST_F(StrokieBouTest, LiveSummaryRows)
{
    // Works on a fresh copy of uitslag(), so a case changes only the fields it names and can't
    // affect the next one.
    const auto met = [](auto verander) {
        Settlement s = uitslag();
        verander(s);
        return s;
    };
    // The unpicked row appears only while the bill exceeds the subtotals. With Ann at 17750 the
    // sum is 17750 + 2750 = 20500 and the row goes; at 90000 the difference is negative and the
    // row stays away too. The tip row is expected in every case, even at 0%.
    const struct {
        const char *naam;
        Settlement s;
        qint32 tipBp;
        Pare rye;
    } gevalle[] = {
        {"VAT included gives no row",
         met([](Settlement &s) {
             s.vatInclusive = true;
             // A large amount that would stand out if the VAT row were shown for included VAT.
             s.vatCents = 99999;
         }),
         1250,
         {{"Bill", R("205,00")}, {"Tip 12,5%", R("20,00")}, {"Not picked yet", R("60,00")}}},
        {"VAT added but zero",
         met([](Settlement &s) { s.vatCents = 0; }),
         1250,
         {{"Bill", R("205,00")}, {"Tip 12,5%", R("20,00")}, {"Not picked yet", R("60,00")}}},
        {"subtotals equal the bill",
         met([](Settlement &s) { s.people[0].subtotalCents = 17750; }),
         1250,
         {{"Bill", R("205,00")}, {"VAT", R("27,00")}, {"Tip 12,5%", R("20,00")}}},
        {"subtotals above the bill",
         met([](Settlement &s) { s.people[0].subtotalCents = 90000; }),
         1250,
         {{"Bill", R("205,00")}, {"VAT", R("27,00")}, {"Tip 12,5%", R("20,00")}}},
        {"tip rate 0",
         met([](Settlement &s) {
             s.tipCents = 0;
             s.vatCents = 0;
         }),
         0,
         {{"Bill", R("205,00")}, {"Tip 0%", R("0,00")}, {"Not picked yet", R("60,00")}}},
        {"nobody",
         met([](Settlement &s) {
             // With no people there are no subtotals, so the whole 205,00 counts as not picked.
             s.people.clear();
             s.paidCents = 0;
             s.tipCents = 0;
             s.vatCents = 0;
         }),
         1500,
         {{"Bill", R("205,00")}, {"Tip 15%", R("0,00")}, {"Not picked yet", R("205,00")}}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const Strokie k = StrokieBou::van(rekening(), g.s, g.tipBp, {}, {}, Taal::EN, SONE);
        EXPECT_EQ(k.opsomming, g.rye);
        EXPECT_EQ(k.mense.size(), g.s.people.size());
    }
}

TEST_F(StrokieBouTest, PaidTestLowerCasesOnlyTheName)
{
    // The person's name is lower-cased before the lookup, but the list entries are taken as they
    // are. Callers must therefore pass lower-case names: "Ann" and "ANN" don't match, and neither
    // does "ann " with its trailing space.
    const struct {
        QStringList betaal;
        bool ann;
    } gevalle[] = {{{"ann"}, true}, {{"Ann"}, false}, {{"ANN"}, false}, {{}, false}, {{"ben", "ann "}, false}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.betaal.join(',').toStdString());
        const Strokie k = StrokieBou::van(rekening(), uitslag(), 1250, g.betaal, {}, Taal::AF, SONE);
        EXPECT_EQ(k.mense[0].betaal, g.ann);
    }
}

TEST_F(StrokieBouTest, SettledBill)
{
    SettledBill b;
    b.sessionId = QStringLiteral("S1");
    b.hostName = QStringLiteral("Thandi");
    // One day before the stopped clock, so the expected 6 March shows that a settled receipt takes
    // its date from the bill and not from now.
    b.dateMillis = MAART - 86400000;
    b.tipBp = 1000;
    b.vatBp = 1500;
    // Added VAT at a set rate still gives no VAT row on a settled receipt, unlike on a live one.
    b.vatInclusive = false;
    b.billCents = 123456;
    // The people agree with the summary: tips 10000 + 2346 = 12346 and totals 100000 + 35802 =
    // 135802. Brood tests that an item of zero cents keeps its row.
    b.people = {SettledPerson{"Ann", 100000, 90000, 0, 10000, true, {{"Wyn", 90000, 3}, {"Brood", 0, 1}}},
                SettledPerson{"Ben", 35802, 33456, 0, 2346, false, {}}};
    // The blank second line is expected back unchanged, as payment lines are neither trimmed nor
    // dropped here.
    b.betaalInfo = {QStringLiteral("FNB 123"), QStringLiteral("   ")};
    const Strokie verwag{
        QStringLiteral("Thandi se tafel"),
        QStringLiteral("6 Maart 2025 · 19:05"),
        {{"Rekening", R("1 234,56")}, {"Brenvala 10%", R("123,46")}},
        {"Totaal", R("1 358,02")},
        {StrokiePersoon{"Ann", R("1 000,00"), true, {{QStringLiteral("Wyn ÷3"), R("900,00")}, {"Brood", R("0,00")}}},
         StrokiePersoon{"Ben", R("358,02"), false, {}}},
        {QStringLiteral("FNB 123"), QStringLiteral("   ")}};
    const Strokie k = StrokieBou::van(b, Taal::AF, SONE);
    EXPECT_EQ(k, verwag) << toString(k).toStdString();
    EXPECT_EQ(StrokieBou::van(b, Taal::EN, SONE).opsomming, (Pare{{"Bill", R("1 234,56")}, {"Tip 10%", R("123,46")}}));
}

} // namespace
