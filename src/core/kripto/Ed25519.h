#pragma once

#include <QByteArray>

namespace brenvala::Ed25519 {

// Pure Ed25519 (RFC 8032, no pre-hash, no context).

// The 32-byte public key of a 32-byte seed. Throws std::invalid_argument("Failed requirement.")
// for any other seed length.
QByteArray publiek(const QByteArray &saad);

// The 64-byte signature R || S. `publiek` enters the hash as given and is not checked against
// the seed: pass the seed's own key, or the signature verifies under no key. Throws
// std::invalid_argument("Failed requirement.") unless seed and key are 32 bytes. Deterministic.
QByteArray onderteken(const QByteArray &saad, const QByteArray &boodskap, const QByteArray &publiek);

// True when `handtekening` is a valid signature of `boodskap` under `publiek`. Never throws:
// wrong lengths, S >= L, a key that is no curve point and a failed equation give false.
// Cofactorless; R is compared by encoding; y >= p in the key is taken modulo p.
[[nodiscard]] bool geldig(const QByteArray &publiek, const QByteArray &boodskap, const QByteArray &handtekening);

} // namespace brenvala::Ed25519
