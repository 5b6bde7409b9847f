/*
 * Pins the text form of a settled bill and the limits its decoder keeps. Expected texts are built
 * by hand from the Codec separators, wrapped under the settlement prefix by rou() and handed to
 * SettledCodec::decode. The second argument of decode chooses the limits: false applies caps on
 * counts, amounts and text size that true lets pass, while a malformed text is refused under both.
 * The helpers build a head and append people to it, so a test can vary one value and leave the
 * rest valid.
 */
#include "core/split/SettledCodec.h"
#include "core/split/Codec.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

const QString US(Codec::VELD);
const QString RS(Codec::REKORD);
const QString FS(Codec::LYS);
const QString GS(Codec::GROEP);

// Wraps a plain text under the settlement prefix, so that decode() gets as far as the text itself
// and a refusal is due to its content or its size.
QString rou(const QString &teks)
{
    return Codec::omraam(Codec::SETTLED_PREFIX, teks);
}

// Aggregate initialisation goes by position, so a field added or moved in SettledBill must be
// followed here. The sums agree: Anna's 9246 plus 1254 tip is her total of 10500, Ben's 11556 plus
// 1444 is 13000. The VAT is contained in the subtotal, not added to it: 9246 * 1500 / 11500 =
// 1206.
SettledBill voorbeeld()
{
    return SettledBill{QStringLiteral("ABC234"),
                       QStringLiteral("Anna"),
                       1766112000000,
                       1000,
                       1500,
                       true,
                       24500,
                       {{QStringLiteral("Anna"),
                         10500,
                         9246,
                         1206,
                         1254,
                         false,
                         {{QStringLiteral("Burger"), 6000, 2},
                          {QStringLiteral("Bier (1 van 4)"), 2500, 1},
                          {QStringLiteral("Afslag"), -754, 3}}},
                        {QStringLiteral("Ben"), 13000, 11556, 1507, 1444, true, {}}},
                       {QStringLiteral("FNB 62000000000")}};
}

TEST(SettledCodec, RoundTripAndLayout)
{
    const SettledBill b = voorbeeld();
    for (const bool plaaslik : {false, true})
        EXPECT_EQ(SettledCodec::decode(SettledCodec::encode(b), plaaslik), b) << plaaslik;
    // Compares the unwrapped text character by character, since a round trip alone would still
    // pass if encoder and decoder changed together. Payment lines are last in the struct but close
    // the head record here. Ben has no lines, yet his record ends in a separator: the field is
    // written empty, not left out.
    EXPECT_EQ(Codec::ontraam(SettledCodec::encode(b), Codec::SETTLED_PREFIX, Codec::ONTVANG_MAX),
              QStringLiteral("1") + US + "ABC234" + US + "Anna" + US + "1766112000000" + US + "1000" + US + "1500" + US
                  + "1" + US + "24500" + US + "FNB 62000000000" + RS + "Anna" + US + "10500" + US + "9246" + US + "1206"
                  + US + "1254" + US + "0" + US + "Burger" + FS + "6000" + FS + "2" + GS + "Bier (1 van 4)" + FS
                  + "2500" + FS + "1" + GS + "Afslag" + FS + "-754" + FS + "3" + RS + "Ben" + US + "13000" + US
                  + "11556" + US + "1507" + US + "1444" + US + "1" + US);
    // No people and no payment lines must come back as empty lists, not as a refusal.
    SettledBill leeg = b;
    leeg.people.clear();
    leeg.betaalInfo.clear();
    EXPECT_EQ(SettledCodec::decode(SettledCodec::encode(leeg), false), leeg);
}

// Gives eight fields, the fewest a head may have; the payment lines are left off. The arguments
// are raw text, so a test can pass values outside the range.
QString kop(const QString &tip = QStringLiteral("0"), const QString &vat = QStringLiteral("0"),
            const QString &totaal = QStringLiteral("0"))
{
    return QStringLiteral("1") + US + "T1" + US + "Host" + US + "5" + US + tip + US + vat + US + "1" + US + totaal;
}

// Starts with the record separator, so the result can be appended straight to kop() or to another
// person. With the default empty line text it still has seven fields, the fewest a person may
// have.
QString persoon(const QString &totaal = QStringLiteral("0"), const QString &sub = QStringLiteral("0"),
                const QString &vat = QStringLiteral("0"), const QString &tip = QStringLiteral("0"),
                const QString &lyne = QString())
{
    return RS + "P" + US + totaal + US + sub + US + vat + US + tip + US + "0" + US + lyne;
}

QString mense(int n)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += persoon();
    return t;
}

// join() puts the separator between lines and not after the last; n = 0 gives an empty text.
QString lyne(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("i") + FS + "1" + FS + "1";
    return l.join(GS);
}

TEST(SettledCodec, LimitsAtAndPastTheirEdges)
{
    // ontvang is the outcome expected with plaaslik false, plaaslik the one with true. Where they
    // differ, the text is well formed but past a cap: 201 people, 501 lines, an amount beyond
    // 1000000000, a negative total. Where both are false, neither reading can use it: a tip rate
    // outside 0 to 10000, a VAT rate over 5000, a share count outside 1 to 999, missing fields.
    // Surplus fields of a person or a line are ignored.
    struct {
        const char *naam;
        QString teks;
        bool ontvang;
        bool plaaslik;
    } gevalle[] = {
        {"eight head fields", kop(), true, true},
        {"seven head fields", QStringLiteral("1") + US + "T1" + US + "H" + US + "5" + US + "0" + US + "0" + US + "1",
         false, false},
        {"200 people", kop() + mense(200), true, true},
        {"201 people", kop() + mense(201), false, true},
        {"500 lines", kop() + persoon("0", "0", "0", "0", lyne(500)), true, true},
        {"501 lines", kop() + persoon("0", "0", "0", "0", lyne(501)), false, true},
        {"tip 10000, vat 5000", kop("10000", "5000"), true, true},
        {"tip 10001", kop("10001"), false, false},
        {"vat 5001", kop("0", "5001"), false, false},
        {"negative tip rate", kop("-1"), false, false},
        {"bill 1000000000", kop("0", "0", "1000000000"), true, true},
        {"bill 1000000001", kop("0", "0", "1000000001"), false, true},
        {"negative bill", kop("0", "0", "-1"), false, true},
        {"negative total", kop() + persoon("-1"), false, true},
        {"negative vat", kop() + persoon("0", "0", "-1"), false, true},
        {"negative tip", kop() + persoon("0", "0", "0", "-1"), false, true},
        {"subtotal -1000000000", kop() + persoon("0", "-1000000000"), true, true},
        {"subtotal -1000000001", kop() + persoon("0", "-1000000001"), false, true},
        {"share -1000000000", kop() + persoon("0", "0", "0", "0", "d" + FS + "-1000000000" + FS + "1"), true, true},
        {"share 1000000001", kop() + persoon("0", "0", "0", "0", "d" + FS + "1000000001" + FS + "1"), false, true},
        {"shared with 999", kop() + persoon("0", "0", "0", "0", "d" + FS + "1" + FS + "999"), true, true},
        {"shared with 0", kop() + persoon("0", "0", "0", "0", "d" + FS + "1" + FS + "0"), false, false},
        {"shared with 1000", kop() + persoon("0", "0", "0", "0", "d" + FS + "1" + FS + "1000"), false, false},
        {"line of two fields", kop() + persoon("0", "0", "0", "0", "d" + FS + "1"), false, false},
        {"line with extra fields", kop() + persoon("0", "0", "0", "0", "d" + FS + "1" + FS + "1" + FS + "x"), true,
         true},
        {"person of six fields", kop() + RS + "P" + US + "0" + US + "0" + US + "0" + US + "0" + US + "0", false, false},
        {"person with extra fields", kop() + persoon() + US + "x", true, true},
        {"trailing record separator", kop() + persoon() + RS, false, false},
        {"session id with hyphen",
         QStringLiteral("1") + US + "T-1" + US + "H" + US + "5" + US + "0" + US + "0" + US + "1" + US + "0", false,
         false},
        {"date not a number",
         QStringLiteral("1") + US + "T1" + US + "H" + US + "x" + US + "0" + US + "0" + US + "1" + US + "0", false,
         false},
        {"negative date",
         QStringLiteral("1") + US + "T1" + US + "H" + US + "-5" + US + "0" + US + "0" + US + "1" + US + "0", true,
         true},
        {"version 2", QStringLiteral("2") + kop().mid(1), false, false},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(SettledCodec::decode(rou(g.teks), false).has_value(), g.ontvang);
        EXPECT_EQ(SettledCodec::decode(rou(g.teks), true).has_value(), g.plaaslik);
    }
}

// A flag is set by "1"; the word "true" reads as false, for the bill and for a person alike.
// Spaces around the session id and the host name are trimmed, and a head of eight fields means no
// payment lines.
TEST(SettledCodec, FlagsAndOptionalFields)
{
    const auto b = SettledCodec::decode(rou(QStringLiteral("1") + US + " T1 " + US + " Host " + US + "5" + US + "0" + US
                                            + "0" + US + "true" + US + "0" + RS + "P" + US + "0" + US + "0" + US + "0"
                                            + US + "0" + US + "true" + US),
                                        false);
    // Must be an ASSERT, because the checks below dereference the result.
    ASSERT_TRUE(b);
    EXPECT_EQ(b->sessionId, QStringLiteral("T1"));
    EXPECT_EQ(b->hostName, QStringLiteral("Host"));
    EXPECT_FALSE(b->vatInclusive);
    EXPECT_FALSE(b->people[0].paid);
    EXPECT_TRUE(b->betaalInfo.isEmpty());
}

TEST(SettledCodec, InflateCapAndTheFirstSettlementCode)
{
    // The person is complete with its seven fields; the filler goes into an eighth, which the
    // decoder ignores, so that size alone decides the outcome.
    const QString begin = kop() + RS + "P" + US + "0" + US + "0" + US + "0" + US + "0" + US + "0" + US + "d" + FS + "1"
        + FS + "1" + US;
    // Comes to exactly ONTVANG_MAX + 1 characters: what begin leaves free, plus one. The text is
    // ASCII, so characters and bytes count the same. With one character chopped off it is at the
    // cap, which is still accepted.
    const QString oor = begin + QString(Codec::ONTVANG_MAX - int(begin.size()) + 1, QLatin1Char('x'));
    EXPECT_FALSE(SettledCodec::decode(rou(oor), false));
    EXPECT_TRUE(SettledCodec::decode(rou(oor), true));
    EXPECT_TRUE(SettledCodec::decode(rou(oor.chopped(1)), false));

    SettledBill a = voorbeeld();
    SettledBill b = voorbeeld();
    b.sessionId = QStringLiteral("TWEE");
    const Claim c{QStringLiteral("X1"), QStringLiteral("Ben"), {}, {}, {}};
    // One message with a claim and two settlements: the claim is passed over, and ABC234 wins over
    // TWEE because it comes first.
    const QString teks = Codec::encodeClaim(c) + QStringLiteral(" ") + SettledCodec::encode(a) + QStringLiteral(" ")
        + SettledCodec::encode(b);
    EXPECT_EQ(SettledCodec::decode(teks, false)->sessionId, QStringLiteral("ABC234"));
    EXPECT_FALSE(SettledCodec::decode(Codec::encodeClaim(c), false));
    const QString kode = SettledCodec::encode(a);
    // A code cut short anywhere must be refused even under the looser limits, or a half-copied
    // message could give a partial bill.
    for (qsizetype n = 4; n < kode.size(); ++n)
        EXPECT_FALSE(SettledCodec::decode(kode.left(n), true)) << n;
}

// The host name is held equal to what Codec::naam makes of it, so the rule for names stays in one
// place. Line names are cut at 80 characters and payment lines at 200, and a payment line of
// nothing but a space is dropped.
TEST(SettledCodec, NamesAndPaymentLinesComeBackAsTheyAreRead)
{
    SettledBill b = voorbeeld();
    b.hostName = QStringLiteral(" Anna\u001E ") + QString(90, 'a');
    b.people[0].lines[0].name = QString(85, 'n');
    b.betaalInfo = {QStringLiteral(" "), QString(250, 'p')};
    const auto d = SettledCodec::decode(SettledCodec::encode(b), false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->hostName, Codec::naam(b.hostName));
    EXPECT_EQ(d->people[0].lines[0].name, QString(80, 'n'));
    EXPECT_EQ(d->betaalInfo, QStringList{QString(200, 'p')});
}

} // namespace
