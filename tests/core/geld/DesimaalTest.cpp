/*
 * Pins down Desimaal, a decimal number of 34 significant digits: which texts lees accepts, how
 * arithmetic and afgerond round, and when a value is refused. Most cases read a text with lees,
 * work on the value and compare what plat writes, which shows trailing zeros that == ignores. Text
 * of the wrong shape throws std::invalid_argument, while a value out of range or a division by
 * zero throws RekenFout.
 */
#include "core/geld/Desimaal.h"

#include "QStringDruk.h"

#include <gtest/gtest.h>

#include <limits>

namespace brenvala {
namespace {

Desimaal d(const char *s)
{
    return Desimaal::lees(QString::fromLatin1(s));
}
QString nulle(qsizetype n)
{
    return QString(n, u'0');
}

TEST(Desimaal, ReadsPlainTextExactlyAndWritesItWithoutExponent)
{
    const std::pair<const char *, const char *> gevalle[] = {
        {"0", "0"},
        {"12", "12"},
        {"12.50", "12.50"},
        {"-3", "-3"},
        {".5", "0.5"},
        {"12.", "12"},
        {"0.0012", "0.0012"},
        {"-0", "0"},
        {"-0.000", "0.000"},
        {"000123.4500", "123.4500"},
        {"1234567890123456789012345678901234", "1234567890123456789012345678901234"},
    };
    // Trailing zeros survive, but leading ones and the sign of a zero do not: "-0.000" becomes
    // "0.000".
    for (const auto &[in, uit] : gevalle) {
        SCOPED_TRACE(in);
        EXPECT_EQ(d(in).plat(), QString::fromLatin1(uit));
    }
    EXPECT_EQ(Desimaal::lees(QStringLiteral("1") + nulle(40)).plat(), QStringLiteral("1") + nulle(40));
}

TEST(Desimaal, MoreThan34SignificantDigitsAreRoundedOnReading)
{
    // The 34th digit is 4 and the dropped one 5, so rounding half to even would have stayed at 4.
    // In the next case the dropped part is 4999, which rounds down in one step; rounding digit by
    // digit would have carried it up.
    EXPECT_EQ(d("12345678901234567890123456789012345").plat(), QStringLiteral("12345678901234567890123456789012350"));
    EXPECT_EQ(d("12345678901234567890123456789012344999").plat(),
              QStringLiteral("12345678901234567890123456789012340000"));
    EXPECT_EQ(d("0.99999999999999999999999999999999995").plat(), QStringLiteral("1.000000000000000000000000000000000"));
    EXPECT_EQ(d("-1.00000000000000000000000000000000050").plat(),
              QStringLiteral("-1.000000000000000000000000000000001"));
}

TEST(Desimaal, RefusesAnyOtherShapeOnReading)
{
    // The library itself would read "+5", "1e5", "inf" and leading blanks, and give NaN
    // without a flag for the rest.
    for (const char *s :
         {"", "-", ".", "1,5", "5 ", " 5", "abc", "+5", "1e5", "inf", "NaN", "1.2.3", "--1", "\xd9\xa3"}) {
        SCOPED_TRACE(s);
        // Read as UTF-8 and not through d(), since the last entry is a single non-ASCII digit in
        // two bytes, which Latin-1 would turn into two other characters.
        EXPECT_THROW(Desimaal::lees(QString::fromUtf8(s)), std::invalid_argument);
    }
}

TEST(Desimaal, ArithmeticRoundsTo34DigitsHalfAwayFromZero)
{
    EXPECT_EQ((d("1") / d("3")).plat(), QStringLiteral("0.") + QString(34, u'3'));
    EXPECT_EQ((d("2") / d("3")).plat(), QStringLiteral("0.") + QString(33, u'6') + u'7');
    EXPECT_EQ((d("-2") / d("3")).plat(), QStringLiteral("-0.") + QString(33, u'6') + u'7');
    // A tie: 34 digits and a final 5 round away from zero.
    const Desimaal groot = d("1000000000000000000000000000000000"); // 10^33
    EXPECT_EQ((groot * d("10") + d("5")).plat(), QStringLiteral("10000000000000000000000000000000010"));
    EXPECT_EQ((-(groot * d("10")) - d("5")).plat(), QStringLiteral("-10000000000000000000000000000000010"));
    EXPECT_EQ((d("0.1") + d("0.2")), d("0.3"));
    EXPECT_EQ(d("2"), d("2.00"));
    // Values that compare equal need equal hashes, or a QHash could miss 2.00 when the key was
    // stored as 2.
    EXPECT_EQ(qHash(d("2")), qHash(d("2.00")));
    EXPECT_EQ(qHash(d("0")), qHash(d("-0.000")));
    EXPECT_TRUE(d("-1") < d("0.5"));
    EXPECT_EQ(d("-5").abs(), d("5"));
}

TEST(Desimaal, FaultsBecomeRekenFout)
{
    // The library answers these with infinity and a flag rather than an error.
    EXPECT_THROW(d("1") / d("0"), RekenFout);
    EXPECT_THROW(d("1") / d("-0.00"), RekenFout);
    const Desimaal reus = Desimaal::lees(QStringLiteral("1") + nulle(6000));
    EXPECT_THROW(reus * reus, RekenFout);
    // 10^6144 is the largest power of ten that fits, so one more zero is refused already on
    // reading.
    EXPECT_THROW(Desimaal::lees(QStringLiteral("1") + nulle(6145)), RekenFout);
    EXPECT_NO_THROW(Desimaal::lees(QStringLiteral("1") + nulle(6144)));
    EXPECT_THROW(reus.skuif(1000), RekenFout);
    // Underflow quietly gives 0.
    const Desimaal klein = Desimaal::lees(QStringLiteral("0.") + nulle(5999) + u'1');
    EXPECT_TRUE((klein * klein).isNul());
    EXPECT_TRUE(Desimaal::lees(QStringLiteral("0.") + nulle(7000) + u'1').isNul());
}

TEST(Desimaal, RoundsToDecimalsEvenForLargeValues)
{
    // Quantize of a value near 10^28 or more to 6 decimals would give NaN.
    const Desimaal groot = Desimaal::lees(QStringLiteral("1") + nulle(30));
    // 10^30 with 6 decimals would take 37 digits, so it must come back unchanged.
    EXPECT_EQ(groot.afgerond(6).plat(), QStringLiteral("1") + nulle(30));
    // With 28 digits before the point there is room for 6 after it, so lees has already rounded
    // the tail 123456789 to 123457 and afgerond only has to keep it.
    EXPECT_EQ(d("1234567890123456789012345678.123456789").afgerond(6).plat(),
              QStringLiteral("1234567890123456789012345678.123457"));
    EXPECT_EQ(d("0.0000005").afgerond(6).plat(), QStringLiteral("0.000001"));
    EXPECT_EQ(d("-0.0000005").afgerond(6).plat(), QStringLiteral("-0.000001"));
    EXPECT_EQ(d("-0.0000004").afgerond(6).teken(), 0);
    EXPECT_EQ(d("1.5").afgerond(6).plat(), QStringLiteral("1.5"));
}

TEST(Desimaal, ExactIntegersAndShifts)
{
    EXPECT_EQ(Desimaal::vanInt(std::numeric_limits<qint64>::min()).presies64(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(d("9223372036854775807").presies64(), std::numeric_limits<qint64>::max());
    // One above the qint64 maximum. presies64 throws rather than wrap or cut: 12.5 is refused too,
    // while 12.00 is whole and gives 12.
    EXPECT_THROW(d("9223372036854775808").presies64(), RekenFout);
    EXPECT_THROW(d("12.5").presies64(), RekenFout);
    EXPECT_EQ(d("12.00").presies64(), 12);
    EXPECT_EQ(Desimaal::vanInt(12345).skuif(-2).plat(), QStringLiteral("123.45"));
    EXPECT_EQ(d("5").skuif(-2).skuif(-2).plat(), QStringLiteral("0.0005"));
    EXPECT_EQ(d("1.5").skuif(3).presies64(), 1500);
}

} // namespace
} // namespace brenvala
