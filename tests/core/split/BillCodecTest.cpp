/*
 * Checks the text codes for bills and claims in both directions. A struct is written as separated
 * fields, wrapped under a prefix and read back by the matching decoder. To test the reader on its
 * own, rou and rouKeuse wrap handwritten text; to test the writer on its own, teksVan unwraps a
 * code so that its layout can be compared. The flag passed to decodeBill chooses between the
 * strict rules for received codes and the wider ones for stored codes.
 */
#include "core/split/B64.h"
#include "core/split/Codec.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// US separates fields, RS starts each item record, and FS separates the payment lines that share
// one header field.
const QString US(Codec::VELD);
const QString RS(Codec::REKORD);
const QString FS(Codec::LYS);

// The parts are 43, 32 and 43 characters, 118 in all, with lower-case hex in the middle. The
// reader drops a live code of any other shape.
const QString LEWENDIG = QString(43, QLatin1Char('k')) + QStringLiteral("0123456789abcdef0123456789abcdef")
    + QString(43, QLatin1Char('_'));

// A bill code from a raw message text, to reach what the encoder never writes.
QString rou(const QString &teks)
{
    return Codec::omraam(Codec::BILL_PREFIX, teks);
}
QString rouKeuse(const QString &teks)
{
    return Codec::omraam(Codec::CLAIM_PREFIX, teks);
}
QString teksVan(const QString &kode, QLatin1String prefix)
{
    return Codec::ontraam(kode, prefix, Codec::PLAASLIK_MAX);
}

TableBill voorbeeld()
{
    // Every text here is already clean and within its limits, so decoding must give an equal bill.
    // The live code stays empty, and tests that need one set it themselves.
    return TableBill{QStringLiteral("ABC234"),
                     QStringLiteral("Anna"),
                     1500,
                     {{QStringLiteral("Burger"), 12000, 1, false},
                      {QStringLiteral("Bier"), 10000, 4, false},
                      {QStringLiteral("Water"), 1000, 1, true},
                      {QStringLiteral("Afslag"), -2000, 1, false}},
                     1500,
                     true,
                     {QStringLiteral("FNB 62000000000"), QStringLiteral("PayShap anna@fnb")},
                     QString()};
}

TEST(BillCodec, RoundTripOfACleanBill)
{
    // The same bill has to read identically under the received and the stored rules.
    for (const bool plaaslik : {false, true}) {
        SCOPED_TRACE(plaaslik);
        TableBill b = voorbeeld();
        EXPECT_EQ(Codec::decodeBill(Codec::encodeBill(b), plaaslik), b);
        b.lewendig = LEWENDIG;
        b.vatInclusive = false;
        b.hostName = QStringLiteral("\U0001F600 Zo\u00eb");
        EXPECT_EQ(Codec::decodeBill(Codec::encodeBill(b), plaaslik), b);
    }
    const QString kode = Codec::encodeBill(voorbeeld());
    // The prefix is spelled out instead of taken from BILL_PREFIX, so changing that constant fails
    // here.
    EXPECT_TRUE(kode.startsWith(QLatin1String("QZ1:")));
    EXPECT_EQ(Codec::findCode(kode, u"QZ1:"), kode) << "only base64url characters after the prefix";
}

TEST(BillCodec, WritesTheLayoutByteForByte)
{
    TableBill b = voorbeeld();
    // The encoder cleans names before writing. Without that, the US inside this name would start a
    // new field and shift the quantity; here it becomes a blank that is then trimmed away.
    b.items = {{QStringLiteral(" Bier\u001F "), 10000, 4, false}, {QStringLiteral("Water"), 1000, 1, true}};
    // An FS inside a payment line becomes a blank, otherwise one line would come back as two.
    b.betaalInfo = {QStringLiteral("FNB\u001C1"), QStringLiteral("x")};
    // Header order is version, session id, host, tip, VAT, inclusive flag, payment lines. An
    // item's last flag is written only when true, so Bier ends after its quantity, while Water
    // needs its quantity of 1 written to hold the flag's place.
    EXPECT_EQ(teksVan(Codec::encodeBill(b), Codec::BILL_PREFIX),
              QStringLiteral("1") + US + "ABC234" + US + "Anna" + US + "1500" + US + "1500" + US + "1" + US + "FNB 1"
                  + FS + "x" + RS + "Bier" + US + "10000" + US + "4" + RS + "Water" + US + "1000" + US + "1" + US
                  + "1");
    // The live code is an eighth field that exists only when set, which leaves the layout above
    // unchanged for bills without one.
    b.lewendig = LEWENDIG;
    const auto kop = teksVan(Codec::encodeBill(b), Codec::BILL_PREFIX).split(RS)[0].split(US);
    EXPECT_EQ(kop.size(), 8);
    EXPECT_EQ(kop[7], LEWENDIG);
    b.lewendig.clear();
    b.items.clear();
    b.betaalInfo.clear();
    // The payment field is written even when empty, so the text ends in a separator. With no items
    // there is no RS at all.
    EXPECT_EQ(teksVan(Codec::encodeBill(b), Codec::BILL_PREFIX),
              QStringLiteral("1") + US + "ABC234" + US + "Anna" + US + "1500" + US + "1500" + US + "1" + US);
    EXPECT_EQ(Codec::decodeBill(Codec::encodeBill(b), false)->items, QList<BillItem>{});
}

TEST(BillCodec, ReadsShortAndOddHeaders)
{
    // Four fields are enough for a bill. Missing later fields mean VAT 0, VAT inclusive, no
    // payment lines and no live code.
    const auto b = Codec::decodeBill(rou(QStringLiteral("1") + US + "T1" + US + "Host" + US + "1000"), false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->vatBp, 0);
    EXPECT_TRUE(b->vatInclusive);
    EXPECT_TRUE(b->betaalInfo.isEmpty());
    EXPECT_TRUE(b->lewendig.isEmpty());

    // A malformed optional field falls back to its default instead of costing the whole bill: VAT
    // abc reads as 0, and a live code one character short is dropped. Only a flag of exactly 0
    // means that VAT is not included. Fields after the live code are ignored.
    struct {
        const char *naam;
        QString kop;
        qint32 vat;
        bool ingesluit;
        QString lewendig;
    } gevalle[] = {
        {"vat not a number", US + "abc" + US + "0", 0, false, {}},
        {"inclusive anything but 0", US + "1500" + US + "true", 1500, true, {}},
        {"bad live code", US + "0" + US + "1" + US + US + LEWENDIG.left(117), 0, true, {}},
        {"live code with a line feed", US + "0" + US + "1" + US + US + LEWENDIG + "\n", 0, true, {}},
        {"good live code, extra fields", US + "0" + US + "1" + US + US + LEWENDIG + US + "x", 0, true, LEWENDIG},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const auto d = Codec::decodeBill(rou(QStringLiteral("1") + US + "T1" + US + "Host" + US + "1000" + g.kop),
                                         false);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->vatBp, g.vat);
        EXPECT_EQ(d->vatInclusive, g.ingesluit);
        EXPECT_EQ(d->lewendig, g.lewendig);
    }
}

TEST(BillCodec, ReadsItemFields)
{
    const QString kop = QStringLiteral("1") + US + "T1" + US + "Host" + US + "0";
    // The quantity x of A falls back to 1. The last flag counts only on a positive amount, so B at
    // 0 and C at -5 lose it while D at 300 keeps it. A fifth field is ignored, and an item may
    // have an empty name.
    const auto b = Codec::decodeBill(rou(kop + RS + "A" + US + "100" + US + "x" + RS + "B" + US + "0" + US + "1" + US
                                         + "1" + RS + "C" + US + "-5" + US + "1" + US + "1" + RS + "D" + US + "300" + US
                                         + "2" + US + "1" + US + "ekstra" + RS + "" + US + "+7"),
                                     false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->items,
              (QList<BillItem>{{QStringLiteral("A"), 100, 1, false},
                               {QStringLiteral("B"), 0, 1, false},
                               {QStringLiteral("C"), -5, 1, false},
                               {QStringLiteral("D"), 300, 2, true},
                               {QString(), 7, 1, false}}));
    const auto lank = Codec::decodeBill(rou(kop + RS + QString(81, QLatin1Char('n')) + US + "1"), false);
    ASSERT_TRUE(lank);
    // An overlong name is cut to 80 characters; it does not refuse the bill.
    EXPECT_EQ(lank->items[0].name.size(), 80);
}

// Each limit at its edge decodes and one past it gives no bill.
TEST(BillCodec, LimitsAtAndPastTheirEdges)
{
    const auto kop = [](const QString &tip, const QString &vat) {
        return QStringLiteral("1") + US + "T1" + US + "Host" + US + tip + US + vat;
    };
    // A valid header with zero tip and VAT, so that the rows built on it can fail only because of
    // their items.
    const QString k = kop(QStringLiteral("0"), QStringLiteral("0"));
    const auto items = [](int n) {
        QString t;
        for (int i = 0; i < n; ++i)
            t += RS + "i" + US + "1";
        return t;
    };
    // The two flags are the expected results under the received and the stored rules. Stored codes
    // may exceed the item count and the amount limit, have a total below zero and carry an odd
    // session id. Bad tips, VAT rates, quantities, versions and unreadable cents are refused under
    // both.
    struct {
        const char *naam;
        QString teks;
        bool ontvang;
        bool plaaslik;
    } gevalle[] = {
        {"tip 10000", kop("10000", "0"), true, true},
        {"tip 10001", kop("10001", "0"), false, false},
        {"tip -1", kop("-1", "0"), false, false},
        {"tip missing", QStringLiteral("1") + US + "T1" + US + "Host", false, false},
        {"tip not a number", kop("x", "0"), false, false},
        {"vat 5000", kop("0", "5000"), true, true},
        {"vat 5001", kop("0", "5001"), false, false},
        {"vat -1", kop("0", "-1"), false, false},
        {"500 items", k + items(500), true, true},
        {"501 items", k + items(501), false, true},
        {"item 1000000000", k + RS + "i" + US + "1000000000", true, true},
        {"item 1000000001", k + RS + "i" + US + "1000000001", false, true},
        {"item -1000000000", k + RS + "i" + US + "1000" + RS + "i" + US + "-1000", true, true},
        {"item -1000000001", k + RS + "a" + US + "1000000000" + RS + "i" + US + "-1000000001", false, true},
        {"total below 0", k + RS + "i" + US + "100" + RS + "d" + US + "-101", false, true},
        {"total exactly 0", k + RS + "i" + US + "100" + RS + "d" + US + "-100", true, true},
        {"qty 999", k + RS + "i" + US + "1" + US + "999", true, true},
        {"qty 1000", k + RS + "i" + US + "1" + US + "1000", false, false},
        {"qty 0", k + RS + "i" + US + "1" + US + "0", false, false},
        {"cents missing", k + RS + "i", false, false},
        {"cents not a number", k + RS + "i" + US + "1,50", false, false},
        {"session id of 16", QStringLiteral("1") + US + QString(16, 'S') + US + "H" + US + "0", true, true},
        {"session id of 17", QStringLiteral("1") + US + QString(17, 'S') + US + "H" + US + "0", false, true},
        {"session id with hyphen", QStringLiteral("1") + US + "AB-12" + US + "H" + US + "0", false, true},
        {"empty session id", QStringLiteral("1") + US + US + "H" + US + "0", false, true},
        {"version 2", QStringLiteral("2") + US + "T1" + US + "H" + US + "0", false, false},
        {"version 01", QStringLiteral("01") + US + "T1" + US + "H" + US + "0", false, false},
        {"empty text", QString(), false, false},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Codec::decodeBill(rou(g.teks), false).has_value(), g.ontvang);
        EXPECT_EQ(Codec::decodeBill(rou(g.teks), true).has_value(), g.plaaslik);
    }
    // Stored session ids skip the letters-and-digits rule but are still trimmed.
    EXPECT_EQ(Codec::decodeBill(rou(QStringLiteral("1") + US + " AB-12 " + US + "H" + US + "0"), true)->sessionId,
              QStringLiteral("AB-12"));
}

TEST(BillCodec, InflateCapsForReceivedAndStoredCodes)
{
    // A message text of exactly the received cap in UTF-8 bytes, and one byte more.
    const QString kop = QStringLiteral("1") + US + "T1" + US + "Host" + US + "0" + RS;
    const QString stert = US + QStringLiteral("100");
    // Everything here is ASCII, so the QString length equals the UTF-8 byte count. The filler sits
    // in an item name, which would be cut and not refused, so the size cap alone decides between
    // the two texts.
    const int vul = Codec::ONTVANG_MAX - int(kop.size() + stert.size());
    const QString presies = kop + QString(vul, QLatin1Char('n')) + stert;
    const QString oor = kop + QString(vul + 1, QLatin1Char('n')) + stert;
    EXPECT_TRUE(Codec::decodeBill(rou(presies), false));
    EXPECT_FALSE(Codec::decodeBill(rou(oor), false));
    EXPECT_TRUE(Codec::decodeBill(rou(oor), true));

    // A bomb: 64 MiB of zeros compresses to about 64 KiB and fails fast under either cap.
    const QString bom = Codec::BILL_PREFIX + B64::encode(Codec::deflate(QByteArray(Codec::PLAASLIK_MAX + 1, '\0')));
    // Base64 turns 3 bytes into 4 characters, so 64 KiB becomes roughly 87000 characters.
    EXPECT_LT(bom.size(), 200000);
    EXPECT_FALSE(Codec::decodeBill(bom, false));
    EXPECT_FALSE(Codec::decodeBill(bom, true));
}

TEST(BillCodec, DamagedCodesGiveNoBill)
{
    const QString kode = Codec::encodeBill(voorbeeld());
    // Starts at 4, the length of the prefix, so the first case is a bare prefix without data.
    for (qsizetype n = 4; n < kode.size(); ++n)
        EXPECT_FALSE(Codec::decodeBill(kode.left(n), true)) << n;
    const QString alfabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    // Adler-32 catches every single-bit change of the content: a flip either breaks the
    // code or falls in bits nobody reads (padding of the last character or deflate block).
    for (qsizetype i = 4; i < kode.size(); ++i) {
        for (int bis = 0; bis < 6; ++bis) {
            QString k = kode;
            const qsizetype w = alfabet.indexOf(k[i]);
            // The alphabet must stay in base64url order, because the index is the character's
            // 6-bit value. Flipping one of six bits always gives another valid index: A is 0, and
            // with bit 5 flipped it becomes 32, which is g.
            k[i] = alfabet[w ^ (1 << bis)];
            const auto b = Codec::decodeBill(k, true);
            EXPECT_TRUE(!b || *b == voorbeeld()) << i << " " << bis;
        }
    }
    EXPECT_FALSE(Codec::decodeBill(u"QZ1:!!!!", false));
    // AAAA is valid base64 for three zero bytes, so this fails at unpacking, whereas the
    // exclamation marks above are not code characters at all.
    EXPECT_FALSE(Codec::decodeBill(u"QZ1:AAAA", false));
}

TEST(BillCodec, FindsTheFirstBillCodeInText)
{
    TableBill a = voorbeeld();
    TableBill b = voorbeeld();
    b.sessionId = QStringLiteral("TWEE");
    // The full stop after the first code is outside the alphabet and so ends it.
    const QString teks = QStringLiteral("Sluit aan: https://x.example/t#") + Codec::encodeBill(a)
        + QStringLiteral(".\nOf: ") + Codec::encodeBill(b);
    EXPECT_EQ(Codec::decodeBill(teks, false)->sessionId, QStringLiteral("ABC234"));
    EXPECT_EQ(Codec::findCode(teks, Codec::BILL_PREFIX), Codec::encodeBill(a));
    const Claim c{QStringLiteral("ABC234"), QStringLiteral("Ben"), {1}, {}, {}};
    // Both codes are intact, so the prefix is what keeps each decoder from reading the other kind.
    EXPECT_FALSE(Codec::decodeBill(Codec::encodeClaim(c), false));
    EXPECT_FALSE(Codec::decodeClaim(Codec::encodeBill(a)));
}

TEST(ClaimCodec, RoundTripAndLayout)
{
    // Picks are written in ascending order, each followed by its count if it has one. The count
    // for 5 is dropped because 5 is not picked, and the zero count for 7 is left out, which gives
    // 1:2,3,7.
    const Claim c{
        QStringLiteral("ABC234"), QStringLiteral("Ben"), {3, 1, 7}, QStringLiteral("DEV234"), {{1, 2}, {5, 3}, {7, 0}}};
    EXPECT_EQ(teksVan(Codec::encodeClaim(c), Codec::CLAIM_PREFIX),
              QStringLiteral("1") + US + "ABC234" + US + "Ben" + US + "1:2,3,7" + US + "DEV234");
    const auto d = Codec::decodeClaim(Codec::encodeClaim(c));
    ASSERT_TRUE(d);
    // The result is not equal to the input claim, since only the count that was written comes
    // back.
    EXPECT_EQ(*d, (Claim{c.sessionId, c.person, c.itemIds, c.van, {{1, 2}}}));

    const Claim leeg{QStringLiteral("ABC234"), QStringLiteral("Ben"), {}, {}, {}};
    // The picks field is written even when empty, because the reader needs four fields, but an
    // empty sender adds no fifth one.
    EXPECT_EQ(teksVan(Codec::encodeClaim(leeg), Codec::CLAIM_PREFIX),
              QStringLiteral("1") + US + "ABC234" + US + "Ben" + US);
    EXPECT_EQ(Codec::decodeClaim(Codec::encodeClaim(leeg)), leeg);
}

TEST(ClaimCodec, ReadsThePicksField)
{
    const QString kop = QStringLiteral("1") + US + "T1" + US + "Ben" + US;
    struct {
        const char *keuses;
        // Holds the picked ids and their counts; nullopt means that the whole claim is refused.
        std::optional<std::pair<std::set<qint32>, std::map<qint32, qint32>>> uit;
    } gevalle[] = {
        {"3,1,3", std::pair{std::set<qint32>{1, 3}, std::map<qint32, qint32>{}}},
        {"2:3,2:5", std::pair{std::set<qint32>{2}, std::map<qint32, qint32>{{2, 5}}}},
        {"2:5,2", std::pair{std::set<qint32>{2}, std::map<qint32, qint32>{{2, 5}}}},
        {"  ", std::pair{std::set<qint32>{}, std::map<qint32, qint32>{}}},
        {"0,499:999", std::pair{std::set<qint32>{0, 499}, std::map<qint32, qint32>{{499, 999}}}},
        {"+4", std::pair{std::set<qint32>{4}, std::map<qint32, qint32>{}}},
        {"2:0", std::nullopt},
        {"2:1000", std::nullopt},
        {"500", std::nullopt},
        {"-1", std::nullopt},
        {"1:2:3", std::nullopt},
        {"1,", std::nullopt},
        {",1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1:", std::nullopt},
        {"a", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // Repeated ids merge: 2:3,2:5 keeps the later count, and in 2:5,2 the bare repeat leaves 5 in
    // place. Ids run from 0 to 499, in line with the limit of 500 items. A field of blanks means
    // no picks, yet a blank beside a number refuses the claim.
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.keuses);
        const auto c = Codec::decodeClaim(rouKeuse(kop + QString::fromLatin1(g.keuses)));
        // Must be an ASSERT, since the block below reads both optionals after testing only one.
        ASSERT_EQ(c.has_value(), g.uit.has_value());
        if (c) {
            EXPECT_EQ(c->itemIds, g.uit->first);
            EXPECT_EQ(c->aantal, g.uit->second);
        }
    }
}

TEST(ClaimCodec, PersonSessionAndSender)
{
    const auto lees = [](const QString &teks) { return Codec::decodeClaim(rouKeuse(teks)); };
    // The picks field may be empty but not absent.
    EXPECT_FALSE(lees(QStringLiteral("1") + US + "T1" + US + "Ben"));
    // Blanks and a zero-width space clean to an empty name, and a claim needs a person.
    EXPECT_FALSE(lees(QStringLiteral("1") + US + "T1" + US + " \u200B " + US + "1"));
    EXPECT_FALSE(lees(QStringLiteral("1") + US + "T-1" + US + "Ben" + US + "1"));
    EXPECT_FALSE(lees(QStringLiteral("2") + US + "T1" + US + "Ben" + US + "1"));
    EXPECT_FALSE(Codec::decodeClaim(u""));
    // Overlong texts are cut, not refused: the person from 90 to 80 characters and the sender from
    // 20 to 16. The sixth field is ignored.
    const auto c = lees(QStringLiteral("1") + US + " T1 " + US + QString(90, 'b') + US + "1" + US + QString(20, 'v')
                        + US + "ekstra");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sessionId, QStringLiteral("T1"));
    EXPECT_EQ(c->person, QString(80, 'b'));
    EXPECT_EQ(c->van, QString(16, 'v'));
    EXPECT_EQ(lees(QStringLiteral("1") + US + "T1" + US + "Ben" + US + "1")->van, QString());
}

TEST(ClaimCodec, DamagedCodesGiveNoClaim)
{
    // The only count belongs to a picked id, so an undamaged code decodes to exactly this claim,
    // as the comparison below needs.
    const Claim c{QStringLiteral("ABC234"), QStringLiteral("Ben"), {1, 4}, QStringLiteral("DEV234"), {{4, 2}}};
    const QString kode = Codec::encodeClaim(c);
    // Starts at 0, so cuts inside the prefix are covered too.
    for (qsizetype n = 0; n < kode.size(); ++n)
        EXPECT_FALSE(Codec::decodeClaim(kode.left(n))) << n;
    const QString alfabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    for (qsizetype i = 4; i < kode.size(); ++i) {
        for (int bis = 0; bis < 6; ++bis) {
            QString k = kode;
            k[i] = alfabet[alfabet.indexOf(k[i]) ^ (1 << bis)];
            const auto d = Codec::decodeClaim(k);
            EXPECT_TRUE(!d || *d == c) << i << " " << bis;
        }
    }
    const QString bom = Codec::CLAIM_PREFIX + B64::encode(Codec::deflate(QByteArray(4 << 20, 'a')));
    EXPECT_FALSE(Codec::decodeClaim(bom));
}

TEST(ClaimCodec, ReceivedCapHoldsForPicks)
{
    const QString kop = QStringLiteral("1") + US + "T1" + US + "Ben" + US + "1" + US;
    // One byte over the cap, all ASCII. The filler is the sender, which would only be cut to 16
    // characters, so size is the sole reason for refusal; dropping one character lands exactly on
    // the cap.
    const QString groot = kop + QString(Codec::ONTVANG_MAX - int(kop.size()) + 1, QLatin1Char('v'));
    EXPECT_FALSE(Codec::decodeClaim(rouKeuse(groot)));
    EXPECT_TRUE(Codec::decodeClaim(rouKeuse(groot.chopped(1))));
}

} // namespace
