// Each primitive runs as "ons/<name>" (our code) and "openssl/<name>" (the reference), Ed25519
// also as "sodium/<name>" (libsodium); after the run a table gives ours / reference per primitive
// (1.0 = as fast, 2.0 = twice as slow).
#include "core/kripto/ChaCha20.h"
#include "core/kripto/Ed25519.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/kripto/Sha512.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sodium.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace brenvala;

namespace {

// Fixed, repeatable filler: byte i is saad + 31 * i, cut to 8 bits. vul(64, 1) starts 1, 32, 63,
// 94; as 31 is odd, the pattern repeats only after 256 bytes.
QByteArray vul(qsizetype n, char saad)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(saad + i * 31);
    return b;
}

// A view for the C interfaces, not a copy: the pointer holds only while the array lives unchanged.
const auto *u8(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

// Shared by all the implementations, so that a ratio compares work on the same bytes. The key,
// nonce and seed lengths (32, 12 and 32) are repeated as literals in calls below and must change
// with them.
const QByteArray boodskap64 = vul(64, 1);
const QByteArray boodskap2k = vul(2048, 2);
const QByteArray boodskap64k = vul(65536, 6);
const QByteArray sleutel32 = vul(32, 3);
const QByteArray nonce12 = vul(12, 4);
const QByteArray saad = vul(32, 5);

// --- SHA-256 / SHA-512 ---
void onsSha256(benchmark::State &s, const QByteArray &m)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(Sha256::hash(m));
    // Lets the report show bytes per second beside the time.
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}
void onsSha512(benchmark::State &s, const QByteArray &m)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(Sha512::hash(m));
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}
// Serves both hashes, with `md` choosing which. The one-shot EVP_Digest sets up and finishes a
// digest on each pass, as a single call to our hash must.
void refHash(benchmark::State &s, const EVP_MD *md, const QByteArray &m)
{
    unsigned char uit[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    for (auto _ : s) {
        EVP_Digest(m.constData(), size_t(m.size()), uit, &n, md, nullptr);
        benchmark::DoNotOptimize(uit);
    }
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}

// --- HMAC-SHA256 ---
void onsHmac(benchmark::State &s, const QByteArray &m)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(HmacSha256::mac(sleutel32, m));
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}
void refHmac(benchmark::State &s, const QByteArray &m)
{
    unsigned char uit[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    for (auto _ : s) {
        // The key length 32 is given by hand and has to match sleutel32.
        HMAC(EVP_sha256(), sleutel32.constData(), 32, u8(m), size_t(m.size()), uit, &n);
        benchmark::DoNotOptimize(uit);
    }
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}

// --- ChaCha20 ---
void onsChaCha(benchmark::State &s, const QByteArray &m)
{
    // The final 1 corresponds to the block counter that refChaCha puts in front of its nonce.
    for (auto _ : s)
        benchmark::DoNotOptimize(ChaCha20::xor_(sleutel32, nonce12, m, 1));
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}
void refChaCha(benchmark::State &s, const QByteArray &m)
{
    // OpenSSL takes a 16-byte IV here: the block counter as four little-endian bytes, 01 00 00 00
    // for 1, then the 12-byte nonce.
    QByteArray iv = QByteArray::fromHex("01000000") + nonce12;
    QByteArray uit(m.size(), '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    for (auto _ : s) {
        int n = 0;
        // A new init on each pass takes the counter back to 1; without it the key stream would run
        // on from the previous pass. Context and output buffer are reused, so their allocation is
        // not timed.
        EVP_EncryptInit_ex(ctx, EVP_chacha20(), nullptr, u8(sleutel32), u8(iv));
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(uit.data()), &n, u8(m), int(m.size()));
        benchmark::DoNotOptimize(uit.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    s.SetBytesProcessed(int64_t(s.iterations()) * m.size());
}

// --- Ed25519 ---
using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
// For Ed25519 the raw private key is the 32-byte seed, the same one our code and libsodium start
// from. The caller owns the key, and the unique_ptr frees it.
Pkey refPrivaat()
{
    return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, u8(saad), 32), EVP_PKEY_free);
}

void onsPubliek(benchmark::State &s)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(Ed25519::publiek(saad));
}
void refPubliek(benchmark::State &s)
{
    unsigned char pub[32];
    for (auto _ : s) {
        // The key is built inside the loop so that the work from seed to public key is timed, and
        // not just the copying out of a finished one.
        Pkey k = refPrivaat();
        // In and out: the buffer's size on entry, the written length afterwards, so it is set anew
        // on each pass.
        size_t n = 32;
        EVP_PKEY_get_raw_public_key(k.get(), pub, &n);
        benchmark::DoNotOptimize(pub);
    }
}
void onsOnderteken(benchmark::State &s)
{
    // Derived before the loop and handed in, so that the time is that of signing alone; the
    // references also prepare their keys beforehand.
    const QByteArray pub = Ed25519::publiek(saad);
    for (auto _ : s)
        benchmark::DoNotOptimize(Ed25519::onderteken(saad, boodskap2k, pub));
}
void refOnderteken(benchmark::State &s)
{
    Pkey k = refPrivaat();
    unsigned char sig[64];
    for (auto _ : s) {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        size_t n = 64;
        // No digest is named, because Ed25519 does its own hashing and takes the whole message in
        // one EVP_DigestSign call.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, k.get());
        EVP_DigestSign(ctx, sig, &n, u8(boodskap2k), size_t(boodskap2k.size()));
        EVP_MD_CTX_free(ctx);
        benchmark::DoNotOptimize(sig);
    }
}
void onsGeldig(benchmark::State &s)
{
    const QByteArray pub = Ed25519::publiek(saad);
    // One signature, made outside the loop; the two reference checks make theirs from the same
    // seed and message.
    const QByteArray sig = Ed25519::onderteken(saad, boodskap2k, pub);
    for (auto _ : s)
        benchmark::DoNotOptimize(Ed25519::geldig(pub, boodskap2k, sig));
}
void refGeldig(benchmark::State &s)
{
    const QByteArray pub = Ed25519::publiek(saad);
    const QByteArray sig = Ed25519::onderteken(saad, boodskap2k, pub);
    // The public key is loaded once, so a pass holds only the context and the check.
    Pkey k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, u8(pub), 32), EVP_PKEY_free);
    for (auto _ : s) {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, k.get());
        benchmark::DoNotOptimize(EVP_DigestVerify(ctx, u8(sig), 64, u8(boodskap2k), size_t(boodskap2k.size())));
        EVP_MD_CTX_free(ctx);
    }
}

void sodiumPubliek(benchmark::State &s)
{
    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    for (auto _ : s) {
        // Writes both halves of the pair; the 64-byte secret key is the seed followed by the
        // public key.
        crypto_sign_seed_keypair(pub, sk, u8(saad));
        benchmark::DoNotOptimize(pub);
    }
}
void sodiumOnderteken(benchmark::State &s)
{
    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    // Has to come before the loop, which signs with `sk`. As `sk` contains the public key, signing
    // need not derive it again.
    crypto_sign_seed_keypair(pub, sk, u8(saad));
    unsigned char sig[crypto_sign_BYTES];
    for (auto _ : s) {
        // The length pointer may be null, since a detached signature is always crypto_sign_BYTES
        // long.
        crypto_sign_detached(sig, nullptr, u8(boodskap2k), size_t(boodskap2k.size()), sk);
        benchmark::DoNotOptimize(sig);
    }
}
void sodiumGeldig(benchmark::State &s)
{
    const QByteArray pub = Ed25519::publiek(saad);
    const QByteArray sig = Ed25519::onderteken(saad, boodskap2k, pub);
    for (auto _ : s)
        benchmark::DoNotOptimize(
            crypto_sign_verify_detached(u8(sig), u8(boodskap2k), size_t(boodskap2k.size()), u8(pub)));
}

// The part after the slash ties the rows together: druk() finds "openssl/x" and "sodium/x" from
// "ons/x", so a name spelt differently in one place drops out of the table.
void registreer()
{
    benchmark::RegisterBenchmark("ons/sha256_64", onsSha256, boodskap64);
    benchmark::RegisterBenchmark("openssl/sha256_64", refHash, EVP_sha256(), boodskap64);
    benchmark::RegisterBenchmark("ons/sha256_2k", onsSha256, boodskap2k);
    benchmark::RegisterBenchmark("openssl/sha256_2k", refHash, EVP_sha256(), boodskap2k);
    benchmark::RegisterBenchmark("ons/sha512_64", onsSha512, boodskap64);
    benchmark::RegisterBenchmark("openssl/sha512_64", refHash, EVP_sha512(), boodskap64);
    benchmark::RegisterBenchmark("ons/sha512_2k", onsSha512, boodskap2k);
    benchmark::RegisterBenchmark("openssl/sha512_2k", refHash, EVP_sha512(), boodskap2k);
    benchmark::RegisterBenchmark("ons/sha256_64k", onsSha256, boodskap64k);
    benchmark::RegisterBenchmark("openssl/sha256_64k", refHash, EVP_sha256(), boodskap64k);
    benchmark::RegisterBenchmark("ons/sha512_64k", onsSha512, boodskap64k);
    benchmark::RegisterBenchmark("openssl/sha512_64k", refHash, EVP_sha512(), boodskap64k);
    benchmark::RegisterBenchmark("ons/hmac_sha256_2k", onsHmac, boodskap2k);
    benchmark::RegisterBenchmark("openssl/hmac_sha256_2k", refHmac, boodskap2k);
    benchmark::RegisterBenchmark("ons/hmac_sha256_64k", onsHmac, boodskap64k);
    benchmark::RegisterBenchmark("openssl/hmac_sha256_64k", refHmac, boodskap64k);
    benchmark::RegisterBenchmark("ons/chacha20_2k", onsChaCha, boodskap2k);
    benchmark::RegisterBenchmark("openssl/chacha20_2k", refChaCha, boodskap2k);
    benchmark::RegisterBenchmark("ons/chacha20_64k", onsChaCha, boodskap64k);
    benchmark::RegisterBenchmark("openssl/chacha20_64k", refChaCha, boodskap64k);
    benchmark::RegisterBenchmark("ons/ed25519_publiek", onsPubliek);
    benchmark::RegisterBenchmark("openssl/ed25519_publiek", refPubliek);
    benchmark::RegisterBenchmark("sodium/ed25519_publiek", sodiumPubliek);
    benchmark::RegisterBenchmark("ons/ed25519_onderteken_2k", onsOnderteken);
    benchmark::RegisterBenchmark("openssl/ed25519_onderteken_2k", refOnderteken);
    benchmark::RegisterBenchmark("sodium/ed25519_onderteken_2k", sodiumOnderteken);
    benchmark::RegisterBenchmark("ons/ed25519_geldig_2k", onsGeldig);
    benchmark::RegisterBenchmark("openssl/ed25519_geldig_2k", refGeldig);
    benchmark::RegisterBenchmark("sodium/ed25519_geldig_2k", sodiumGeldig);
}

// Prints as usual and keeps each run's time per iteration for the ratio table.
class VerhoudingVerslag : public benchmark::ConsoleReporter
{
public:
    // With --benchmark_repetitions the median of the repetitions is kept, else the one run.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The base class prints the normal report first; what follows only collects.
        ConsoleReporter::ReportRuns(runs);
        for (const auto &r : runs) {
            const std::string naam = r.run_name.str();
            // run_name leaves out the aggregate's suffix, so a median lands on the same key as its
            // repetitions. Repetitions of 100, 90 and 120 ns overwrite each other in turn, then
            // the median 100 replaces them, and m_mediaan keeps later single runs from displacing
            // it.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                m_tye[naam] = r.GetAdjustedRealTime();
                m_mediaan.insert(naam);
            } else if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !m_mediaan.count(naam)) {
                m_tye[naam] = r.GetAdjustedRealTime();
            }
        }
    }

    void druk() const
    {
        std::printf("\nours: chacha20 %s, sha256 %s, sha512 %s\n", ChaCha20::pad(), Sha256::pad(), Sha512::pad());
        std::printf("\n%-28s %12s %12s %8s %12s %8s\n", "primitive", "ons (ns)", "openssl (ns)", "ons/ref",
                    "sodium (ns)", "ons/sod");
        for (const auto &[naam, tyd] : m_tye) {
            // Only our own entries start a row; rfind from position 0 is a plain prefix test.
            if (naam.rfind("ons/", 0) != 0)
                continue;
            // Drops the four characters of "ons/": "ons/sha256_2k" becomes "sha256_2k".
            const std::string primitief = naam.substr(4);
            const auto ref = m_tye.find("openssl/" + primitief);
            // Without a reference, for example when a filter left it out, there is no row; a zero
            // time would make the division meaningless.
            if (ref == m_tye.end() || ref->second <= 0)
                continue;
            // Ours divided by the reference: 500 ns against 250 ns prints 2.00.
            std::printf("%-28s %12.0f %12.0f %8.2f", primitief.c_str(), tyd, ref->second, tyd / ref->second);
            const auto sod = m_tye.find("sodium/" + primitief);
            if (sod != m_tye.end() && sod->second > 0)
                std::printf(" %12.0f %8.2f", sod->second, tyd / sod->second);
            std::printf("\n");
        }
    }

private:
    // Time per iteration by full run name; being sorted, it also sets the order of the rows.
    std::map<std::string, double> m_tye;
    // Names whose time in m_tye is a median.
    std::set<std::string> m_mediaan;
};

} // namespace

int main(int argc, char **argv)
{
    // sodium_init returns 1 when it was already initialised, so only a negative value is a
    // failure.
    if (sodium_init() < 0)
        return 1;
    registreer();
    // Takes the library's own flags, such as the filter, out of argv before anything runs.
    benchmark::Initialize(&argc, argv);
    VerhoudingVerslag verslag;
    benchmark::RunSpecifiedBenchmarks(&verslag);
    verslag.druk();
    benchmark::Shutdown();
    return 0;
}
