/*
 * Checks the zlib packer and unpacker against each other and pins the error word for each kind of
 * bad input. Most tests pack generated text, damage or cut the result, and pass it to uitpakWoord,
 * which turns an exception into a string that can be compared. The size limit is tested at its
 * edge and against a highly compressed input.
 */
#include "core/platform/Zlib.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <stdexcept>
#include <string>

namespace brenvala::test {
namespace {

// The error word of `zlibUitpak`, or "ok".
std::string uitpakWoord(const QByteArray &data, qint32 limiet)
{
    try {
        zlibUitpak(data, limiet);
        return "ok";
    } catch (const std::invalid_argument &e) {
        return e.what();
    } catch (const std::runtime_error &e) {
        // The prefix keeps a runtime_error from matching an expected word, even when its message
        // is the same.
        return std::string("runtime: ") + e.what();
    }
}

QByteArray teksVan(int grepe)
{
    QByteArray b;
    b.reserve(grepe);
    // The separator is a literal of its own, because \x1f directly followed by B would be read as
    // one longer hex escape. The last round may overshoot, so the result is cut to the exact
    // length afterwards.
    for (int i = 0; b.size() < grepe; ++i)
        b += QByteArray::number(i) + "\x1f" + "Burger en skyfies\x1e";
    b.truncate(grepe);
    return b;
}

TEST(ZlibPak, KopIs78DaEnRondteGeeInsetTerug)
{
    for (const QByteArray &in : {QByteArray(), QByteArray("a"), teksVan(100000)}) {
        SCOPED_TRACE(in.size());
        const QByteArray pak = zlibPak(in);
        ASSERT_GE(pak.size(), 2);
        EXPECT_EQ(static_cast<unsigned char>(pak[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(pak[1]), 0xDA);
        EXPECT_EQ(zlibUitpak(pak, in.size()), in);
    }
}

TEST(ZlibUitpak, Grense)
{
    // The limit is inclusive: 10000 bytes fit a limit of 10000 but not 9999. A negative limit
    // refuses even empty output, yet empty input is reported as leeg before the limit counts.
    const QByteArray in = teksVan(10000);
    const QByteArray pak = zlibPak(in);
    EXPECT_EQ(uitpakWoord(pak, 10000), "ok");
    EXPECT_EQ(uitpakWoord(pak, 9999), "te groot");
    EXPECT_EQ(uitpakWoord(pak, -1), "te groot");
    EXPECT_EQ(uitpakWoord(zlibPak({}), 0), "ok");
    EXPECT_EQ(uitpakWoord(zlibPak({}), -1), "te groot");
    EXPECT_EQ(uitpakWoord(QByteArray(), 1000), "leeg");
    EXPECT_EQ(uitpakWoord(QByteArray(), -1), "leeg");
}

TEST(ZlibUitpak, SlegteInsette)
{
    const QByteArray pak = zlibPak(teksVan(10000));
    QByteArray geenKop = "hello world";
    QByteArray trailerOmgeruil = pak;
    // Only the last checksum byte changes, so the compressed data still unpacks and the Adler-32
    // comparison has to catch it.
    trailerOmgeruil[trailerOmgeruil.size() - 1] = static_cast<char>(trailerOmgeruil.back() ^ 0x01);
    // Header 78 BB: FDICT set, so the inflater asks for a preset dictionary.
    QByteArray woordeboek = QByteArray::fromHex("78bb00000001");
    const struct {
        const char *naam;
        QByteArray data;
        const char *woord;
    } gevalle[] = {
        {"net die kop", pak.left(2), "afgekap"},
        {"geen zlib-kop", geenKop, "afgekap of beskadig"},
        {"verkeerde kontrolesom", trailerOmgeruil, "afgekap of beskadig"},
        {"vooraf-woordeboek", woordeboek, "afgekap of beskadig"},
        {"nulle", QByteArray(64, '\0'), "afgekap of beskadig"},
    };
    // The 64 zero bytes pass the header's modulo 31 check, but their method number is 0 instead of
    // 8.
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(uitpakWoord(g.data, 1 << 20), g.woord);
    }
}

TEST(ZlibUitpak, ElkeAfkappingFaalMetEenVanDieTweeWoorde)
{
    // Random bytes barely compress, so most cuts end with output in the last step.
    QByteArray in(20000, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (auto &c : in)
        c = static_cast<char>(rng.bounded(256));
    in += teksVan(20000);
    const QByteArray pak = zlibPak(in);
    int afgekap = 0;
    int beskadig = 0;
    // Starts at 1 because empty input has its own word, and stops before the full length, which
    // would unpack. The first 64 cuts are tried one by one, later ones 97 bytes apart.
    for (qsizetype n = 1; n < pak.size(); n += (n < 64 ? 1 : 97)) {
        const std::string woord = uitpakWoord(pak.left(n), 1 << 20);
        SCOPED_TRACE(n);
        ASSERT_TRUE(woord == "afgekap" || woord == "afgekap of beskadig") << woord;
        (woord == "afgekap" ? afgekap : beskadig)++;
    }
    EXPECT_GT(afgekap, 0);
    EXPECT_GT(beskadig, 0);
}

TEST(ZlibUitpak, ByteNaDieStroomWordGeignoreer)
{
    const QByteArray in = teksVan(5000);
    EXPECT_EQ(zlibUitpak(zlibPak(in) + "ekstra rommel", 5000), in);
}

TEST(ZlibUitpak, BomStopBinneEenStukNaDieGrens)
{
    // 72 MiB of zeros packs into about 70 KiB; expansion must stop at the cap.
    const QByteArray bom = zlibPak(QByteArray(72 << 20, '\0'));
    ASSERT_LT(bom.size(), 100000);
    EXPECT_EQ(uitpakWoord(bom, 262144), "te groot");
    // This cap is 64 MiB, still 8 MiB below the full output.
    EXPECT_EQ(uitpakWoord(bom, 67108864), "te groot");
}

} // namespace
} // namespace brenvala::test
