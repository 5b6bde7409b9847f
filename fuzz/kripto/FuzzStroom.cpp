// Hashes, MAC and stream cipher over arbitrary data cut at arbitrary places: a stream fed in
// pieces must give the one-shot digest, and ChaCha20 (wide paths where the processor has them)
// must equal the portable single blocks and undo itself.
#include "core/kripto/ChaCha20.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/kripto/Sha512.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace brenvala;

namespace {

template <typename Stroom>
auto inStukke(Stroom s, const QByteArray &data, const uint8_t *snye, size_t aantalSnye)
{
    qsizetype by = 0;
    for (size_t i = 0; i < aantalSnye && by < data.size(); ++i) {
        const qsizetype stuk = std::min<qsizetype>(snye[i] * 7, data.size() - by);
        s.voegBy(data.constData() + by, size_t(stuk));
        by += stuk;
    }
    s.voegBy(data.constData() + by, size_t(data.size() - by));
    return s.klaar();
}

template <typename Digest>
bool gelyk(const Digest &d, const QByteArray &b)
{
    return qsizetype(d.size()) == b.size() && std::memcmp(d.data(), b.constData(), d.size()) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // 8 cut sizes, a 4-byte counter, then the message.
    if (size < 12)
        return 0;
    const uint8_t *snye = data;
    uint32_t teller = 0;
    std::memcpy(&teller, data + 8, 4);
    const QByteArray boodskap(reinterpret_cast<const char *>(data + 12), qsizetype(size - 12));

    if (!gelyk(inStukke(Sha256::Stroom(), boodskap, snye, 8), Sha256::hash(boodskap)))
        std::abort();
    if (!gelyk(inStukke(Sha512::Stroom(), boodskap, snye, 8), Sha512::hash(boodskap)))
        std::abort();
    const QByteArray sleutel = boodskap.left(snye[0]);
    if (!gelyk(inStukke(HmacSha256::Stroom(sleutel), boodskap, snye, 8), HmacSha256::mac(sleutel, boodskap)))
        std::abort();

    const QByteArray k(32, char(snye[1]));
    const QByteArray nonce(12, char(snye[2]));
    const QByteArray sifer = ChaCha20::xor_(k, nonce, boodskap, int32_t(teller));
    if (ChaCha20::xor_(k, nonce, sifer, int32_t(teller)) != boodskap)
        std::abort();
    for (qsizetype b = 0; b * 64 < boodskap.size(); ++b) {
        const QByteArray stroom = ChaCha20::blok(k, int32_t(teller + uint32_t(b)), nonce);
        for (qsizetype i = b * 64; i < std::min<qsizetype>(boodskap.size(), b * 64 + 64); ++i)
            if (char(boodskap[i] ^ stroom[i - b * 64]) != sifer[i])
                std::abort();
    }
    return 0;
}
