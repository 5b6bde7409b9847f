// The path each primitive takes follows the processor and BRENVALA_KRIPTO_SONDER; the test
// suite runs once per setting (see CMakeLists.txt), so every path this machine has is checked.
#include "core/kripto/ChaCha20.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/kripto/Sha512.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

using namespace brenvala;

namespace {

bool afgeskakel(const std::string &naam)
{
    const std::string sonder = "," + qgetenv("BRENVALA_KRIPTO_SONDER").toStdString() + ",";
    return sonder.find("," + naam + ",") != std::string::npos;
}

TEST(KriptoPad, VolgVerwerkerEnOmgewing)
{
    std::string chacha = "draagbaar";
    std::string sha256 = "draagbaar";
    std::string sha512 = "draagbaar";
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && !afgeskakel("avx512"))
        chacha = "avx512";
    else if (__builtin_cpu_supports("avx2") && !afgeskakel("avx2"))
        chacha = "avx2";
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 29)) && __builtin_cpu_supports("sse4.1")
        && !afgeskakel("shani"))
        sha256 = "shani";
    if (__builtin_cpu_supports("bmi2") && !afgeskakel("bmi2"))
        sha512 = "bmi2";
#endif
    EXPECT_EQ(ChaCha20::pad(), chacha);
    EXPECT_EQ(Sha256::pad(), sha256);
    EXPECT_EQ(Sha512::pad(), sha512);
    RecordProperty("chacha20", ChaCha20::pad());
    RecordProperty("sha256", Sha256::pad());
    RecordProperty("sha512", Sha512::pad());
}

// A stream fed in pieces of every shape gives the one-shot digest.
TEST(KriptoPad, StroomInStukke)
{
    QByteArray data(3000, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 131 + (i >> 7));
    const QByteArray sleutel = "sleutel";
    struct Geval {
        qsizetype lengte;
        qsizetype stuk; // piece size; the last piece may be shorter
    };
    const Geval gevalle[] = {{0, 1},   {1, 1},     {55, 7},    {56, 56},  {63, 1},    {64, 63},    {65, 64},
                             {111, 3}, {112, 100}, {127, 128}, {128, 65}, {129, 127}, {1000, 129}, {3000, 1000}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(testing::Message() << g.lengte << " in pieces of " << g.stuk);
        const QByteArray m = data.left(g.lengte);
        Sha256::Stroom s256;
        Sha512::Stroom s512;
        HmacSha256::Stroom mac(sleutel);
        s256.voegBy(nullptr, 0); // nothing to add, nothing read
        s512.voegBy(nullptr, 0);
        for (qsizetype i = 0; i < m.size(); i += g.stuk) {
            const QByteArray stuk = m.mid(i, g.stuk);
            s256.voegBy(stuk);
            s512.voegBy(stuk);
            mac.voegBy(stuk);
        }
        const auto d256 = s256.klaar();
        const auto d512 = s512.klaar();
        const auto dmac = mac.klaar();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(d256.data()), 32), Sha256::hash(m));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(d512.data()), 64), Sha512::hash(m));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(dmac.data()), 32), HmacSha256::mac(sleutel, m));
        // After klaar a stream starts over: the empty message, and the MAC keeps its key.
        EXPECT_EQ(s256.klaar(), Sha256::Stroom().klaar());
        EXPECT_EQ(mac.voegBy(m).klaar(), dmac);
    }
}

// Lengths around the vector groups (8 and 16 blocks) and a counter that wraps inside a group.
TEST(KriptoPad, ChaCha20GroepGrense)
{
    const QByteArray sleutel(32, '\x5a');
    const QByteArray nonce(12, '\x13');
    for (const qsizetype lengte : {511, 512, 513, 1023, 1024, 1025, 1536, 1600, 2048 + 63}) {
        for (const int32_t teller : {0, -3, -9}) {
            SCOPED_TRACE(testing::Message() << lengte << " bytes from counter " << teller);
            const QByteArray stroom = ChaCha20::xor_(sleutel, nonce, QByteArray(lengte, '\0'), teller);
            ASSERT_EQ(stroom.size(), lengte);
            for (qsizetype b = 0; b * 64 < lengte; ++b) {
                const QByteArray blok = ChaCha20::blok(sleutel, int32_t(uint32_t(teller) + uint32_t(b)), nonce);
                ASSERT_EQ(stroom.mid(b * 64, 64), blok.left(std::min<qsizetype>(64, lengte - b * 64))) << "block " << b;
            }
        }
    }
}

} // namespace
