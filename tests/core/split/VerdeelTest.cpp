/*
 * Checks how an amount in cents is divided by weight with no cent lost, and the
 * multiply-then-divide step that keeps this exact for products beyond 64 bits. Shares are rounded
 * down, and the cents left over go one each to positive weights, from a start that rotates.
 */
#include "core/split/Verdeel.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace brenvala;

namespace {

constexpr qint64 MAKS = std::numeric_limits<qint64>::max();

// The start is draai modulo the number of weights, zero weights included, and wraps for negatives:
// -7 with three weights starts at index 2. For 2000 over 10000, 12500 and 4000 the rounded shares
// 754, 943 and 301 leave 2 cents; draai 4 starts at index 1, giving 944 and 302. The size of the
// remainder plays no part. When the weights are all zero, nothing is handed out.
TEST(Verdeel, SpareCentsGoToPositiveWeightsFromTheRotationStart)
{
    struct {
        qint64 total;
        QList<qint64> gewigte;
        qint32 draai;
        QList<qint64> dele;
    } gevalle[] = {
        {10, {1, 1, 1}, 1, {3, 4, 3}},
        {10, {1, 1, 1}, 0, {4, 3, 3}},
        {10, {1, 1, 1}, -1, {3, 3, 4}},
        {10, {1, 1, 1}, -7, {3, 3, 4}},
        {10, {1, 0, 1, 1}, 4, {4, 0, 3, 3}},
        {10, {1, 0, 1, 1}, 1, {3, 0, 4, 3}},
        {1000, {2, 1}, 0, {667, 333}},
        {2000, {10000, 12500, 4000}, 4, {754, 944, 302}},
        {100, {0, 0}, 5, {0, 0}},
        {100, {}, 3, {}},
        {0, {5, 7}, 1, {0, 0}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.total);
        EXPECT_EQ(Settle::verdeel(g.total, g.gewigte, g.draai), g.dele);
    }
}

TEST(Verdeel, SharesAlwaysAddUpForLargeValues)
{
    // The weights add up to just under MAKS, so their sum still fits while total times weight does
    // not.
    const QList<qint64> gewigte{MAKS / 3, MAKS / 3, MAKS / 3 - 5, 0, 1};
    const auto dele = Settle::verdeel(MAKS - 1, gewigte, 2);
    qint64 som = 0;
    for (const qint64 d : dele)
        som += d;
    EXPECT_EQ(som, MAKS - 1);
    EXPECT_EQ(dele[3], 0);
}

TEST(Verdeel, NegativeInputFailsThroughMulDiv)
{
    EXPECT_THROW(Settle::verdeel(-1, {1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(Settle::verdeel(10, {2, -1}, 0), std::invalid_argument);
}

TEST(MulDiv, ExactBeyondSixtyFourBitProducts)
{
    EXPECT_EQ(mulDiv(qint64(1) << 62, 4, 8), qint64(1) << 61);
    EXPECT_EQ(mulDiv(MAKS, MAKS, MAKS), MAKS);
    EXPECT_EQ(mulDiv(MAKS, MAKS - 1, MAKS), MAKS - 1);
    // The result is rounded down: 9000000000000000000 / 7 drops its fraction, as 21 / 2 gives 10
    // below.
    EXPECT_EQ(mulDiv(3000000000, 3000000000, 7), 1285714285714285714);
    EXPECT_EQ(mulDiv(7, 3, 2), 10);
    EXPECT_EQ(mulDiv(0, 5, 1), 0);
    EXPECT_EQ(mulDiv(5, 0, 1), 0);
    EXPECT_EQ(mulDiv(0, MAKS, MAKS), 0);
}

TEST(MulDiv, Failures)
{
    // Turns the outcome into a word, so that the message is checked and not just the exception
    // type; "geen" means nothing was thrown.
    const auto woord = [](qint64 a, qint64 b, qint64 c) {
        try {
            mulDiv(a, b, c);
        } catch (const std::invalid_argument &e) {
            return std::string(e.what());
        }
        return std::string("geen");
    };
    EXPECT_EQ(woord(qint64(1) << 62, 4, 1), "antwoord te groot");
    // The smallest overflow: the quotient is MAKS + 1, one past what the result can hold.
    EXPECT_EQ(woord(MAKS, MAKS, MAKS - 1), "antwoord te groot");
    EXPECT_EQ(woord(1, 1, 0), "Failed requirement.");
    EXPECT_EQ(woord(-1, 1, 1), "Failed requirement.");
    EXPECT_EQ(woord(1, -1, 1), "Failed requirement.");
    EXPECT_EQ(woord(1, 1, -3), "Failed requirement.");
}

} // namespace
