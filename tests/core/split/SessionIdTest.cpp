/*
 * Checks new table codes, first with the normal byte source and then with a fixed one that makes
 * the result predictable, and the text length a QR code accepts.
 */
#include "core/split/SessionId.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/split/Codec.h"
#include "core/split/Qr.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace brenvala;

namespace {

TEST(SessionId, SixCharactersFromTheAlphabet)
{
    const QRegularExpression vorm(QRegularExpression::anchoredPattern(QString(Codec::TAFEL_KODE_RE)));
    for (int i = 0; i < 200; ++i) {
        const QString id = newSessionId();
        ASSERT_EQ(id.size(), 6);
        EXPECT_TRUE(vorm.match(id).hasMatch()) << id.toStdString();
        for (const QChar c : QStringView(u"IO01"))
            EXPECT_FALSE(id.contains(c)) << id.toStdString();
        EXPECT_EQ(Codec::tafelKode(id), id);
    }
}

// Leaving out I, O, 0 and 1 gives 32 characters, letters before digits. Bytes 0 and 32 both give
// A, 31 and 255 give 9, and 8 and 200 give J.
TEST(SessionId, EachByteModuloThirtyTwo)
{
    const auto vorige = stelGrepeBron([](unsigned char *b, qsizetype n) {
        const unsigned char waardes[] = {0, 31, 32, 255, 8, 200};
        for (qsizetype i = 0; i < n; ++i)
            b[i] = waardes[i % 6];
    });
    const QString id = newSessionId();
    // The byte source is shared by the process, so it is put back before anything can fail.
    stelGrepeBron(vorige);
    EXPECT_EQ(id, QStringLiteral("A9A9JJ"));
}

TEST(Qr, FitsUpToEighteenHundredUnits)
{
    EXPECT_TRUE(Qr::pas(QString(1800, QLatin1Char('Q'))));
    EXPECT_FALSE(Qr::pas(QString(1801, QLatin1Char('Q'))));
    EXPECT_EQ(Qr::MAX_TEKS, 1800);
}

} // namespace
