#pragma once

#include <QByteArray>

#include <cstdint>

namespace brenvala::ChaCha20 {

// One RFC 8439 key-stream block (64 bytes). Throws std::invalid_argument("Failed requirement.")
// unless the key is 32 bytes and the nonce 12 bytes.
QByteArray blok(const QByteArray &sleutel, int32_t teller, const QByteArray &nonce);

// data XOR the key stream whose first block has counter `teller` (wrapping modulo 2^32);
// encrypts and decrypts. Empty data gives an empty array without checking key or nonce.
// (`xor` is a reserved word in C++, hence the underscore.)
QByteArray xor_(const QByteArray &sleutel, const QByteArray &nonce, const QByteArray &data, int32_t teller);

// The implementation this process uses: "avx512" (16 blocks at once, then 8 with AVX2),
// "avx2" (8 blocks at once) or "draagbaar" (portable, one block at a time); what is left
// over after the wide groups always takes the portable path.
const char *pad();

} // namespace brenvala::ChaCha20
