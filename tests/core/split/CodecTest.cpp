/*
 * Checks the small text rules that the bill and claim codecs rest on: finding a code in a message,
 * cleaning names, and reading session ids, amounts, payment lines and live codes. Most tests walk
 * a table of inputs and expected results. Readers that throw are called through foutWoord, which
 * turns the exception into a word; others report failure with nullopt, false or an empty list.
 */
#include "core/split/Codec.h"
#include "core/split/Utf8.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace brenvala;

namespace {

// Runs f and names what it threw. GetalFout is caught first and always gives getal, whatever its
// message, while an invalid_argument gives its own text. Exception types not caught here escape
// and fail the test.
template <typename F>
std::string foutWoord(F &&f)
{
    try {
        f();
    } catch (const GetalFout &) {
        return "getal";
    } catch (const std::invalid_argument &e) {
        return e.what();
    }
    return "geen";
}

TEST(CodecFindCode, FindsCodesInsideText)
{
    struct {
        const char *naam;
        QString teks;
        QString prefix;
        std::optional<QString> kode;
    } gevalle[] = {
        {"link then full stop", QStringLiteral("Kies hier: https://x.example/t#QZ1:eNo_-a9. Dankie"),
         QStringLiteral("QZ1:"), QStringLiteral("QZ1:eNo_-a9")},
        {"bare prefix first, later code", QStringLiteral("QZ1: en dan QZ1:abc"), QStringLiteral("QZ1:"),
         QStringLiteral("QZ1:abc")},
        {"code at end", QStringLiteral("QZK:AAAA"), QStringLiteral("QZK:"), QStringLiteral("QZK:AAAA")},
        {"two codes: first", QStringLiteral("QZ1:one QZ1:two"), QStringLiteral("QZ1:"), QStringLiteral("QZ1:one")},
        {"bare prefix at end", QStringLiteral("kode QZ1:"), QStringLiteral("QZ1:"), std::nullopt},
        {"lower case prefix", QStringLiteral("qz1:abc"), QStringLiteral("QZ1:"), std::nullopt},
        {"other prefix", QStringLiteral("QZK:abc"), QStringLiteral("QZ1:"), std::nullopt},
        {"empty text", QString(), QStringLiteral("QZ1:"), std::nullopt},
        {"ends at non-ascii letter", QStringLiteral("QZA:ab\u00e9cd"), QStringLiteral("QZA:"),
         QStringLiteral("QZA:ab")},
        {"prefix inside a run", QStringLiteral("xxQZ1:QZ1:abc"), QStringLiteral("QZ1:"), QStringLiteral("QZ1:QZ1")},
    };
    // A bare prefix is skipped and the search goes on, so a later real code is still found. No
    // boundary is needed before the prefix, and the colon is not a code character: in
    // xxQZ1:QZ1:abc the first prefix is followed by the run QZ1, and the result stops there.
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Codec::findCode(g.teks, g.prefix), g.kode);
    }
}

TEST(CodecClean, ReplacesControlsRemovesInvisiblesAndTrims)
{
    // Controls and line breaks turn into one blank each, so the words around them stay apart,
    // whereas invisible characters vanish without a gap. The zero-width joiner is kept, since
    // joined emoji depend on it. Trimming has to come after the replacement, or a text made only
    // of controls would leave blanks behind. Blanks inside the text are not merged.
    struct {
        const char *naam;
        QString in;
        QString uit;
    } gevalle[] = {
        {"separator between words", QStringLiteral("  Bier\u001FWyn\u200B  "), QStringLiteral("Bier Wyn")},
        {"only blanks and controls", QStringLiteral(" \u001E\t\u001C\u2028 "), QString()},
        {"zwj stays", QStringLiteral("a\u200Db"), QStringLiteral("a\u200Db")},
        {"invisibles go",
         QStringLiteral("a\u00AD\u061C\u180E\u200C\u200E\u200F\u202A\u202E\u2060\u206F\uFFF9\uFFFB\uFEFFb"),
         QStringLiteral("ab")},
        {"c1 controls and line breaks become blanks", QStringLiteral("a\u0085b\u007Fc\u2029d\nd"),
         QStringLiteral("a b c d d")},
        {"trim set beyond QChar::isSpace", QStringLiteral("\u3000\u00A0\u1680\u2000\u200A\u202F\u205Fx\u205F"),
         QStringLiteral("x")},
        {"inner runs stay", QStringLiteral("a   b"), QStringLiteral("a   b")},
        {"nbsp inside stays", QStringLiteral("R\u00A05"), QStringLiteral("R\u00A05")},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Codec::clean(g.in), g.uit);
    }
}

TEST(CodecNaam, CutsAtEightyUnitsEvenInsideAPair)
{
    EXPECT_EQ(Codec::naam(QString(100, QLatin1Char('a'))), QString(80, QLatin1Char('a')));
    EXPECT_EQ(Codec::naam(QStringLiteral("  Anna\u0001 ")), QStringLiteral("Anna"));
    // 79 letters and an emoji: the cut keeps only its high half, which UTF-8 writes as U+FFFD.
    const QString s = QString(79, QLatin1Char('a')) + QStringLiteral("\U0001F600");
    // The emoji takes two UTF-16 units, so the text has 81 and the cut at 80 falls between them.
    const QString n = Codec::naam(s);
    ASSERT_EQ(n.size(), 80);
    EXPECT_TRUE(n.back().isHighSurrogate());
    EXPECT_TRUE(naUtf8(n).endsWith("\xEF\xBF\xBD"));
}

TEST(CodecTafelKode, AcceptsOnlyOneToSixteenAsciiLettersAndDigits)
{
    EXPECT_EQ(Codec::tafelKode(u" AB12cd "), QStringLiteral("AB12cd"));
    EXPECT_EQ(Codec::tafelKode(u"a"), QStringLiteral("a"));
    EXPECT_EQ(Codec::tafelKode(QString(16, QLatin1Char('Z'))), QString(16, QLatin1Char('Z')));
    // Blanks are trimmed only at the ends, so AB 12 fails, as do accented letters and digits of
    // other scripts.
    for (const QString &s :
         {QStringLiteral("AB-12"), QString(), QString(17, QLatin1Char('Z')), QStringLiteral("\u00e9t\u00e9"),
          QStringLiteral("AB 12"), QStringLiteral("\u0661\u0662")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(foutWoord([&] { Codec::tafelKode(s); }), "tafel-kode");
    }
}

TEST(CodecBedrag, ReadsIntegersWithinTheLimits)
{
    // The flag plaaslik lifts both the limit of 1000000000 and the ban on negative amounts, as the
    // row with -1000000001 shows. The word getal means that the text is not a 64-bit integer, and
    // bedrag that it is one but breaks a rule. A leading plus is allowed; blanks, decimal marks
    // and a second sign are not.
    struct {
        const char *s;
        bool negatiefMag;
        bool plaaslik;
        std::optional<qint64> waarde;
        const char *fout;
    } gevalle[] = {
        {"-5", false, false, {}, "bedrag"},
        {"-5", true, false, -5, ""},
        {"1000000000", false, false, 1000000000, ""},
        {"1000000001", false, false, {}, "bedrag"},
        {"1000000001", false, true, 1000000001, ""},
        {"-1000000000", true, false, -1000000000, ""},
        {"-1000000001", true, false, {}, "bedrag"},
        {"-1000000001", false, true, -1000000001, ""},
        {"+7", false, false, 7, ""},
        {"0", false, false, 0, ""},
        {"9223372036854775807", false, true, std::numeric_limits<qint64>::max(), ""},
        {"-9223372036854775808", true, true, std::numeric_limits<qint64>::min(), ""},
        {"9223372036854775808", false, true, {}, "getal"},
        {"-9223372036854775809", true, true, {}, "getal"},
        {"1,5", true, true, {}, "getal"},
        {"1.5", true, true, {}, "getal"},
        {"1 5", true, true, {}, "getal"},
        {" 15", true, true, {}, "getal"},
        {"15 ", true, true, {}, "getal"},
        {"", true, true, {}, "getal"},
        {"-", true, true, {}, "getal"},
        {"+-1", true, true, {}, "getal"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.s);
        const QString s = QString::fromLatin1(g.s);
        if (g.waarde) {
            // Called directly, so an unexpected exception fails the test.
            EXPECT_EQ(Codec::bedrag(s, g.negatiefMag, g.plaaslik), *g.waarde);
        } else {
            EXPECT_EQ(foutWoord([&] { Codec::bedrag(s, g.negatiefMag, g.plaaslik); }), g.fout);
        }
    }
    // Digits of other scripts are not decimal digits here.
    EXPECT_EQ(foutWoord([] { Codec::bedrag(u"\u0661\u0662", true, true); }), "getal");
}

TEST(CodecLeesInt, ThirtyTwoBitRange)
{
    EXPECT_EQ(Codec::leesInt(u"2147483647"), 2147483647);
    EXPECT_EQ(Codec::leesInt(u"-2147483648"), std::numeric_limits<qint32>::min());
    // One past the largest 32-bit value gives nullopt; it does not wrap round to a negative
    // number.
    EXPECT_EQ(Codec::leesInt(u"2147483648"), std::nullopt);
    EXPECT_EQ(Codec::leesInt(u"+0"), 0);
    EXPECT_EQ(Codec::leesInt(u"12a"), std::nullopt);
}

TEST(CodecBetaalReels, CleansCutsDropsAndKeepsTen)
{
    EXPECT_TRUE(Codec::betaalReels(std::nullopt).isEmpty());
    EXPECT_TRUE(Codec::betaalReels(u"").isEmpty());
    // Splits into three pieces. The middle one is blank after cleaning and is dropped, and the
    // control character in the last one becomes a blank.
    const QString drie = QStringLiteral(" FNB 123 \u001C   \u001C\tPayShap x\u0007y ");
    EXPECT_EQ(Codec::betaalReels(drie), (QStringList{QStringLiteral("FNB 123"), QStringLiteral("PayShap x y")}));
    QStringList twaalf;
    for (int i = 0; i < 12; ++i)
        twaalf << QString::number(i);
    // Lines after the tenth are dropped and the first ten keep their order.
    EXPECT_EQ(Codec::betaalReels(twaalf.join(Codec::LYS)), twaalf.mid(0, 10));
    const QString lank(250, QLatin1Char('b'));
    // A line is cut at 200 characters.
    EXPECT_EQ(Codec::betaalReels(lank), QStringList{lank.left(200)});
}

TEST(CodecGeheim, WholeLiveCodeOnly)
{
    const QString b(43, QLatin1Char('A'));
    const QString hex = QStringLiteral("0123456789abcdef0123456789abcdef");
    // 43 + 32 + 2 + 41 makes 118; the dash and underscore open the last part of 43.
    const QString goed = b + hex + QStringLiteral("-_") + QString(41, QLatin1Char('z'));
    EXPECT_EQ(goed.size(), 118);
    EXPECT_TRUE(Codec::isGeheim(goed));
    // A regular expression ending in $ can match before a final line feed, so this case makes sure
    // that the whole text is compared.
    EXPECT_FALSE(Codec::isGeheim(goed + QLatin1Char('\n')));
    EXPECT_FALSE(Codec::isGeheim(goed + QLatin1Char('A')));
    EXPECT_FALSE(Codec::isGeheim(goed.left(117)));
    QString hoofletters = goed;
    // Index 50 lies in the hex part, which covers 43 to 74. A capital A would be allowed in the
    // parts on either side.
    hoofletters[50] = QLatin1Char('A');
    EXPECT_FALSE(Codec::isGeheim(hoofletters)) << "the table id is lower-case hex";
    EXPECT_FALSE(Codec::isGeheim(u""));
}

} // namespace
