/*
 * Checks the random byte source and the millisecond clock, first as they are and then with a
 * function put in their place. Passing an empty function brings the default back, which a test
 * that replaced one does before it ends.
 */
#include "core/platform/Klok.h"
#include "core/platform/VeiligeGrepe.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstring>

namespace brenvala::test {
namespace {

TEST(VeiligeGrepe, GeeDieGevraagdeAantalEnHerhaalNie)
{
    for (qint32 n : {1, 6, 12, 32, 1 << 20}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(veiligeGrepe(n).size(), n);
    }
    EXPECT_NE(veiligeGrepe(32), veiligeGrepe(32));
    EXPECT_TRUE(veiligeGrepe(0).isEmpty());
    EXPECT_TRUE(veiligeGrepe(-5).isEmpty());
}

TEST(VeiligeGrepe, BronIsVervangbaarEnHerstelbaar)
{
    // The setter returns the previous source, empty while the default is in use.
    const GrepeBron vorige = stelGrepeBron(
        [](unsigned char *b, qsizetype n) { std::memset(b, 0xAB, static_cast<size_t>(n)); });
    EXPECT_FALSE(vorige);
    EXPECT_EQ(veiligeGrepe(6), QByteArray(6, '\xAB'));

    // A failing source must reach the caller as an exception, not as a short or empty array.
    stelGrepeBron([](unsigned char *, qsizetype) { throw std::runtime_error("getrandom: 38"); });
    EXPECT_THROW(veiligeGrepe(6), std::runtime_error);

    stelGrepeBron({});
    EXPECT_NE(veiligeGrepe(32), QByteArray(32, '\xAB'));
}

TEST(NouMillis, VolgDieStelselklokEnIsVervangbaar)
{
    const qint64 voor = QDateTime::currentMSecsSinceEpoch();
    const qint64 nou = nouMillis();
    EXPECT_GE(nou, voor);
    EXPECT_LE(nou, QDateTime::currentMSecsSinceEpoch());

    qint64 tyd = 1'700'000'000'000;
    // The clock reads `tyd` by reference, so the later step of 4000 shows without setting it
    // again; it must be removed before `tyd` goes.
    stelKlok([&] { return tyd; });
    EXPECT_EQ(nouMillis(), 1'700'000'000'000);
    tyd += 4000;
    EXPECT_EQ(nouMillis(), 1'700'000'004'000);
    EXPECT_TRUE(stelKlok({}));
    EXPECT_GE(nouMillis(), voor);
}

} // namespace
} // namespace brenvala::test
