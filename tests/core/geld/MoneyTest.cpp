/*
 * Checks how amounts typed by hand become cents, and how cents and rates become text.
 * sanitizeInput reduces typed text to digits with at most one decimal comma, two decimals and nine
 * digits before the comma; parseToCents and teVeelSyfers accept the raw text as well, and
 * teVeelSyfers reports when there were more digits than that. In the other direction format and
 * formatPercent write a decimal comma, and format groups thousands with U+00A0.
 */
#include "core/geld/Money.h"

#include "QStringDruk.h"

#include <gtest/gtest.h>

#include <limits>

namespace brenvala {
namespace {

// · in the tables stands for U+00A0.
QString nbsp(const char *s)
{
    return QString::fromUtf8(s).replace(QStringLiteral("·"), QStringLiteral("\u00A0"));
}

struct Getik {
    const char *typed;
    const char *sonderMinus;
    const char *metMinus;
    // Keeps the sign even where sonderMinus has lost it, as parseToCents is given the typed text
    // itself.
    qint64 cents;
    // True from the tenth digit before the comma; leading zeros do not count.
    bool teVeel;
};

TEST(Money, TypedTextSanitisesParsesAndCountsDigits)
{
    // One separator alone is decimal, so 1.234 is 1,23. The same one repeated before groups of
    // three is grouping, so 1.234.567 is 1234567, and of two kinds the last is decimal. When a
    // group has the wrong size, as in 1,234,56, the first separator becomes the decimal one and
    // the rest is cut, giving 1,23. Extra decimals are cut, not rounded. A minus counts only with
    // nothing but white space before it, so x-5 is 5.
    const Getik gevalle[] = {
        {"", "", "", 0, false},
        {"abc", "", "", 0, false},
        {"12,5", "12,5", "12,5", 1250, false},
        {"  -12,5", "12,5", "-12,5", -1250, false},
        {"-", "", "-", 0, false},
        {"5-", "5", "5", 500, false},
        {"12.", "12,", "12,", 1200, false},
        {".5", "0,5", "0,5", 50, false},
        {",", "0,", "0,", 0, false},
        {"000", "0", "0", 0, false},
        {"0012,30", "12,30", "12,30", 1230, false},
        {"1.234", "1,23", "1,23", 123, false},
        {"12,345", "12,34", "12,34", 1234, false},
        {"12,3456", "12,34", "12,34", 1234, false},
        {"1.234.567", "1234567", "1234567", 123456700, false},
        {"1,234,567", "1234567", "1234567", 123456700, false},
        {"1,234,56", "1,23", "1,23", 123, false},
        {"1.234,56", "1234,56", "1234,56", 123456, false},
        {"1,234.56", "1234,56", "1234,56", 123456, false},
        {"12.34,56", "12,34", "12,34", 1234, false},
        {"R 1 234,50", "1234,50", "1234,50", 123450, false},
        {"1 000.000", "1000,00", "1000,00", 100000, false},
        {"1 234 567 890", "123456789", "123456789", 12345678900, true},
        // Beyond the table: other white space before the minus, other scripts' digits,
        // a line feed, leading zeros that do not count, and text far too long.
        {"\u00A0\u3000-7", "7", "-7", -700, false},
        {"\t-\u0663,\u0665", "\u0663,\u0665", "-\u0663,\u0665", -350, false},
        {"\U0001D7D7,5", "\U0001D7D7,5", "\U0001D7D7,5", 950, false},
        {"12\n", "12", "12", 1200, false},
        {"0000000000123", "123", "123", 12300, false},
        {"\u0660\u0661", "\u0660\u0661", "\u0660\u0661", 100, false},
        {"x-5", "5", "5", 500, false},
        {"9999999999,999", "999999999,99", "999999999,99", 99999999999, true},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.typed);
        const QString typed = QString::fromUtf8(g.typed);
        EXPECT_EQ(Money::sanitizeInput(typed, false), QString::fromUtf8(g.sonderMinus));
        EXPECT_EQ(Money::sanitizeInput(typed, true), QString::fromUtf8(g.metMinus));
        EXPECT_EQ(Money::parseToCents(typed), g.cents);
        EXPECT_EQ(Money::teVeelSyfers(typed), g.teVeel);
    }
}

TEST(Money, SanitisedTextIsCanonical)
{
    // Sanitising twice changes nothing, and the result always reads back to the same cents.
    const char *gevalle[] = {"1.234,56", "R 12", "-0,5", "1,234,567", "12.", "1 000.000", "--5"};
    for (const char *g : gevalle) {
        SCOPED_TRACE(g);
        // The minus is allowed here, as otherwise "-0,5" would come back as 50 cents instead of
        // -50.
        const QString een = Money::sanitizeInput(QString::fromUtf8(g), true);
        EXPECT_EQ(Money::sanitizeInput(een, true), een);
        EXPECT_EQ(Money::parseToCents(een), Money::parseToCents(QString::fromUtf8(g)));
    }
}

TEST(Money, FormatsAmounts)
{
    struct Geval {
        qint64 cents;
        const char *metSimbool;
        const char *sonder;
    };
    // The smallest qint64 has no positive counterpart, so format cannot get its digits by simply
    // negating it; the last row guards that.
    const Geval gevalle[] = {
        {0, "R·0,00", "0,00"},
        {5, "R·0,05", "0,05"},
        {-5, "-R·0,05", "-0,05"},
        {123456, "R·1·234,56", "1·234,56"},
        {-123456789, "-R·1·234·567,89", "-1·234·567,89"},
        {100000000000, "R·1·000·000·000,00", "1·000·000·000,00"},
        {std::numeric_limits<qint64>::max(), "R·92·233·720·368·547·758,07", "92·233·720·368·547·758,07"},
        {std::numeric_limits<qint64>::min(), "-R·92·233·720·368·547·758,08", "-92·233·720·368·547·758,08"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.cents);
        EXPECT_EQ(Money::format(g.cents, true), nbsp(g.metSimbool));
        EXPECT_EQ(Money::format(g.cents, false), nbsp(g.sonder));
    }
    EXPECT_EQ(Money::format(250), nbsp("R·2,50")) << "the symbol is on by default";
}

TEST(Money, FormatsRates)
{
    // Zeros at the end of the fraction go, those inside it stay: 1250 is 12,5% but 1005 is 10,05%.
    const std::pair<qint32, const char *> gevalle[] = {
        {0, "0%"},     {5, "0,05%"},     {10, "0,1%"},      {50, "0,5%"},
        {100, "1%"},   {1005, "10,05%"}, {1205, "12,05%"},  {1250, "12,5%"},
        {1500, "15%"}, {1550, "15,5%"},  {-1250, "-12,5%"}, {std::numeric_limits<qint32>::min(), "-21474836,48%"},
    };
    for (const auto &[bp, teks] : gevalle) {
        SCOPED_TRACE(bp);
        EXPECT_EQ(Money::formatPercent(bp), QString::fromUtf8(teks));
    }
}

TEST(Money, VatRateFieldReadsPercentages)
{
    // The settings keep the sanitised text cut to 5 characters and read it as basis points.
    EXPECT_EQ(Money::parseToCents(Money::sanitizeInput(QStringLiteral("15")).left(5)), 1500);
    EXPECT_EQ(Money::parseToCents(Money::sanitizeInput(QStringLiteral("15,5")).left(5)), 1550);
}

} // namespace
} // namespace brenvala
